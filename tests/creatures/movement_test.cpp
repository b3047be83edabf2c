/*
 * Moves creatures about small areas and checks where each ends up, who is listed on the player's
 * square and what the player reads. A test lists its creatures and calls commit() before the first
 * move. RUCHMOB then gives one creature of the list a wandering step, SUNMOBA2 pushes a numbered
 * creature one way, and SCANMOB draws hunters towards the player. Results are read from MOBY,
 * MOBLOK and output(), which empties the captured text, so each check sees just what was printed
 * since the last one.
 */
#include <gtest/gtest.h>

#include "creatures/alive_fixture.h"
#include "creatures/arealist.h"
#include "creatures/movement.h"
#include "platform/clock.h"
#include "state/flags.h"

namespace {

using alivetest::AliveTest;
using namespace MOBCODE;

constexpr TLOKWSP kHere{10, 10, 1};
// The square n steps east of the player's; 1 to 5 lie on the road that road() builds.
TLOKWSP east(Word n) { return TLOKWSP{static_cast<Word>(10 + n), 10, 1}; }

class CreatureMoves : public AliveTest {
 protected:
  // A road east of the player's square, squares 1..5 away, open both ways
  // unless a square's flags say otherwise; three dead ends further north.
  void road(const std::map<Word, std::string>& flags = {}) {
    // Five strings make a square: its coordinates, exit digits, name, a dash and an empty line
    // that ends it. The first digit opens the way east and the second the way west, so "100000"
    // leaves this square eastwards only.
    std::vector<std::string> lines = {"(10,10,1)", "100000", "Tu", "-", ""};
    for (Word n = 1; n <= 5; ++n) {
      // An entry for square n replaces its whole exit line, so it must repeat the digits as well
      // as add any condition in braces.
      auto f = flags.find(n);
      for (const std::string& l : {"(" + std::to_string(10 + n) + ",10,1)",
                                   f == flags.end() ? std::string("110000") : f->second, std::string("Droga"),
                                   std::string("-"), std::string()})
        lines.push_back(l);
    }
    // Each dead end is a pair of squares joined only to each other. A wanderer there has a single
    // way to go, so its next square is known whatever is drawn, and a second step brings it back.
    for (int y : {20, 30, 40})
      for (const std::string& l : {"(20," + std::to_string(y) + ",1)", std::string("100000"), std::string("Kąt"),
                                   std::string("-"), std::string(), "(21," + std::to_string(y) + ",1)",
                                   std::string("010000"), std::string("Kąt"), std::string("-"), std::string()})
        lines.push_back(l);
    area(lines);
  }
  // The player knows "orientacja" as well as anyone can (it still fails one
  // roll in twenty).
  static void orientation() {
    G1.INTELIGENCJA = 0;  // so a roll never raises the skill
    TUMI& u = G1.UMI[1];
    u.NAZWA = "orientacja";
    u.CZY = true;
    u.PROC = 95;
  }
};

TEST_F(CreatureMoves, TheCursorVisitsTheListInTurn) {
  road();
  creature(1, "mysz", {WEDRUJE}, TLOKWSP{20, 20, 1});
  creature(2, "kret", {WEDRUJE}, TLOKWSP{20, 30, 1});
  creature(3, "jeż"_w, {WEDRUJE}, TLOKWSP{20, 40, 1});
  commit();
  std::vector<int> cursor;
  // Four calls for three creatures: the first one gets two turns and so returns to its starting
  // square, while the others have moved once.
  for (int i = 0; i < 4; ++i) {
    MOBS::RUCHMOB();
    cursor.push_back(LICZMOBRUCH);
  }
  // Read after a call, LICZMOBRUCH is the place in the list, counted from 1, of the creature whose
  // turn it was; after the last it goes back to 1.
  EXPECT_EQ(cursor, (std::vector<int>{1, 2, 3, 1}));
  EXPECT_EQ(MOBY[1].LOKACMOB, (TLOKWSP{20, 20, 1})) << "there and back again";
  EXPECT_EQ(MOBY[2].LOKACMOB, (TLOKWSP{21, 30, 1}));
  EXPECT_EQ(MOBY[3].LOKACMOB, (TLOKWSP{21, 40, 1}));
  EXPECT_EQ(output(), "");  // far from the player

  MOBYWK = TKRAINAMOBY{};
  LICZMOBRUCH = 0;
  MOBS::RUCHMOB();  // an empty list moves nothing
  EXPECT_EQ(LICZMOBRUCH, 0);
}

TEST_F(CreatureMoves, WhoStaysPut) {
  road();
  creature(1, "mysz", {WEDRUJE}, TLOKWSP{20, 20, 1});
  creature(2, "kret", {}, TLOKWSP{20, 30, 1});  // does not wander
  creature(3, "jeż"_w, {WEDRUJE}, TLOKWSP{20, 40, 1});
  G1.BOOLE_MOBY[3] = false;
  commit();
  // The target of a fight between two other creatures.
  WALKAA[1] = TWALKA{77, 1, false};
  // One turn for each of the three, so none stays merely because it was not reached.
  for (int i = 0; i < 3; ++i) MOBS::RUCHMOB();
  EXPECT_EQ(MOBY[1].LOKACMOB, (TLOKWSP{20, 20, 1}));
  EXPECT_EQ(MOBY[2].LOKACMOB, (TLOKWSP{20, 30, 1}));
  EXPECT_EQ(MOBY[3].LOKACMOB, (TLOKWSP{20, 40, 1}));
  WALKAA[1] = TWALKA{};
  // The fourth call comes round to creature 1 again, and with the pair cleared it moves.
  MOBS::RUCHMOB();
  EXPECT_EQ(MOBY[1].LOKACMOB, (TLOKWSP{21, 20, 1}));
}

TEST_F(CreatureMoves, ALostCreatureSaysSoAndStays) {
  road();
  // No square of the area has these coordinates, so there are no exits to follow.
  creature(4, "zbłąkany"_w, {WEDRUJE}, TLOKWSP{99, 99, 9});
  commit();
  MOBS::SUNMOBA2(4, '0');
  EXPECT_EQ(output(), "Zgubil sie mob 4(99,99,9)\n");
  EXPECT_EQ(MOBY[4].LOKACMOB, (TLOKWSP{99, 99, 9}));
}

TEST_F(CreatureMoves, ArrivingAndLeavingByKind) {
  creature(5, "wędrowiec"_w, {}, east(1));
  creature(6, "wóz"_w, {POJAZD}, east(1), 0, 35);
  creature(7, "ryba", {}, east(1), 0, 31);
  creature(8, "sowa", {}, east(1), 0, 18);
  creature(9, "lis", {POJAZD}, east(1), 0, 31);  // riding wins over swimming
  commit();
  // The verb depends on the kind: POJAZD is looked at first, then the last number given to
  // creature(), where 31 swims and 18 flies; the others walk.
  struct Case {
    Word n;
    const char* arrives;
    const char* leaves;
  } cases[] = {{5, "Wędrowiec nadchodzi ze wschodu.\n", "Wędrowiec odchodzi stąd na wschód.\n"},
               {6, "Wóz nadjeżdża ze wschodu.\n", "Wóz odjeżdża stąd na wschód.\n"},
               {7, "Ryba nadpływa ze wschodu.\n", "Ryba odpływa stąd na wschód.\n"},
               {8, "Sowa nadlatuje ze wschodu.\n", "Sowa odlatuje stąd na wschód.\n"},
               {9, "Lis nadjeżdża ze wschodu.\n", "Lis odjeżdża stąd na wschód.\n"}};
  for (const Case& c : cases) {
    // A step west from east(1) ends beside the player. The text names the side the creature came
    // from, so moving 'w' reads as arriving from the east.
    MOBS::SUNMOBA2(c.n, 'w');
    EXPECT_EQ(output(), c.arrives);
    EXPECT_TRUE(MOBS::CZYJESTMOBLOK(MOBLOK, c.n));
    MOBS::SUNMOBA2(c.n, 'e');
    EXPECT_EQ(output(), c.leaves);
    EXPECT_FALSE(MOBS::CZYJESTMOBLOK(MOBLOK, c.n));
  }
}

TEST_F(CreatureMoves, TheSidesOfArrivalAndDeparture) {
  creature(5, "kot", {}, kHere);
  commit();
  struct Case {
    char dir;
    const char* leaves;
    const char* back;  // arriving again the opposite way
  } cases[] = {{'e', "Kot odchodzi stąd na wschód.\n", "Kot nadchodzi ze wschodu.\n"},
               {'w', "Kot odchodzi stąd na zachód.\n", "Kot nadchodzi z zachodu.\n"},
               {'n', "Kot odchodzi stąd na północ.\n", "Kot nadchodzi z północy.\n"},
               {'s', "Kot odchodzi stąd na południe.\n", "Kot nadchodzi z południa.\n"},
               {'u', "Kot odchodzi stąd na górę.\n", "Kot nadchodzi z góry.\n"},
               {'d', "Kot odchodzi stąd na dół.\n", "Kot nadchodzi z dołu.\n"}};
  // Runs parallel to cases: entry i undoes the direction of case i, so every case starts from the
  // player's square again.
  const char opposite[] = {'w', 'e', 's', 'n', 'd', 'u'};
  int i = 0;
  for (const Case& c : cases) {
    MOBS::SUNMOBA2(5, c.dir);
    EXPECT_EQ(output(), c.leaves);
    MOBS::SUNMOBA2(5, opposite[i++]);
    EXPECT_EQ(output(), c.back);
    EXPECT_EQ(MOBY[5].LOKACMOB, kHere);
  }
}

TEST_F(CreatureMoves, UnseenComingsAndGoingsStillChangeWhoIsHere) {
  creature(5, "kot", {}, east(1));
  creature(6, "duch", {NIEWIDZIALNY}, east(1));
  commit();
  BOOLE[FLAG::SPI] = 1;  // asleep
  MOBS::SUNMOBA2(5, 'w');
  MOBS::SUNMOBA2(6, 'w');
  EXPECT_EQ(output(), "");
  EXPECT_TRUE(MOBS::CZYJESTMOBLOK(MOBLOK, 5));
  EXPECT_TRUE(MOBS::CZYJESTMOBLOK(MOBLOK, 6));
  // With the player awake, the silence below is due to NIEWIDZIALNY alone.
  BOOLE[FLAG::SPI] = 0;
  MOBS::SUNMOBA2(6, 'e');
  EXPECT_EQ(output(), "");
  EXPECT_FALSE(MOBS::CZYJESTMOBLOK(MOBLOK, 6));
}

// A hunter further than one square away is announced when the draw or the
// player's "orientacja" allows; one next to him simply arrives.
TEST_F(CreatureMoves, HuntersStepCloser) {
  road();
  orientation();
  creature(20, "wilk", {AGRESYWNY, WEDRUJE}, east(3));
  creature(21, "dzik", {AGRESYWNY, WEDRUJE}, east(1));
  commit();
  MOBS::SCANMOB();
  std::string said = output();
  // Only the start of the text is fixed, as a line about the distant wolf may follow, depending on
  // the draw.
  EXPECT_EQ(said.find("Dzik nadchodzi ze wschodu.\n"), 0u);
  EXPECT_EQ(MOBY[21].LOKACMOB, kHere);
  EXPECT_EQ(MOBY[20].LOKACMOB, east(2));
  EXPECT_TRUE(MOBS::CZYJESTMOBLOK(MOBLOK, 21));
  // The draws are bound to the clock: each try at another second.
  for (Word tries = 0; tries < 20 && said.find("Ktoś") == std::string::npos; ++tries) {
    platform::clock::set_virtual(true, {12, 0, tries, 0});
    // Every scan brings the wolf a square closer, so it is put back to three squares before each
    // try. If the first scan already announced it, the loop is skipped and it still stands at
    // east(2), as checked below.
    MOBY[20].LOKACMOB = east(3);
    MOBS::SCANMOB();
    said = output();
  }
  EXPECT_NE(said.find("Ktoś rusza ku tobie ze wschodu.\n"), std::string::npos);
  EXPECT_EQ(MOBY[20].LOKACMOB, east(2));
  MOBY[20].LOKACMOB = east(1);
  MOBS::SCANMOB();
  EXPECT_EQ(output(), "Wilk nadchodzi ze wschodu.\n");
  EXPECT_EQ(MOBY[20].LOKACMOB, kHere);
}

TEST_F(CreatureMoves, WhoComes) {
  road({{2, "110000 {w:m:f}"}});  // no way back west for creatures from 2
  creature(30, "pies", {WEDRUJE, NIE_PODCHODZI, AGRESYWNY}, east(1));  // wanders, never approaches
  creature(31, "ogar", {NIE_PODCHODZI, POLUJE, AGRESYWNY}, east(1));   // hunts all the same
  creature(32, "wilk", {AGRESYWNY, WEDRUJE}, east(2));                 // no way back
  creature(33, "kot", {WEDRUJE}, east(3));                             // not hostile
  creature(34, "nietoperz", {WROGI_NOCA, WEDRUJE}, east(4));           // hostile at night
  creature(35, "strażnik"_w, {STRAZNIK, WEDRUJE}, east(5));            // drawn to criminals
  commit();
  // By day and with the starting reputation only creature 31 comes; each of the others is held
  // back by a different rule.
  MOBS::SCANMOB();
  EXPECT_EQ(MOBY[30].LOKACMOB, east(1));
  EXPECT_EQ(MOBY[31].LOKACMOB, kHere);
  EXPECT_EQ(MOBY[32].LOKACMOB, east(2));
  EXPECT_EQ(MOBY[33].LOKACMOB, east(3));
  EXPECT_EQ(MOBY[34].LOKACMOB, east(4));
  EXPECT_EQ(MOBY[35].LOKACMOB, east(5)) << "beyond the range of four";
  // Now within range; one scan moves a creature one square, so both it and the bat go from 4 to 3.
  MOBY[35].LOKACMOB = east(4);
  G1.CZAS = 4100;  // night
  G1.REPUT = -116;
  MOBS::SCANMOB();
  EXPECT_EQ(MOBY[34].LOKACMOB, east(3));
  EXPECT_EQ(MOBY[35].LOKACMOB, east(3));
}

TEST_F(CreatureMoves, AHunterMustSeeThePlayer) {
  road();
  // The wolf stands nearer than the weasel, so distance cannot be what keeps it in place; only
  // WIDZI_UKRYTYCH sets the two apart.
  creature(40, "wilk", {AGRESYWNY, WEDRUJE}, east(1));
  creature(41, "łasica"_w, {AGRESYWNY, WEDRUJE, WIDZI_UKRYTYCH}, east(2));
  commit();
  BOOLE[32] = 1;  // sneaking
  MOBS::SCANMOB();
  EXPECT_EQ(MOBY[40].LOKACMOB, east(1));
  EXPECT_EQ(MOBY[41].LOKACMOB, east(1));
}

}  // namespace
