/*
 * Checks what the player sees of the creatures around him and how typed names find them. Tests
 * place creatures with creature(), call commit(), then compare the printed text exactly or by its
 * parts. MOBS::CHECKMOB fills MOBLOK with the creatures on the square and prints those in sight;
 * MOBS::SPRMOB and MOBS::SPMOB turn typed text into a creature. What is seen depends on shared
 * state: the effects on the player, the BOOLE flags, G1 and the wounds in MMM. Output gathers
 * until output() is called, so leftovers must be drained before an exact comparison.
 */
#include <gtest/gtest.h>

#include "creatures/alive_fixture.h"
#include "creatures/arealist.h"
#include "creatures/seeing.h"
#include "state/flags.h"
#include "state/questmobs.h"

namespace {

using alivetest::AliveTest;
using namespace MOBCODE;

// Wraps the two calls the tests repeat: listing the square, and turning typed text into a
// creature.
class Sight : public AliveTest {
 protected:
  // Empties MOBLOK first so that creatures of an earlier listing do not linger. The list stays
  // filled afterwards, and tests can ask it who is here, seen or not.
  std::string listing() {
    MOBS::CLEARMOBLOK(MOBLOK);
    MOBS::CHECKMOB();
    return output();
  }
  // Gives back the name as the engine compares it, in lower case and without diacritics, and sets
  // nr to 0 when no creature fits. A refusal is printed, not returned, so it waits in output().
  std::string resolve(const std::string& typed, Word& nr) {
    std::string name;
    MOBS::SPRMOB(typed, name, nr, false);
    return name;
  }
};

TEST(Visibility, WatcherAndWatched) {
  struct Case {
    bool wn, wu, n, u, sees;
  } cases[] = {
      {false, false, false, false, true}, {false, false, true, false, false}, {true, false, true, false, true},
      {false, false, false, true, false}, {false, true, false, true, true},   {true, false, true, true, false},
      {false, true, true, true, false},   {true, true, true, true, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PROFF2::CZYWIDZ(c.wn, c.wu, c.n, c.u), c.sees) << c.wn << c.wu << c.n << c.u;
}

TEST_F(Sight, CreaturesSeeThePlayerUnlessHeHides) {
  const TSMOB plain = creaturetest::mob(1), sharp = creaturetest::mob(2, {WIDZI_NIEWIDZIALNYCH, WIDZI_UKRYTYCH});
  EXPECT_TRUE(creatures::sees_player(plain));
  BOOLE[32] = 1;  // sneaking
  EXPECT_FALSE(creatures::sees_player(plain));
  EXPECT_TRUE(creatures::sees_player(sharp));
  // Cleared before the effects are set, so that in the next checks they alone hide the player.
  BOOLE[32] = 0;
  effects({100, 102});
  EXPECT_FALSE(creatures::sees_player(plain));
  EXPECT_TRUE(creatures::sees_player(sharp));
}

TEST_F(Sight, ListingShowsTheSeenAndKeepsEveryoneHere) {
  creature(5, "kupiec", {5}, kHere);
  creature(6, "złodziej"_w, {UKRYTY}, kHere);
  creature(7, "cień"_w, {NIEWIDZIALNY, UKRYTY}, kHere);
  creature(8, "pies", {}, TLOKWSP{1, 1, 1});  // elsewhere
  creature(9, "kot", {}, kHere);
  G1.BOOLE_MOBY[9] = false;  // dead
  commit();
  EXPECT_EQ(listing(), "Tu stoi kupiec.\n");
  EXPECT_TRUE(MOBS::CZYJESTMOBLOK(MOBLOK, 6)) << "the unseen are here all the same";
  EXPECT_TRUE(MOBS::CZYJESTMOBLOK(MOBLOK, 7));
  EXPECT_FALSE(MOBS::CZYJESTMOBLOK(MOBLOK, 8));
  EXPECT_FALSE(MOBS::CZYJESTMOBLOK(MOBLOK, 9));

  // The tags of a creature that needs both ways of seeing stand back to back.
  effects({101, 103});
  EXPECT_EQ(listing(), "Tu stoi kupiec.\n(UKRYTY)Tu stoi złodziej.\n(NIEWIDZIALNY)(UKRYTY)Tu stoi cień.\n");
  effects({103, 0});  // sees hidden ones, not invisible ones
  EXPECT_EQ(listing(), "Tu stoi kupiec.\n(UKRYTY)Tu stoi złodziej.\n");
}

TEST_F(Sight, TagsAlignmentDrunkennessAndNumbers) {
  // Reputations -16, -15 and 16 stand at the edges: -16 is already evil, -15 still neutral, 16
  // good. Effect 140 is what makes these tags show.
  creature(11, "zły"_w, {PRZYZWANY}, kHere, -16);
  creature(12, "szary", {PODAZA, CEL}, kHere, -15);
  creature(13, "dobry", {TOWARZYSZ}, kHere, 16);
  commit();
  effects({140});
  EXPECT_EQ(listing(),
            "(ZŁY)(PRZYZWANY)Tu stoi zły.\n(NEUTRALNY)(PODĄŻA)(CEL)Tu stoi szary.\n"
            "(DOBRY)(TOWARZYSZ)Tu stoi dobry.\n");
  effects({0});
  G1.LICZP = 2500;  // a drunk player sees every line three times
  const std::string one = "(PRZYZWANY)Tu stoi zły.\n";
  // The expected text must open the output, and the line of creature 12 right after the third
  // repeat rules out a fourth.
  EXPECT_EQ(listing().find(one + one + one + "(PODĄŻA)(CEL)Tu stoi szary.\n(PODĄŻA)"), 0u);
  // However drunk a save says the player is, a line is seen at most fifty
  // times.
  G1.LICZP = 0x7FFFFFFF;
  std::string fifty;
  for (int i = 0; i < 50; ++i) fifty += one;
  EXPECT_EQ(listing().find(fifty + "(PODĄŻA)(CEL)Tu stoi szary.\n"), 0u);
  G1.LICZP = 0;
  BOOLE[43] = 1;
  EXPECT_EQ(listing().find("(PRZYZWANY)Tu stoi zły.\nNr:11 L:5\n(PODĄŻA)"), 0u);
}

TEST_F(Sight, ACreatureWithoutItsTextIsNotHere) {
  creature(20, "widmo", {}, kHere);
  // Creature 21 is entered by hand with its static record, state, alive flag and place in MOBYWK.
  // Its text is all it lacks, so that alone keeps it out of the listing.
  statics_[21] = creaturetest::mob(21);
  MOBY[21] = creaturetest::state(3, kHere);
  G1.BOOLE_MOBY[21] = true;
  TARVIK::ADD_MOB_MOBYWK(21, MOBYWK);
  commit();
  EXPECT_EQ(listing(), "Tu stoi widmo.\n");
  EXPECT_FALSE(MOBS::CZYJESTMOBLOK(MOBLOK, 21));
  Word nr = 0;
  EXPECT_EQ(resolve("widmo", nr), "widmo");
  EXPECT_FALSE(MOBS::SPMOB("nikt"));
  EXPECT_EQ(output(), "");
}

// A guard on the square forgives the arrest mark of itself and of those
// listed after it, once the player's reputation is above -115.
TEST_F(Sight, GuardForgivesTheArrestMark) {
  creature(30, "bandyta", {}, kHere);
  creature(31, "strażnik"_w, {STRAZNIK}, kHere);
  creature(32, "zbir", {}, kHere);
  commit();
  for (Word n : std::initializer_list<Word>{30, 31, 32}) MOBY[n].NIECHEC = -8000;
  G1.REPUT = -115;
  // The pardon is a side effect of listing the square, so these calls are made for it and their
  // text is dropped.
  listing();
  for (Word n : std::initializer_list<Word>{30, 31, 32}) EXPECT_EQ(MOBY[n].NIECHEC, -8000) << n;
  G1.REPUT = -114;
  listing();
  EXPECT_EQ(MOBY[30].NIECHEC, -8000);
  EXPECT_EQ(MOBY[31].NIECHEC, 0);
  EXPECT_EQ(MOBY[32].NIECHEC, 0);
  MOBY[32].NIECHEC = -7999;  // only the mark itself
  listing();
  EXPECT_EQ(MOBY[32].NIECHEC, -7999);
}

TEST_F(Sight, LookAtACreature) {
  creature(40, "rycerz", {MESKI}, kHere);
  commit();
  catalogue(30, {{8, {"miecz", 1}}});
  // The start of a name is enough. A look that succeeds also leaves the capitalised name in PM;
  // one that finds nobody returns false and prints nothing.
  EXPECT_TRUE(MOBS::SPMOB("ryc"));
  EXPECT_EQ(output(), "Patrzysz uważnie na rycerz-b\nOpis: rycerz.\n\nRycerz jest w znakomitej kondycji!\n");
  EXPECT_EQ(PM, "Rycerz");
  EXPECT_FALSE(MOBS::SPMOB("smok"));
  EXPECT_EQ(output(), "");

  // What it wields: the weapon's list.
  MOBY[40].COMA1 = 8;
  EXPECT_TRUE(MOBS::SPMOB("rycerz"));
  const std::string said = output();
  EXPECT_NE(said.find("kondycji!\n  Rycerz posiada:\n"), std::string::npos);
  EXPECT_NE(said.find("miecz"), std::string::npos) << said;
}

TEST_F(Sight, LookAtWornItemsListsThem) {
  creature(41, "giermek", {}, kHere);
  texts_.clear();
  // The last string lists worn items by catalogue number, each closed by a semicolon: 25 is the
  // mail, 24 the helm.
  record("41", "giermek", "Stoi giermek.", {"Mlody.", ""}, "25;24;");
  commit();
  catalogue(30, {{24, {"helm", 12}}, {25, {"kolczuga", 13}}});
  EXPECT_TRUE(MOBS::SPMOB("gierm"));
  const std::string said = output();
  EXPECT_NE(said.find("  Giermek posiada:\n"), std::string::npos);
  EXPECT_EQ(said.find("Blad"), std::string::npos) << "a list text ending in its \";\" is whole";
  EXPECT_NE(said.find("helm"), std::string::npos) << said;
  EXPECT_NE(said.find("kolczuga"), std::string::npos);
}

TEST_F(Sight, HealthPhrases) {
  struct Case {
    std::vector<Byte> codes;  // storage of its own, not a view of the braced list
    Real hp;  // of 75
    const std::string& phrase;
  } cases[] = {
      {{}, 0, " jest umierające!!"_w},
      {{ZENSKI}, 14, " jest umierająca!!"_w},
      {{MESKI}, 15, " chyba niedługo zejdzie z tego świata."_w},
      {{MESKI}, 25, " jest ciężko i głęboko poraniony."_w},
      {{}, 52.5, " jest trochę podziabane. "_w},
      {{}, 74.9, " jest zadraśnięte."_w},
      {{}, 75, " jest w znakomitej kondycji!"_w},
      {{POJAZD}, 45, " ma sporo wgnieceń i pęknięć."_w},
      {{POJAZD, ZENSKI}, 14, " jest prawie zniszczona!!"_w},
      {{POJAZD, MESKI}, 60, " jest nieco uszkodzony!!"_w},
      {{POJAZD}, 75, " jest w znakomitym stanie!"_w},
  };
  for (const Case& c : cases) {
    // Level 5 gives the maximum of 75 that the cases count against. Thus 14 is under a fifth and
    // reads as dying, while 15 is exactly a fifth and falls into the next phrase.
    MOBY[50].LEVELM = 5;
    MMM[1] = MOBIK2{};
    // Only a wounded creature gets an entry in MMM. Without one it counts as being at full health,
    // which is how the cases with 75 are tried.
    if (c.hp < 75) {
      MMM[1].MOBNR = 50;
      MMM[1].HAP = c.hp;
    }
    EXPECT_EQ(creatures::health_phrase(50, creaturetest::mob(50, c.codes)), c.phrase)
        << c.hp;
  }
  MMM[1].MOBNR = 50;
  MMM[1].HAP = 90;  // well above the maximum: no phrase
  EXPECT_EQ(creatures::health_phrase(50, creaturetest::mob(50)), "");
  // A creature of level 0 has no maximum to divide by.
  MMM[1] = MOBIK2{};
  MOBY[50].LEVELM = 0;
  EXPECT_EQ(creatures::health_phrase(50, creaturetest::mob(50)), "");
  EXPECT_EQ(creatures::health_phrase(50, creaturetest::mob(50, {POJAZD})), "");
}

// A quest creature made from a template shows the template's text and its
// own wounds.
TEST_F(Sight, LookAtAQuestCreatureFromATemplate) {
  // The template stands on another square, so the name can only lead to quest creature 240.
  creature(60, "wilk", {}, TLOKWSP{1, 1, 1});
  commit();
  MOBQ[240].IMIE = "wilk";
  MOBQ[240].ZMATRYCY = 60;
  MOBQ[240].ID = "q1";
  MOBQ[240].INF = creaturetest::mob(240);
  MOBY[240] = creaturetest::state(4, kHere);
  G1.BOOLE_MOBY[240] = true;
  // The wounds go to 240, not to its template 60. A look that took its health from the template
  // would report an unhurt wolf.
  MOBS::MODHPMOB(240, -30);
  EXPECT_TRUE(MOBS::SPMOB("wilk"));
  EXPECT_EQ(output(), "Patrzysz uważnie na wilk-b\nOpis: wilk.\n\nWilk ma sporo małych ran na ciele.\n");
}

TEST_F(Sight, TheSecondOfTwoCountsOnlySeenOnes) {
  creature(70, "gnom", {UKRYTY}, kHere);
  creature(71, "gnom", {}, kHere);
  creature(72, "gnom", {}, kHere);
  commit();
  Word nr = 0;
  // Gnome 70 comes first by number but is hidden, so counting starts at 71. The bare name and "1."
  // mean the same creature, and a number may be joined to a shortened name, as in "2.gn".
  EXPECT_EQ(resolve("gnom", nr), "gnom");
  EXPECT_EQ(nr, 71);
  resolve("1.gnom", nr);
  EXPECT_EQ(nr, 71);
  resolve("2.gn", nr);
  EXPECT_EQ(nr, 72);
  output();
  resolve("3.gnom", nr);
  EXPECT_EQ(nr, 0);
  EXPECT_EQ(output(), "Nie ma tu nikogo takiego.\n");
  // The dead drop out of the count too: with 72 gone there is no second gnome, and nr goes back to
  // 0.
  G1.BOOLE_MOBY[72] = false;
  resolve("2.gnom", nr);
  EXPECT_EQ(nr, 0);
  EXPECT_EQ(output(), "Nie ma tu nikogo takiego.\n");
}

// A typed name matches a quest creature's own name in any letter case and
// with or without diacritics, and the slot keeps its name as stored.
TEST_F(Sight, QuestCreatureNamesAreComparedOnACopy) {
  commit();
  MOBQ[241].IMIE = "Żmija Łucja"_w;
  MOBQ[241].ID = "q2";
  MOBY[241] = creaturetest::state(2, kHere);
  G1.BOOLE_MOBY[241] = true;
  Word nr = 0;
  EXPECT_EQ(resolve("zmija lu", nr), "zmija lucja");
  EXPECT_EQ(nr, 241);
  resolve("żmija"_w, nr);
  EXPECT_EQ(nr, 241);
  EXPECT_EQ(MOBQ[241].IMIE, "Żmija Łucja"_w);

  std::string name = "Wielki ŻUK"_w;
  // With the last argument true no creature is looked up: the typed text is compared with the name
  // passed in, and nr ends as 0. It may match a later word, here the second.
  EXPECT_TRUE(MOBS::SPRMOB("zuk", name, nr, true));
  EXPECT_EQ(name, "wielki zuk");
  EXPECT_EQ(nr, 0);
  // The call above rewrote name in its folded form, so it is set again before the next try.
  name = "Wielki ŻUK"_w;
  EXPECT_FALSE(MOBS::SPRMOB("Zuk", name, nr, true)) << "the typed text keeps its case";
  EXPECT_EQ(output(), "");
}

TEST_F(Sight, DistantSightings) {
  const TLOKWSP there{12, 10, 1};
  creature(80, "jeleń"_w, {}, there);
  creature(81, "duch", {NIEWIDZIALNY}, there);
  creature(82, "lis", {UKRYTY}, there);
  commit();
  MOBS::SCTXT(2, there);
  EXPECT_EQ(output(), "   Jeleń jest nieopodal.\n");
  effects({101, 103});
  MOBS::SCTXT(2, there);
  EXPECT_EQ(output(), "   Jeleń jest nieopodal.\n N  Duch\n U  Lis jest nieopodal.\n");
  // With 6 as the first argument the names stand alone, without the words of nearness. The marks N
  // and U for invisible and hidden creatures stay.
  MOBS::SCTXT(6, there);
  EXPECT_EQ(output(), "   Jeleń\n N  Duch\n U  Lis\n");
}

TEST_F(Sight, ContactNeedsTheCreatureHereAndSeen) {
  creature(90, "karczmarz", {}, kHere);
  creature(91, "cień"_w, {NIEWIDZIALNY}, kHere);
  commit();
  listing();
  EXPECT_TRUE(MOBS::MOB_KONTAKTOWNY(90));
  EXPECT_FALSE(MOBS::MOB_KONTAKTOWNY(91));
  // The list from listing() still holds creature 90, yet its death counts at once: contact asks
  // for the alive flag as well.
  G1.BOOLE_MOBY[90] = false;
  EXPECT_FALSE(MOBS::MOB_KONTAKTOWNY(90));
  EXPECT_FALSE(MOBS::MOB_KONTAKTOWNY(92));
  EXPECT_FALSE(MOBS::MOB_KONTAKTOWNY(0));
  // Numbers outside the registry, negative ones included, are answered with false like an absent
  // creature.
  EXPECT_FALSE(MOBS::MOB_KONTAKTOWNY(-1));
  EXPECT_FALSE(MOBS::MOB_KONTAKTOWNY(2000));
}

}  // namespace
