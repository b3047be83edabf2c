#include <gtest/gtest.h>

#include "creatures/alive_fixture.h"
#include "creatures/arealist.h"
#include "creatures/attitude.h"
#include "creatures/seeing.h"
#include "platform/keys.h"
#include "state/flags.h"
#include "support/data_dir.h"

namespace {

using alivetest::AliveTest;
using creaturetest::mob;
using namespace MOBCODE;

class Attitude : public AliveTest {};

TEST_F(Attitude, AggressionReferenceValues) {
  struct Case {
    const char* what;
    LongInt player_morale;
    Byte player_race;
    ShortInt player_reput;
    TSMOB m;
    LongInt niechec;
    LongInt aggression;
  } cases[] = {
      {"opposed alignments", 600, 1, 0, mob(1, {}, 0, 1, -70), 0, -7101},
      {"opposed, the adjustment once", 600, 1, 0, mob(1, {}, 0, 1, -70), 50, -7051},
      {"both evil", -600, 1, 0, mob(1, {}, 0, 1, -75), 0, -3500 + 1000},
      {"dwarf facing an elf", 0, 2, 0, mob(1, {}, 0, 4), 100, -2500 + 2 * 100},
      {"elf facing a dwarf", 0, 4, 0, mob(1, {}, 0, 2), 0, -2500},
      {"dwarf facing a dwarf", 0, 2, 0, mob(1, {}, 0, 2), 0, 1500},
      {"hobbit facing an elf", 0, 3, 0, mob(1, {}, 0, 4), 0, -1000},
      {"dwarf facing a troll", 0, 2, 0, mob(1, {}, 0, 11), 0, 3000},
      {"the clamp and the second adjustment", 0, 1, 0, mob(1, {}, -75, 11), 6000, 16000},
      {"a criminal player", 0, 1, -100, mob(1, {}, 20, 1), 0, 1000 - 120 * 40},
      {"the lower clamp", 0, 1, -125, mob(1, {}, 125, 1), -3000, -10000 - 3000},
  };
  for (const Case& c : cases) {
    G1.MORALE = c.player_morale;
    G1.RASA = c.player_race;
    G1.REPUT = c.player_reput;
    MOBY[1].NIECHEC = c.niechec;
    EXPECT_EQ(TARVIK::WYLICZAGRESJE(c.m), c.aggression) << c.what;
  }
}

TEST_F(Attitude, DislikeReferenceValues) {
  struct Case {
    const char* what;
    LongInt player_morale;
    ShortInt player_reput;
    TSMOB m;
    LongInt niechec;
    LongInt dislike;
  } cases[] = {
      {"exempt", -900, -100, mob(1, {BEZ_NIECHECI}, -100, 1, 100), -5000, 0},
      {"opposed alignments", 600, 0, mob(1, {}, 0, 1, -70), 77, -7101},
      {"a neutral creature, a good player", 63, 0, mob(1, {}, 0, 1, 0), 0, 2000 + 1000},
      {"both good", 600, 10, mob(1, {}, 0, 1, 75), 0, 4100 + 1000 + 500},
      {"a troll is disliked", 0, 4, mob(1, {}, 0, 11), 0, 1000 - 2000 + 200},
      {"both of bad repute", 0, -60, mob(1, {}, -60, 1), 5, 1000 + 3000 + 5},
  };
  G1.RASA = 1;
  for (const Case& c : cases) {
    G1.MORALE = c.player_morale;
    G1.REPUT = c.player_reput;
    MOBY[1].NIECHEC = c.niechec;
    EXPECT_EQ(TARVIK::WYLICZNIECHEC(c.m), c.dislike) << c.what;
  }
}

class Reactions : public AliveTest {
 protected:
  void SetUp() override {
    AliveTest::SetUp();
    G1.RASA = 1;
  }
  // The creatures here act; a fight one starts runs until the input ends.
  std::string attack() {
    platform::keys::script("");
    testsupport::exit_code_of([] { MOBS::CHECKAGRESYW(); });
    BOOLE[FLAG::WALKA] = 0;
    WALKAA = Arr<TWALKA, 1, 20>{};
    return output();
  }
  // The creatures here as a description leaves them.
  void describe() {
    commit();
    MOBS::CLEARMOBLOK(MOBLOK);
    MOBS::CHECKMOB();
    output();
    reached.clear();
  }
};

// An attack starts a fight, which ends here with the input.
TEST_F(Reactions, TheFirstHostileCreatureAttacks) {
  creature(1, "kupiec", {}, kHere);
  creature(2, "dzik", {AGRESYWNY}, kHere);
  creature(3, "wilk", {AGRESYWNY}, kHere);
  describe();
  EXPECT_EQ(attack(), "Dzik rzuca się na Ciebie!!!\nZaczynasz walkę z dzik-n.\n");
  BOOLE[32] = 1;  // sneaking: nobody sees him
  EXPECT_EQ(attack(), "");
  BOOLE[32] = 0;
  G1.HP = -1;  // killed in this unit: his death comes first
  EXPECT_EQ(attack(), "");
}

TEST_F(Reactions, NightBeastsAndAlignment) {
  creature(1, "nietoperz", {WROGI_NOCA}, kHere);
  describe();
  G1.CZAS = 2000;
  EXPECT_EQ(attack(), "");
  for (Word czas : {4001, 599}) {
    G1.CZAS = czas;
    EXPECT_EQ(attack().find("Nietoperz rzuca się na Ciebie!!!\n"), 0u) << czas;
  }
  G1.CZAS = 600;
  G1.MORALE = 600;  // a good player meets an evil creature
  statics_[1].MORALE = -70;
  describe();
  EXPECT_EQ(attack().find("Nietoperz rzuca się na Ciebie!!!\n"), 0u);
}

// In a fight the player strikes creature 9, which strikes him.
TEST_F(Reactions, InAFightAlliesAndEnemiesJoin) {
  creature(1, "chochlik", {PRZYZWANY}, kHere, 0, 40, -100);  // low aggression, summoned
  creature(2, "dzik", {AGRESYWNY}, kHere);
  creature(9, "wilk", {AGRESYWNY}, TLOKWSP{1, 1, 1});
  describe();
  BOOLE[FLAG::WALKA] = 1;
  WALKAA[1] = TWALKA{0, 9, true};
  WALKAA[2] = TWALKA{9, 0, false};
  MOBS::CHECKAGRESYW();
  EXPECT_EQ(WALKAA[20].ACY, 1);
  EXPECT_TRUE(WALKAA[20].ACYFRIEND);
  EXPECT_EQ(WALKAA[20].ANY, 9);
  MOBS::CHECKAGRESYW();
  EXPECT_EQ(WALKAA[19].ACY, 2);
  EXPECT_FALSE(WALKAA[19].ACYFRIEND);
  EXPECT_EQ(output(), "") << "no new fight inside a fight";
  MOBS::CHECKAGRESYW();
  EXPECT_EQ(WALKAA[18].ACY, 0) << "those fighting already are passed over";
}

// The guard takes sides by the reputation of the player's opponent; a fight
// table whose pair names no creature (0 or -1) leaves him waiting.
TEST_F(Reactions, AGuardTakesSides) {
  creature(1, "strażnik"_w, {STRAZNIK}, kHere, 0, 1, 30);
  creature(2, "bandyta", {}, TLOKWSP{1, 1, 1}, 0, 1, -30);
  creature(3, "mieszczanin", {}, TLOKWSP{1, 1, 1}, 0, 1, 10);
  describe();
  BOOLE[FLAG::WALKA] = 1;
  for (LongInt target : {0, -1}) {
    WALKAA[1] = TWALKA{0, target, true};
    MOBS::CHECKAGRESYW();
  }
  WALKAA[1] = TWALKA{};
  MOBS::CHECKAGRESYW();
  for (const TWALKA& w : WALKAA) EXPECT_NE(w.ACY, 1);
  EXPECT_EQ(output(), "");
  WALKAA[1] = TWALKA{0, 2, true};
  WALKAA[2] = TWALKA{2, 0, false};
  MOBS::CHECKAGRESYW();
  EXPECT_EQ(WALKAA[20].ACY, 1);
  EXPECT_TRUE(WALKAA[20].ACYFRIEND);
  EXPECT_EQ(G1A.WIEZ_WALK, 0);
  WALKAA = Arr<TWALKA, 1, 20>{};
  WALKAA[1] = TWALKA{0, 3, true};
  WALKAA[2] = TWALKA{3, 0, false};
  MOBS::CHECKAGRESYW();
  EXPECT_EQ(WALKAA[20].ACY, 1);
  EXPECT_FALSE(WALKAA[20].ACYFRIEND);
  EXPECT_EQ(G1A.WIEZ_WALK, 1) << "a brawl in town";
}

TEST_F(Reactions, AGuardWakesASleeperAndMayArrestHim) {
  creature(1, "strażnik"_w, {STRAZNIK}, kHere);
  describe();
  BOOLE[FLAG::SPI] = 1;
  G1.REPUT = -10;
  MOBS::CHECKAGRESYW();
  EXPECT_EQ(output(), "Ktoś cię budzi.\nStrażnik mówi: \"Tutaj nie wolno spać.\n");
  EXPECT_EQ(BOOLE[FLAG::SPI], 0);
  EXPECT_EQ(G1A.WIEZ_SPAN, 1);
  EXPECT_EQ(G1.REPUT, -13);

  // Woken and arrested in the same pass.
  BOOLE[FLAG::SPI] = 1;
  G1.REPUT = -112;
  platform::keys::script("a\n");
  MOBS::CHECKAGRESYW();
  const std::string said = output();
  EXPECT_EQ(said.find("Ktoś cię budzi."), 0u);
  EXPECT_NE(said.find("\"Jesteś aresztowany!!\""), std::string::npos);
  EXPECT_NE(said.find("- 2 prób spania na terenie miasta\n"), std::string::npos);
  EXPECT_EQ(G1A.WIEZ_SPAN, 0) << "the counters are cleared by the arrest";
}

TEST_F(Reactions, ArrestByReputation) {
  creature(1, "strażnik"_w, {STRAZNIK}, kHere);
  describe();
  struct Case {
    ShortInt reput;
    bool arrested;
  } cases[] = {{-114, false}, {-115, true}, {-125, true}, {0, false}};
  for (const Case& c : cases) {
    G1.REPUT = c.reput;
    platform::keys::script("a\n");
    EXPECT_EQ(MOBS::ARESZT(), c.arrested ? 1 : 0) << c.reput;
    EXPECT_EQ(output().find("\"Jesteś aresztowany!!\" Dajesz się aresztować czy wszczynasz walkę? a/w\n") == 0,
              c.arrested);
  }
}

TEST_F(Reactions, GivingIn) {
  creature(1, "strażnik"_w, {STRAZNIK}, kHere);
  describe();
  G1.REPUT = -120;
  G1A.WIEZ_WALK = 1;
  G1A.WIEZ_OPOROW = 2;
  platform::keys::script("x\n\nA\na\n");  // only a line beginning with "a" or "w" answers
  EXPECT_EQ(MOBS::ARESZT(), 1);
  const std::string said = output();
  EXPECT_NE(said.find("-\n\"Zostajesz oskarżony o: \"\n- 1 burd na terenie miasta\n"
                      "- 2 stawiań oporu przy aresztowaniu\n--\n\"Zostajesz skazany na "),
            std::string::npos);
  EXPECT_EQ(said.find("walk ze strażnikami"), std::string::npos);
  EXPECT_EQ(reached, (std::vector<std::string>{"MAIN.ZROB", "MAIN.ZROB", "NEWGAD.RUN_SKRYPT", "QUESTS.INITQUEST",
                                               "MAIN.ZROB", "MAIN.ZROB", "MAIN.ZROB"}));
  EXPECT_EQ(G1A.WIEZ_WALK, 0);
  EXPECT_EQ(G1A.WIEZ_OPOROW, 0);
}

TEST_F(Reactions, ResistingMakesTheGuardAttack) {
  creature(1, "strażnik"_w, {STRAZNIK}, kHere);
  describe();
  G1.REPUT = -115;
  platform::keys::script("w\n");
  testsupport::exit_code_of([] { MOBS::CHECKAGRESYW(); });
  const std::string said = output();
  EXPECT_NE(said.find("a/w\nw\nStrażnik rzuca się na Ciebie!!!\nZaczynasz walkę"), std::string::npos) << said;
  EXPECT_LE(MOBY[1].NIECHEC, -8000);
  EXPECT_EQ(G1A.WIEZ_OPOROW, 1);
  EXPECT_EQ(G1A.WIEZ_WALKS, 2) << "the resistance, and the fight with a guard";
  EXPECT_EQ(reached_count("NEWGAD.RUN_SKRYPT"), 1);  // script 32
}

TEST_F(Reactions, TheArrestPromptEndsWithTheInput) {
  creature(1, "strażnik"_w, {STRAZNIK}, kHere);
  describe();
  G1.REPUT = -115;
  platform::keys::script("nie\n");
  EXPECT_EQ(testsupport::exit_code_of([] { MOBS::ARESZT(); }), 0);
}

TEST(Sentence, CutByScript34) {
  struct Case {
    Word days, percent, left;
  } cases[] = {{40, 10, 36}, {40, 0, 40}, {40, 100, 0}, {40, 250, 0}, {5, 10, 5}, {15, 10, 13}, {0, 50, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(creatures::cut_sentence(c.days, c.percent), c.left) << c.days << " " << c.percent;
}

}  // namespace
