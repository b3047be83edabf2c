/*
 * Feeds single script lines to MAIN::ZROB and checks what each one does to the global game state:
 * flags, items, gold, quests, creatures and places. The character after "~zrob." picks the action
 * and the rest of the line is its argument, while an optional second parameter is the quest in
 * whose name the line runs. Refusals show up as printed text, which output() hands over and
 * empties, so many tests call it once beforehand to drop older messages. Tests that need quest,
 * script or area files write them through dir before the action that reads them.
 */
#include <gtest/gtest.h>

#include <limits>

#include "creatures/questslots.h"
#include "fixture.h"
#include "items/itemlist.h"
#include "items/money.h"
#include "scripts/actions.h"
#include "scripts/conditions.h"
#include "scripts/quests.h"
#include "state/location_state.h"
#include "state/modes.h"
#include "text/random.h"
#include "world/clock.h"

namespace {

using itemtest::RING;
using itemtest::STONE;

struct Actions : scripttest::ScriptTest {};

TEST_F(Actions, OnlyZrobLinesAct) {
  // The prefix must match exactly, lower case and tilde included. Anything else is passed over
  // without touching BOOLE[5].
  for (const char* line : {"~zrub.b.5", "~zrob", "", "~Zrob.b.5", "zrob.b.5"}) {
    EXPECT_EQ(MAIN::ZROB(line), 0) << line;
    EXPECT_EQ(BOOLE[5], 0) << line;
  }
  // The return value is 0 here too, just as for the lines passed over above, so only BOOLE[5]
  // tells an executed line from an ignored one.
  EXPECT_EQ(MAIN::ZROB("~zrob.b.5"), 0);
  EXPECT_EQ(BOOLE[5], 1);
  // The case of the letter carries the meaning: "b" sets the flag and "B" clears it.
  EXPECT_EQ(MAIN::ZROB("~zrob.B.5"), 0);
  EXPECT_EQ(BOOLE[5], 0);
}

TEST_F(Actions, FlagsOfTheGameCreaturesAndDoors) {
  MAIN::ZROB("~zrob.b.mob:12");
  EXPECT_TRUE(G1.BOOLE_MOBY[12]);
  MAIN::ZROB("~zrob.B.mob:12");
  EXPECT_FALSE(G1.BOOLE_MOBY[12]);
  MAIN::ZROB("~zrob.b.drz:7");
  EXPECT_TRUE(G1.BOOLE_DRZWI[7]);
  // Read whole, 12345 would lie beyond the table, whose refusals below begin at 1501. Cut to four
  // digits it is a valid index.
  MAIN::ZROB("~zrob.b.mob:12345");  // four digits are read: 1234
  EXPECT_TRUE(G1.BOOLE_MOBY[1234]);
  // Numbers outside their tables are refused with a message.
  output();
  // Zero and numbers past the end are refused alike for all three tables, and text that is no
  // number ends in the same message.
  for (const char* line : {"~zrob.b.3001", "~zrob.b.0", "~zrob.b.mob:1501", "~zrob.b.drz:501", "~zrob.b.x"}) {
    MAIN::ZROB(line);
    EXPECT_NE(output().find("poza zakresem"), std::string::npos) << line;
  }
}

TEST_F(Actions, ItemsGivenAndTakenWornFirst) {
  // The argument is the item number, then the count, so this gives five of item 7, which is STONE.
  // The items go to the carried list, not to the worn one.
  MAIN::ZROB("~zrob.(.7;5");
  KAVPN2::DOSTAJESZPRZEDMIOT(STONE, 1, G1.NASOBIE);
  EXPECT_EQ(KAVPN2::ILEPRZEDM(STONE, G1.PRZYSOBIE), 5);
  // Taking 3 from one worn and five carried empties the worn list first, then leaves 5 - 2 = 3
  // carried.
  MAIN::ZROB("~zrob.).7;3");  // one worn, then two carried
  EXPECT_EQ(KAVPN2::ILEPRZEDM(STONE, G1.NASOBIE), 0);
  EXPECT_EQ(KAVPN2::ILEPRZEDM(STONE, G1.PRZYSOBIE), 3);
  MAIN::ZROB("~zrob.0.7;2");  // carried only
  EXPECT_EQ(KAVPN2::ILEPRZEDM(STONE, G1.PRZYSOBIE), 1);
  KAVPN2::DOSTAJESZPRZEDMIOT(RING, 1, G1.NASOBIE);
  MAIN::ZROB("~zrob.0.3;1");
  EXPECT_EQ(KAVPN2::ILEPRZEDM(RING, G1.NASOBIE), 1);  // "0" leaves the worn ones
  output();
  // A zero item number, a negative count and values above 65535 are each refused before anything
  // changes hands. The last check of the test confirms that the one stone left is still there.
  for (const char* line : {"~zrob.(.0;1", "~zrob.(.70000;1", "~zrob.(.7;-1", "~zrob.).7;99999"}) {
    MAIN::ZROB(line);
    EXPECT_NE(output().find("poza zakresem"), std::string::npos) << line;
  }
  EXPECT_EQ(KAVPN2::ILEPRZEDM(STONE, G1.PRZYSOBIE), 1);
}

TEST_F(Actions, GoldGivenAndTakenAtMostAllThereIs) {
  MAIN::ZROB("~zrob.m.60");
  EXPECT_EQ(TARVIK::ILEG(), 60);
  // Taking 100 from a purse of 60 leaves 0, never a debt.
  MAIN::ZROB("~zrob.m.-100");
  EXPECT_EQ(TARVIK::ILEG(), 0);
  MAIN::ZROB("~zrob.m.250");
  MAIN::ZROB("~zrob.m.-50");
  EXPECT_EQ(TARVIK::ILEG(), 200);
  // The smallest 32-bit number has no positive counterpart in 32 bits, so this amount would break
  // a plain change of sign. It has to empty the purse like any other large demand.
  MAIN::ZROB("~zrob.m.-2147483648");
  EXPECT_EQ(TARVIK::ILEG(), 0);
  output();
  // Gold the purse cannot hold is not given: the gift stops at what fits and says so.
  MAIN::ZROB("~zrob.m.999999999");
  // Two gifts make 1999999998, which still fits. The third finds room for 2147483647 - 1999999998
  // = 147483649, the figure in the message.
  MAIN::ZROB("~zrob.m.999999999");
  EXPECT_EQ(output(), "");
  MAIN::ZROB("~zrob.m.999999999");
  EXPECT_EQ(output(), "Twoja sakiewka więcej nie pomieści: bierzesz tylko 147483649 złota.\n");
  EXPECT_EQ(TARVIK::ILEG(), std::numeric_limits<LongInt>::max());
  MAIN::ZROB("~zrob.m.1");
  EXPECT_EQ(output(), "Twoja sakiewka więcej nie pomieści: bierzesz tylko 0 złota.\n");
  EXPECT_EQ(TARVIK::ILEG(), std::numeric_limits<LongInt>::max());
}

TEST_F(Actions, TheQuestCounter) {
  TQUEST& q = start("0062;a");
  // The cases build on each other, so their order matters. A signed number is added and a bare one
  // assigned: 0, then +5 gives 5, "5" keeps 5, -7 gives -2. "x5" changes nothing, "stop" keeps the
  // count, and "12" sets the count without starting the quest again.
  struct Case {
    const char* line;
    LongInt count;
    bool runs;
  } cases[] = {
      {"~zrob.l.start", 0, true}, {"~zrob.l.+5", 5, true},  {"~zrob.l.5", 5, true},   {"~zrob.l.-7", -2, true},
      {"~zrob.l.x5", -2, true},   {"~zrob.l.stop", -2, false}, {"~zrob.l.reset", 0, false}, {"~zrob.l.12", 12, false},
  };
  for (const Case& c : cases) {
    // Cleared before each command, so that finding it true afterwards proves this very command set
    // it.
    q.KIERLICZ = false;
    MAIN::ZROB(c.line, &q);
    EXPECT_EQ(q.COUNT, c.count) << c.line;
    EXPECT_EQ(q.CZYC, c.runs) << c.line;
    EXPECT_TRUE(q.KIERLICZ) << c.line;  // every command counts up afterwards
  }
  // Without a running quest nothing happens; with ";id" another quest is the
  // target, and its compiled conditions go.
  MAIN::ZROB("~zrob.l.+1");
  EXPECT_EQ(q.COUNT, 12);
  TQUEST& other = start("0099;b");
  // Gives the other quest a compiled condition, so that its removal by the counter command can be
  // seen in NUMER.
  QUESTS::KONWERTUJSPR("!spr.B.5", other.IFY[1]);
  MAIN::ZROB("~zrob.l.+3;0099");
  EXPECT_EQ(other.COUNT, 3);
  EXPECT_EQ(other.IFY[1].NUMER, 0);
  MAIN::ZROB("~zrob.l.+3;0098", &q);  // no such quest: not the running one either
  EXPECT_EQ(q.COUNT, 12);
  // At the top of the range the counter stays put instead of wrapping round to a negative number.
  q.COUNT = INT32_MAX;
  MAIN::ZROB("~zrob.l.+1", &q);
  EXPECT_EQ(q.COUNT, INT32_MAX);
}

TEST_F(Actions, TheRunningQuestsOwnActions) {
  TQUEST& q = start("0136;a");
  for (const char* line : {"~zrob.a.", "~zrob.-.", "~zrob.r.0", "~zrob.R.0"}) MAIN::ZROB(line);  // no quest
  EXPECT_FALSE(G1.BOOLE_QUESTY_ZNALEZIONE[136]);
  MAIN::ZROB("~zrob.a.", &q);
  EXPECT_TRUE(q.REJESTRED);
  MAIN::ZROB("~zrob.A.", &q);
  EXPECT_FALSE(q.REJESTRED);
  MAIN::ZROB("~zrob.-.", &q);
  EXPECT_FALSE(q.KIERLICZ);
  MAIN::ZROB("~zrob.+.", &q);
  EXPECT_TRUE(q.KIERLICZ);
  // A 0 stands for the running quest's own number: "0136" gives 136. Lower case marks it as found
  // and upper case as done. Any other number is used directly and needs no running quest, as with
  // 7 below.
  MAIN::ZROB("~zrob.r.0", &q);  // the number of its first four characters
  MAIN::ZROB("~zrob.R.0", &q);
  EXPECT_TRUE(G1.BOOLE_QUESTY_ZNALEZIONE[136]);
  EXPECT_TRUE(G1.BOOLE_QUESTY_WYKONANE[136]);
  MAIN::ZROB("~zrob.r.7");
  EXPECT_TRUE(G1.BOOLE_QUESTY_ZNALEZIONE[7]);
  output();
  MAIN::ZROB("~zrob.r.201");
  EXPECT_NE(output().find("poza zakresem"), std::string::npos);
}

TEST_F(Actions, QuestsStartedMovedAndRemoved) {
  dir.write_btf("quest/q0062.qst", {"0062;start", "!spr.B.2999", "/"});
  MAIN::ZROB("~zrob.[.0062;start");
  MAIN::ZROB("~zrob.[.0063;start");  // no file: nothing
  // The same quest number may stand in the list more than once, each entry with its own state. The
  // new state is accepted although the file only has a "start" block.
  MAIN::ZROB("~zrob.[.0062;drugi");
  EXPECT_EQ(states(), (std::vector<std::string>{"0062;start", "0062;drugi"}));
  QUESTS::KONWERTUJSPR("!spr.B.5", QUESTT.ELEMENT[1]->IFY[1]);
  // Changes the state of every entry with this number, not just the first, and drops the compiled
  // conditions belonging to the old state.
  MAIN::ZROB("~zrob.q.0062;dalej");
  EXPECT_EQ(states(), (std::vector<std::string>{"0062;dalej", "0062;dalej"}));
  EXPECT_EQ(QUESTT.ELEMENT[1]->IFY[1].NUMER, 0);
  // Removes one entry per call, so one of the two remains. The result is 1 whether or not an entry
  // was found, as the calls below show.
  EXPECT_EQ(MAIN::ZROB("~zrob.].0062"), 1);
  EXPECT_EQ(states(), (std::vector<std::string>{"0062;dalej"}));
  EXPECT_EQ(MAIN::ZROB("~zrob.].0077"), 1);  // none such: the list stays
  EXPECT_EQ(MAIN::ZROB("~zrob.]."), 1);
  EXPECT_EQ(states(), (std::vector<std::string>{"0062;dalej"}));
}

TEST_F(Actions, DamageIsTheDiceLessHalfTheArmour) {
  G1.AC = 5;
  for (LongWord seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    // The expected damage is drawn with the same seed the action gets, so the action must call
    // Random once per die and in the same way. Half of an armour of 5 counts as 2: rolls adding up
    // to 9 cost 7 points, and a sum of 2 or less costs none.
    SetRandSeed(seed);
    std::int64_t sum = 0;
    for (int i = 0; i < 3; ++i) sum += Random(6);
    const Real expected = sum - 2 > 0 ? static_cast<Real>(sum - 2) : 0.0;
    G1.HP = 50;
    SetRandSeed(seed);
    MAIN::ZROB("~zrob.%.3;6");
    EXPECT_EQ(50 - G1.HP, expected) << "seed " << seed;
  }
  G1.HP = 50;
  MAIN::ZROB("~zrob.%.3;1");  // dice of one side roll 0: nothing
  EXPECT_EQ(G1.HP, 50);
  output();
  MAIN::ZROB("~zrob.%.100000;6");
  EXPECT_NE(output().find("poza zakresem"), std::string::npos);
  EXPECT_EQ(G1.HP, 50);
}

TEST_F(Actions, QuestCreaturesPlacedChangedAndRemoved) {
  named_creatures({{"wilk", 35, {15}}});
  MAIN::ZROB("~zrob.<.w1;wilk;(1,1,1);3");
  const Word k = MOBS::DAJNUMERMOBQ("w1");
  // The first quest creature takes slot 240, and a second one would take 241. Later lines can name
  // it by its key "w1" or by this number.
  ASSERT_EQ(k, 240);
  MAIN::ZROB("~zrob.d.w1;(4,5,6)");
  EXPECT_EQ(MOBY[k].LOKACMOB, (TLOKWSP{4, 5, 6}));
  MAIN::ZROB("~zrob.d.12;(0,0,0)");  // as written: nowhere
  EXPECT_EQ(MOBY[12].LOKACMOB, TLOKWSP{});
  MAIN::ZROB("~zrob.f.w1;15");  // already there: nothing more
  MAIN::ZROB("~zrob.f.w1;12");
  EXPECT_EQ(MOBQ[k].INF.PARAM[1], 15);
  EXPECT_EQ(MOBQ[k].INF.PARAM[2], 12);
  // The slot is emptied in place. Had the rest moved up, PARAM[1] would now be 12.
  MAIN::ZROB("~zrob.F.w1;15");
  EXPECT_EQ(MOBQ[k].INF.PARAM[1], 0);
  MAIN::ZROB("~zrob.n.240;-500");
  EXPECT_EQ(MOBY[k].NIECHEC, -500);
  MAIN::ZROB("~zrob.>.w1");
  EXPECT_EQ(MOBS::DAJNUMERMOBQ("w1"), 0);
  output();
  // An unknown key, a creature number outside the table and a parameter of 300 are all reported as
  // errors in the action.
  for (const char* line : {"~zrob.d.w9;(1,1,1)", "~zrob.d.1501;(1,1,1)", "~zrob.f.w9;3", "~zrob.n.0;5", "~zrob.f.w1;300"}) {
    MAIN::ZROB(line);
    EXPECT_NE(output().find("Błąd w akcji"), std::string::npos) << line;
  }
}

TEST_F(Actions, TheMapMirrorsThePlayerAndTheQuestCreaturesWithHim) {
  named_creatures({{"wilk", 35, {15}}});
  dir.write_btf("area/test.are", {"(408,637,3)", "000000 l d3 j", "Lustro", "Wyjścia: brak."_w, "Opis.", ""});
  MAIN::ZROB("~zrob.<.w1;wilk;(0,0,0);3");
  // Only w1 goes along with the player. This one stands on another square and must stay there.
  MAIN::ZROB("~zrob.<.w2;wilk;(7,7,7);3");
  MAIN::ZROB("~zrob.x.HM");
  EXPECT_EQ(G1.LOKAC, (TLOKWSP{408, 637, 3}));
  EXPECT_EQ(MOBY[240].LOKACMOB, (TLOKWSP{408, 637, 3}));
  EXPECT_EQ(MOBY[241].LOKACMOB, (TLOKWSP{7, 7, 7}));
  EXPECT_TRUE(printed("Lustro"));
  // An unknown pair of letters leaves the player where he is.
  MAIN::ZROB("~zrob.x.XY");
  EXPECT_EQ(G1.LOKAC, (TLOKWSP{408, 637, 3}));
}

TEST_F(Actions, TeleportOnlyToAnAreaFileThatExists) {
  dir.write_btf("area/las.are", {"(1,1,1)", "000000 l d1", "Las", "Wyjścia: brak."_w, "Opis.", ""});
  MAIN::ZROB("~zrob.L.(1,1,1);las.are");
  EXPECT_EQ(G1.LOKAC, (TLOKWSP{1, 1, 1}));
  EXPECT_EQ(G1.PLIKAREA.str(), "las.are");
  output();
  // A file that is absent, a name with a path in it and a line without any file name get the same
  // message, and the player stays put.
  for (const char* line : {"~zrob.L.(2,2,2);brak.are", "~zrob.L.(2,2,2);../las.are", "~zrob.L.(2,2,2)"}) {
    MAIN::ZROB(line);
    EXPECT_NE(output().find("nie ma pliku krainy"), std::string::npos) << line;
    EXPECT_EQ(G1.LOKAC, (TLOKWSP{1, 1, 1})) << line;
  }
}

TEST_F(Actions, TeleportOnlyToASquareTheAreaHolds) {
  dir.write_btf("area/las.are", {"(1,1,1)", "000000 l d1", "Las", "Wyjścia: brak."_w, "Opis.", ""});
  MAIN::ZROB("~zrob.L.(1,1,1);las.are");
  output();
  // Here the file exists but the square does not, or the text is no square at all. The place is
  // checked before the player is moved, so both LOKAC and PLIKAREA keep their values.
  for (const char* line : {"~zrob.L.(2,2,2);las.are", "~zrob.L.(0,0,0);las.are", "~zrob.L.x;las.are"}) {
    MAIN::ZROB(line);
    EXPECT_NE(output().find("nie ma lokacji"), std::string::npos) << line;
    EXPECT_EQ(G1.LOKAC, (TLOKWSP{1, 1, 1})) << line;
    EXPECT_EQ(G1.PLIKAREA.str(), "las.are");
  }
}

// A creature's step follows the real exit of its square: through a
// teleport into the next area when the exit leads there; a step onto a
// square no area holds is refused and moves nothing.
TEST_F(Actions, ACreaturesStepFollowsTheSquaresRealExit) {
  named_creatures({{"wilk", 35, {15}}});
  // The first digit of the exits stands for east and the second for west. Going east from
  // (10,10,1) must use the "%" lines to reach (30,10,1) in sad.are. Plain counting would give
  // (11,10,1), a square found in neither file.
  dir.write_btf("area/trakt.are", {"(10,10,1)", "110000 l d1", "Trakt", "Wyjścia: wschód, zachód."_w, "Opis.",
                                   "%;1;sad;e", "%;8;e;30;10;1", "", "(9,10,1)", "100000 l d1", "Skraj",
                                   "Wyjścia: wschód."_w, "Opis.", "", "(11,12,1)", "000000 l d1", "Inny", "-", "", ""});
  dir.write_btf("area/sad.are", {"(30,10,1)", "010000 l d1", "Sad", "Wyjścia: zachód."_w, "Opis.", ""});
  G1.PLIKAREA = "trakt.are";
  G1.LOKAC = TLOKWSP{9, 10, 1};
  MAIN::ZROB("~zrob.<.w1;wilk;(10,10,1);3");
  const Word k = MOBS::DAJNUMERMOBQ("w1");
  ASSERT_EQ(k, 240);
  output();
  MAIN::ZROB("~zrob.G.w1;w");  // an ordinary step, onto the player's square
  EXPECT_EQ(MOBY[k].LOKACMOB, (TLOKWSP{9, 10, 1}));
  MAIN::ZROB("~zrob.G.w1;e");
  EXPECT_EQ(MOBY[k].LOKACMOB, (TLOKWSP{10, 10, 1}));
  MAIN::ZROB("~zrob.G.w1;e");  // the exit into the orchard
  EXPECT_EQ(MOBY[k].LOKACMOB, (TLOKWSP{30, 10, 1}));
  EXPECT_EQ(output().find("Błąd w akcji"), std::string::npos);
  MAIN::ZROB("~zrob.d.w1;(10,10,1)");
  // The square has no exits north, south or up, and "x" is no direction. The creature must stay
  // where it was after each refusal.
  for (const char* line : {"~zrob.G.w1;n", "~zrob.G.w1;s", "~zrob.G.w1;u", "~zrob.G.w1;x"}) {
    MAIN::ZROB(line);
    EXPECT_NE(output().find("Błąd w akcji"), std::string::npos) << line;
    EXPECT_EQ(MOBY[k].LOKACMOB, (TLOKWSP{10, 10, 1})) << line;
  }
}

TEST_F(Actions, ScriptNumbersRandomNumbersAndNarration) {
  dir.write_btf("skr/skr007.skr", {"007;", "!spr.!.", "~zrob.b.77", "/"});
  // The script number is padded to three digits to find its file, so 7 opens skr007.skr.
  MAIN::ZROB("~zrob.@.7");
  EXPECT_EQ(BOOLE[77], 1);
  output();
  for (const char* line : {"~zrob.@.0", "~zrob.@.abc", "~zrob.@.70000", "~zrob.h.0", "~zrob.h.257"}) {
    MAIN::ZROB(line);
    EXPECT_NE(output().find("poza zakresem"), std::string::npos) << line;
  }
  for (int i = 0; i < 20; ++i) {
    // The draw lies between 0 and 2, since the bound itself is excluded. Bounds of 0 and 257 were
    // refused above.
    MAIN::ZROB("~zrob.h.3");
    EXPECT_LT(SKRYPT_RANDOM, 3);
  }
  MAIN::ZROB("~zrob.H.");
  EXPECT_EQ(SKRYPT_RANDOM, 0);
  const bool typed = MOWA_ENABLED;
  MAIN::ZROB("~zrob.*.");
  EXPECT_EQ(MOWA_ENABLED, !typed);
  // Reputation stops at its lower limit of -125 instead of taking the full -200.
  MAIN::ZROB("~zrob.p.-200");
  EXPECT_EQ(G1.REPUT, -125);
}

TEST_F(Actions, ACommandLineRunsWithTheQuestsHeld) {
  // A quest that counts the units it is evaluated in.
  dir.write_btf("quest/q0050.qst", {"0050;a", "!spr.!.", "~zrob.l.+1", "/"});
  TQUEST& q = start("0050;a");
  KAVPN2::CZASJ(4);
  EXPECT_EQ(q.COUNT, 4);
  MAIN::ZROB("~zrob.!.");  // an empty line: its end step lets four units pass
  EXPECT_EQ(q.COUNT, 4);
  EXPECT_FALSE(CHECKQUEST);  // the value before the action comes back
  // One more unit raises the count again, which proves that quests were only held during the
  // action and not switched off for good.
  KAVPN2::CZASJ(1);
  EXPECT_EQ(q.COUNT, 5);
}

TEST_F(Actions, WaitingForAKeyLeavesTheKeyInTheInput) {
  type("x\r");
  MAIN::ZROB("~zrob.k.");
  EXPECT_TRUE(printed("[ Wciśnij cokolwiek by kontynuować ]"));
  // The wait must look at the input without reading it, so the "x" is still there for whatever
  // reads next.
  EXPECT_EQ(platform::keys::readkey(), 'x');
}

}  // namespace
