/*
 * Covers the two ways to improve at a master: practising a skill, which spends PRAK, and training
 * a maximum or an attribute, which spends TRENS. Practising first needs a suitable master in the
 * player's location, then a known skill. Each test also checks the session counter, since a
 * refusal must not spend anything.
 */
#include <gtest/gtest.h>

#include "character/growth_fixture.h"
#include "character/levels.h"
#include "commands/rest.h"
#include "state/command.h"
#include "state/flags.h"

namespace {

using growthtest::GrowthTest;
using growthtest::MASTER;

class Training : public GrowthTest {
 protected:
  void SetUp() override {
    GrowthTest::SetUp();
    G1.PROFESJA = 7;
    // This fixes what a session gives below 60 %: 15 div 2 = 7 points, so a skill of 10 rises to
    // 17.
    G1.INTELIGENCJA = 15;
    G1.PRAK = 3;
    G1.TRENS = 2;
    output();
  }
  std::string practise(const char* typed) {
    G1.CZAS = 100;  // a session's nine hours stay clear of the day's events
    // Word 10 holds the rest of the typed line after the command word, so names of several words
    // fit.
    ROZKAZ[10] = typed;
    MAIN::cwicz();
    return output();
  }
};

TEST_F(Training, AMasterOfTheProfessionStandsHere) {
  EXPECT_FALSE(TARVIK::JESTMISTRZ()) << "nobody here";
  master({3, 6, 7});
  EXPECT_TRUE(TARVIK::JESTMISTRZ());
  // From here one condition is broken at a time and put right before the next, so that each
  // refusal has a single cause.
  G1.PROFESJA = 4;
  EXPECT_FALSE(TARVIK::JESTMISTRZ()) << "not a master of mages";
  G1.PROFESJA = 7;
  G1.BOOLE_MOBY[MASTER] = false;
  EXPECT_FALSE(TARVIK::JESTMISTRZ()) << "a dead master teaches nobody";
  G1.BOOLE_MOBY[MASTER] = true;
  MOBY[MASTER].LOKACMOB = fighttest::kEast;
  EXPECT_FALSE(TARVIK::JESTMISTRZ()) << "a master elsewhere";
  // Code 32 is the undead, not a guild: a profession 0 has no master.
  fighttest::Creature ghost{61, {32}, 2, {"duch", "ducha", "duchowi", "ducha", "duchem"}};
  creatures({ghost});
  G1.PROFESJA = 0;
  EXPECT_FALSE(TARVIK::JESTMISTRZ());
}

TEST_F(Training, PractiseUpToWhatTheMasterTeaches) {
  master({7});
  known(2, "walka wręcz"_w.c_str(), 58);
  const auto before = units();
  const std::string out = practise("walka wrecz");
  EXPECT_EQ(G1.UMI[2].PROC, 60) << "58 + 15 div 2, held at 60";
  EXPECT_EQ(G1.PRAK, 2);
  // Nine hours at 60 units each.
  EXPECT_EQ(units() - before, 540u);
  EXPECT_NE(out.find("Bierzesz się ostro do nauki."), std::string::npos);
  EXPECT_NE(out.find("Mistrz: "), std::string::npos);
  EXPECT_NE(out.find(": walka wręcz."), std::string::npos) << "the skill's full name";
  EXPECT_NE(out.find("Wiesz juz na ten temat wszystko."), std::string::npos);
  EXPECT_LT(out.find("Mistrz: "), out.find("Wiesz juz")) << out;
  EXPECT_EQ(BOOLE[16], 0) << "the master's flag holds only while practising";

  // From 60 % on: 0..2 a session, the higher teacher's words.
  practise("wal");
  EXPECT_GE(G1.UMI[2].PROC, 60);
  EXPECT_LE(G1.UMI[2].PROC, 62);
  EXPECT_EQ(G1.PRAK, 1);
  G1.UMI[2].PROC = 95;
  // A skill at 95 is left alone and the session is kept.
  EXPECT_EQ(practise("walka"), "") << "nothing left to learn";
  EXPECT_EQ(G1.PRAK, 1);
  // The skill is still at 95, so this also shows that the missing session is reported ahead of
  // there being nothing left to learn.
  G1.PRAK = 0;
  EXPECT_NE(practise("walka").find("Nie masz juz sesji ćwiczeniowych."), std::string::npos);
}

TEST_F(Training, PractiseNeedsAMasterAndAKnownSkill) {
  // The skill is not known either, but the lack of a master is reported first.
  EXPECT_NE(practise("latanie").find("Tu nie możesz ćwiczyc."), std::string::npos);
  master({7});
  EXPECT_NE(practise("latanie").find("Nie masz takiej umiejętności."), std::string::npos);
  known(4, "tropienie", 10, 9);  // not yet unlocked at level 5
  EXPECT_NE(practise("trop").find("Nie masz takiej umiejętności."), std::string::npos);
  EXPECT_EQ(G1.PRAK, 3);
}

// A skill file naming a skill twice practises both slots while sessions
// last: one session left must not wrap the counter round to 255.
TEST_F(Training, TheLastSessionIsNotSpentTwice) {
  master({7});
  known(1, "parowanie", 10);
  known(2, "parowanie", 20);
  G1.PRAK = 1;
  practise("parowanie");
  EXPECT_EQ(G1.PRAK, 0);
  // The first slot gets the 7 points and uses up the session; the second stays at 20 instead of
  // rising to 27.
  EXPECT_EQ(G1.UMI[1].PROC, 17);
  EXPECT_EQ(G1.UMI[2].PROC, 20);
}

TEST_F(Training, TrainingSessions) {
  // Exactly one of the two pointers is set in each row. It selects the expected gain: 10 for a
  // maximum, 1 for an attribute.
  struct Case {
    const char* word;
    LongInt* maximum;
    Byte* attribute;
    const char* text;
  };
  const Case cases[] = {
      {"hp", &G1.HPS, nullptr, "Zdrowiej."},         {"man", &G1.MANAS, nullptr, "Mana."},
      {"mv", &G1.MVS, nullptr, "Sił."},              {"sila", nullptr, &G1.SILA, "Siła."},
      {"zr", nullptr, &G1.ZRECZNOSC, "Zręczność."},  {"kon", nullptr, &G1.KONDYCJA, "Kondycja."},
      {"mądr", nullptr, &G1.MADROSC, "Mądrość."},    {"int", nullptr, &G1.INTELIGENCJA, "Rozum."},
      {"char", nullptr, &G1.CHARYZMA, "Urok."},
  };
  for (const Case& c : cases) {
    G1.TRENS = 1;
    const LongInt max_before = c.maximum ? *c.maximum : 0;
    const Byte attr_before = c.attribute ? *c.attribute : 0;
    // The table's words are plain literals, and this is the one with a Polish letter, so it is
    // replaced by its game text form.
    ROZKAZ[2] = std::string(c.word) == "mądr" ? "mądr"_w : c.word;
    MAIN::TREN();
    EXPECT_NE(output().find(c.text), std::string::npos) << c.word;
    if (c.maximum) {
      EXPECT_EQ(*c.maximum, max_before + 10) << c.word;
    } else {
      EXPECT_EQ(*c.attribute, attr_before + 1) << c.word;
    }
    EXPECT_EQ(G1.TRENS, 0) << c.word;
  }
  // Without a session nothing changes; a word of no attribute costs none.
  const Byte sila = G1.SILA;
  // The loop left TRENS at 0, and the word itself is a valid one, so only the missing session can
  // stop the training.
  ROZKAZ[2] = "siła"_w;
  MAIN::TREN();
  EXPECT_NE(output().find("Brak sesji."), std::string::npos);
  EXPECT_EQ(G1.SILA, sila);
  G1.TRENS = 1;
  ROZKAZ[2] = "skrzydla";
  MAIN::TREN();
  EXPECT_NE(output().find("Czego?"), std::string::npos);
  EXPECT_EQ(G1.TRENS, 1);
}

}  // namespace
