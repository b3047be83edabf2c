/*
 * Checks walking and looking around by driving MAIN::WSP_PORUSZANIA, MAIN::IDZIEM and MAIN::SCAN
 * against small area files written for the test. A typical test writes the squares, puts the
 * player on one with stand(), sets flags, points or creatures, makes a move, then compares G1,
 * BOOLE, MOBY and the printed text. The state is global, so a test that moves twice starts its
 * second step where the first ended unless it calls stand() again. output() hands over the text
 * since its last call, and stand() uses it to drop the starting square's description. The derived
 * fixtures add climbing squares, followers, a courier and a row of squares to scan.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "codec/cp1250.h"
#include "commands/settings.h"
#include "creatures/registry.h"
#include "state/flags.h"
#include "state/location_state.h"
#include "state/questmobs.h"
#include "text/random.h"
#include "world/movement.h"
#include "world/movement_fixture.h"

namespace {

using movetest::PARCEL;

// kB is kA one step east, so 'e' leads from kA to kB and 'w' leads back.
const TLOKWSP kA{5, 5, 0}, kB{6, 5, 0};
constexpr Extended kBase = 0.137L;  // one step, nothing carried, constitution 25

class Movement : public movetest::MoveTest {
 protected:
  // The first two flag characters are the east and west exits, so each square leads to the other.
  // b_flags lets a test give the destination further flags, such as "W".
  void two_squares(const std::string& b_flags = "010000") {
    area({"(5,5,0)", "100000", "Plac", "-", "", "(6,5,0)", b_flags, "Uliczka", "-", "Wąsko tu."_w, ""});
    stand(kA);
  }
};

// The expected costs fit (21r² - 1.5r) + 0.037 * 25 / constitution + 0.1 + 0.03t² + 0.3t, where r
// is load over capacity and t is TERMOD. Half load gives 5.25 - 0.75 = 4.5, plus 0.137 = 4.637;
// TERMOD 2 gives 0.12 + 0.6 + 0.137 = 0.857. Effect 152 divides the whole sum by 3, not just the
// load part. 50000 squared is 2.5 billion, more than a signed 32-bit number holds.
TEST_F(Movement, CostOfOneStep) {
  struct Case {
    LongInt udzwig, udzwigs;
    Byte kondycja;
    LongInt termod;
    bool lighter;  // effect 152
    Extended cost;
  };
  const Case cases[] = {
      {0, 10000, 25, 0, false, 0.137L},
      {5000, 10000, 25, 0, false, 4.637L},
      {10000, 10000, 25, 0, false, 19.637L},
      {10000, 10000, 25, 0, true, 19.637L / 3},
      {0, 10000, 50, 0, false, 0.1185L},
      {0, 10000, 25, 2, false, 0.857L},
      // The square of the modifier is a whole product that does not wrap.
      {0, 10000, 25, 50000, false, 75015000.137L},
  };
  for (const Case& c : cases) {
    G1.UDZWIG = c.udzwig;
    G1.UDZWIGS = c.udzwigs;
    G1.KONDYCJA = c.kondycja;
    G1.TERMOD = c.termod;
    // The slot is written in each round, so effect 152 does not carry over into the next case.
    G1.CZARKI[1].NUMER = c.lighter ? 152 : 0;
    // The tolerance is relative because the costs run from about 0.12 to 75 million.
    EXPECT_NEAR(static_cast<double>(MAIN::WSP_PORUSZANIA()), static_cast<double>(c.cost),
                static_cast<double>(c.cost) * 1e-15)
        << c.udzwig << "/" << c.udzwigs << " k" << +c.kondycja << " t" << c.termod;
  }
}

// No carrying capacity or constitution left never divides by zero: they
// count as the least there is.
TEST_F(Movement, CostWithNothingToDivideBy) {
  G1.UDZWIG = 0;
  G1.UDZWIGS = 0;
  EXPECT_NEAR(static_cast<double>(MAIN::WSP_PORUSZANIA()), 0.137, 1e-12);
  // A capacity of -5 counts as 1, so r = 2 and the load part is 21 * 4 - 1.5 * 2 = 81. In the last
  // check constitution 0 counts as 1 too, which makes its part the full 0.037 * 25.
  G1.UDZWIG = 2;
  G1.UDZWIGS = -5;
  EXPECT_NEAR(static_cast<double>(MAIN::WSP_PORUSZANIA()), (84 - 3 + 0.037) + 0.1, 1e-9);
  G1.UDZWIG = 0;
  G1.UDZWIGS = 10000;
  G1.KONDYCJA = 0;
  EXPECT_NEAR(static_cast<double>(MAIN::WSP_PORUSZANIA()), 0.037 * 25 + 0.1, 1e-12);
}

TEST_F(Movement, StepMovesDescribesAndPays) {
  two_squares();
  EXPECT_TRUE(MAIN::IDZIEM('e'));
  EXPECT_EQ(G1.LOKAC, kB);
  EXPECT_EQ(output(), "Uliczka\n-\nWąsko tu.\n");
  EXPECT_NEAR(G1.MV, 100 - 0.137, 1e-12);
  EXPECT_TRUE(CZYWE);
}

// North lowers the second coordinate and south raises it. Coordinates are 16-bit and wrap at both
// ends, so west of 0 is 65535, and an unknown letter leaves the square as it was.
TEST_F(Movement, StepDirections) {
  const struct {
    char d;
    TLOKWSP to;
  } cases[] = {{'e', {11, 20, 3}}, {'w', {9, 20, 3}}, {'n', {10, 19, 3}},
               {'s', {10, 21, 3}}, {'u', {10, 20, 4}}, {'d', {10, 20, 2}}};
  for (const auto& c : cases) EXPECT_EQ(world::step({10, 20, 3}, c.d), c.to) << c.d;
  EXPECT_EQ(world::step({0, 0, 0}, 'w'), (TLOKWSP{65535, 0, 0}));
  EXPECT_EQ(world::step({1, 65535, 0}, 's'), (TLOKWSP{1, 0, 0}));
  EXPECT_EQ(world::step({1, 2, 3}, 'x'), (TLOKWSP{1, 2, 3}));
}

TEST_F(Movement, NotEnoughPoints) {
  two_squares();
  G1.MV = 0.1;
  // IDZIEM returns true for a refused step as well, so its result does not tell whether the player
  // moved; G1.LOKAC does. With 0.1 points against a cost of 0.137 nothing is deducted, while 0.2
  // is enough.
  EXPECT_TRUE(MAIN::IDZIEM('e'));
  EXPECT_EQ(output(), "Brak sił.\n");
  EXPECT_EQ(G1.LOKAC, kA);
  EXPECT_EQ(G1.MV, 0.1);
  G1.MV = 0.2;
  EXPECT_TRUE(MAIN::IDZIEM('e'));
  EXPECT_EQ(G1.LOKAC, kB);
}

// A "^" in place of an exit digit marks a way that must be climbed; the fifth character is up and
// the sixth is down. The ledge has both, so one square serves the climbs in either direction.
class Climbing : public Movement {
 protected:
  void SetUp() override {
    Movement::SetUp();
    area({"(5,5,1)", "0000^^", "Skalna półka"_w, "-", "", "(5,5,2)", "00000^", "Szczyt", "-", "",
          "(5,5,0)", "0000^0", "Dno", "-", ""});
    stand(kLedge);
  }
  const TLOKWSP kLedge{5, 5, 1};
};

// know() is not called, so the move is refused before any roll is made, and it costs neither
// points nor a change of square.
TEST_F(Climbing, WithoutTheSkill) {
  EXPECT_TRUE(MAIN::IDZIEM('u'));
  EXPECT_EQ(output(), "Nie umiesz się wspinać.\n");
  EXPECT_EQ(G1.LOKAC, kLedge);
  EXPECT_EQ(G1.MV, 100);
  EXPECT_TRUE(skills.empty());
}

// The climb's 15 points count in the test of the points, not in what the
// step costs.
TEST_F(Climbing, ThePointsTestCountsTheClimb) {
  know("wspinaczka", 50);
  rolls["wspinaczka"] = true;
  // 10.137 points would pay for the step of 0.137 but fall short of the 15.137 the test asks for.
  // With 50 points the climb succeeds and still costs only 0.137.
  G1.MV = static_cast<Real>(kBase + 10);
  EXPECT_TRUE(MAIN::IDZIEM('u'));
  EXPECT_EQ(output(), "Brak sił.\n");
  EXPECT_EQ(G1.LOKAC, kLedge);
  G1.MV = 50;
  EXPECT_TRUE(MAIN::IDZIEM('u'));
  EXPECT_EQ(G1.LOKAC, (TLOKWSP{5, 5, 2}));
  EXPECT_NEAR(G1.MV, 50 - 0.137, 1e-12);
  // Two entries for two attempts: the skill is rolled even when the points then turn out too few.
  EXPECT_EQ(skills, (std::vector<std::string>{"wspinaczka", "wspinaczka"}));
}

TEST_F(Climbing, FailedClimbUpStaysAndHurts) {
  know("wspinaczka", 50);
  G1.HP = 50;
  // The draw is looked at in advance and the seed set again, so the climb meets the same number.
  // This holds only while Random(3) is the first draw the climb makes; a draw added before it
  // would break the expected loss of 2 + r.
  SetRandSeed(5);
  const LongWord r = Random(3);
  SetRandSeed(5);
  EXPECT_TRUE(MAIN::IDZIEM('u'));
  // (The writer wraps the line once at 80 columns.)
  EXPECT_EQ(output(), "Próbujesz się wspiąć, ale po paru próbach zsuwasz się z powrotem kalecząc\ndłonie.\n");
  EXPECT_EQ(G1.LOKAC, kLedge);
  EXPECT_NEAR(G1.HP, 50 - 2 - 1.0 * r, 1e-9);
  EXPECT_EQ(G1.MV, 100);
  G1.HP = 5;  // 5 % of the maximum: no more is lost
  MAIN::IDZIEM('u');
  EXPECT_EQ(G1.HP, 5);
}

// A failed climb down still changes the square: the player lands on the bottom, which is described
// after the fall text, and pays the normal step cost. A failed climb up costs health but no
// points.
TEST_F(Climbing, FailedClimbDownFalls) {
  know("wspinaczka", 50);
  // The first piece of the wrapped line fills the 80 columns.
  const std::string fall = "Próbujesz się pomału opuścić, ale niechcący gubisz chwyt i zsuwasz się kalecząc\n\ndłonie.\n";
  G1.HP = 5;  // at 5 % of the maximum the fall costs nothing
  EXPECT_TRUE(MAIN::IDZIEM('d'));
  EXPECT_EQ(output(), fall + "Dno\n-\n");
  EXPECT_EQ(G1.LOKAC, (TLOKWSP{5, 5, 0}));
  EXPECT_EQ(G1.HP, 5);
  EXPECT_NEAR(G1.MV, 100 - 0.137, 1e-12);

  // The first fall left the player at the bottom, so the ledge has to be taken again. Here health
  // is above the 5 % floor and the loss is 6 plus the draw of Random(4).
  stand(kLedge);
  G1.HP = 50;
  SetRandSeed(9);
  const LongWord r = Random(4);
  SetRandSeed(9);
  MAIN::IDZIEM('d');
  EXPECT_EQ(G1.LOKAC, (TLOKWSP{5, 5, 0}));
  EXPECT_NEAR(G1.HP, 50 - 6 - 1.0 * r, 1e-9);
}

TEST_F(Movement, AreaExitEntersTheOtherArea) {
  // The object line ties the east exit to the area "las". The step keeps its usual coordinates, so
  // the player arrives on (6,5,0) of las.are, not of t.are.
  area({"(5,5,0)", "100000", "Brama", "-", "%;1;las;e", ""});
  area({"(6,5,0)", "010000", "Skraj lasu", "-", ""}, "las.are");
  write("txt/muzyka.txt", std::vector<Byte>{'[', 'l', 'a', 's', '.', 'a', 'r', 'e', ']', '\n', '1', '\n',
                                            'l', 'a', 's', '.', 'm', 'i', 'd', '\n'});
  BOOLE[42] = 1;  // music on
  stand(kA);
  EXPECT_TRUE(MAIN::IDZIEM('e'));
  EXPECT_EQ(G1.PLIKAREA, "las.are");
  EXPECT_EQ(G1.LOKAC, kB);
  EXPECT_EQ(output(), "Skraj lasu\n-\n");
  EXPECT_EQ(AREA.PLIK, "las.are");  // the area was set up
  EXPECT_EQ(MURGINIT::MUSIC_TRACK, "las.mid");
  // The track name is global and would otherwise outlast this test.
  MURGINIT::MUSIC_TRACK.clear();
}

// The area's companion (23), summoned creature (12) and follower (20) that
// stood on the square come along through a teleport; nobody else does.
class Followers : public Movement {
 protected:
  void SetUp() override {
    Movement::SetUp();
    using creaturetest::mob;
    // Only 30 and 31 meet every condition: 32 carries none of the three kinds, 33 is dead and 34
    // stands on another square. In 31 the deciding kind comes second in its list.
    std::map<Word, TSMOB> given = {{30, mob(30, {23})}, {31, mob(31, {5, 12})}, {32, mob(32, {22})},
                                   {33, mob(33, {20})}, {34, mob(34, {20})}};
    // try_emplace leaves the five creatures above untouched and fills the other numbers, so the
    // file has a record for each number up to MOBY_MAX.
    for (Word n = 1; n <= MOBY_MAX; ++n) given.try_emplace(n, mob(n));
    write(creatures::STATIC_FILE, creaturetest::image(given));
    file("dat/moby.dat", {"30", "pies", "", "31", "chochlik", "", "32", "kot", "", "33", "duch", "", "34",
                          "giermek", ""});
    TKRAINAMOBY list;
    list.KRAINA = "t";
    for (Word n : std::initializer_list<Word>{30, 31, 32, 33, 34}) TARVIK::ADD_MOB_MOBYWK(n, list);
    write("dat/tkm.dat", creatures::encode_area_list(list));
    // The list is needed twice, in the file and as the live list in memory.
    MOBYWK = list;
    for (Word n : std::initializer_list<Word>{30, 31, 32, 34}) G1.BOOLE_MOBY[n] = true;  // 33 is dead
    for (Word n : std::initializer_list<Word>{30, 31, 32, 33}) MOBY[n].LOKACMOB = kA;
    MOBY[34].LOKACMOB = TLOKWSP{1, 1, 0};  // elsewhere
  }
};

TEST_F(Followers, TeleportBringsThemAlong) {
  // The object's word "east" takes over the eastward move and sends it to (20,30,0); a plain step
  // would look for (6,5,0), which this area does not have.
  area({"(5,5,0)", "100000", "Krąg kamieni"_w, "-", "%;8;east;20;30;0", "", "(20,30,0)", "000000", "Polana",
        "-", ""});
  stand(kA);
  EXPECT_TRUE(MAIN::IDZIEM('e'));
  const TLOKWSP there{20, 30, 0};
  EXPECT_EQ(G1.LOKAC, there);
  // Each arrival ends its line.
  EXPECT_EQ(output(), "Polana\n-\nPies pojawia się obok.\nChochlik pojawia się obok.\n");
  EXPECT_EQ(MOBY[30].LOKACMOB, there);
  EXPECT_EQ(MOBY[31].LOKACMOB, there);
  EXPECT_EQ(MOBY[32].LOKACMOB, kA);
  EXPECT_EQ(MOBY[33].LOKACMOB, kA);
}

TEST_F(Followers, StepTheSameWay) {
  two_squares();
  MAIN::IDZIEM('e');
  EXPECT_EQ(output(), "Uliczka\n-\nWąsko tu.\nPies nadchodzi z zachodu.\nChochlik nadchodzi z zachodu.\n");
  EXPECT_EQ(MOBY[30].LOKACMOB, kB);
  EXPECT_EQ(MOBY[31].LOKACMOB, kB);
  EXPECT_EQ(MOBY[32].LOKACMOB, kA);
  // Both creatures followed to kB, so they are put back beside the player; otherwise the
  // underwater step could not show that they stay behind.
  for (Word n : std::initializer_list<Word>{30, 31}) MOBY[n].LOKACMOB = kA;
  two_squares("010000W");  // underwater nobody follows
  MAIN::IDZIEM('e');
  EXPECT_EQ(MOBY[30].LOKACMOB, kA);
  EXPECT_EQ(MOBY[31].LOKACMOB, kA);
}

// The end of an escort is told on the step after it came, once.
TEST_F(Movement, EscortRunsOut) {
  two_squares();
  // ILECZASU is left unset, so the escort counts as out of time at the first step. Flag 62 records
  // that the end was told; the test clears it below to let another ending be told.
  G1.QUESTBT.RQ = 3;
  MAIN::IDZIEM('e');
  EXPECT_EQ(actions, std::vector<std::string>{"~zrob.F.bt:p1;20"});
  EXPECT_NE(output().find("Podróżnik odchodzi."), std::string::npos);
  EXPECT_EQ(BOOLE[62], 1);
  MAIN::IDZIEM('w');
  EXPECT_EQ(actions.size(), 1u);

  // Kind 4, and a parcel delivered (flag 61) keeps the failure quiet.
  BOOLE[62] = 0;
  G1.QUESTBT.RQ = 4;
  MAIN::IDZIEM('e');
  EXPECT_EQ(actions.back(), "~zrob.F.bt:p4;20");
  EXPECT_NE(output().find("Wędrowiec odszedł."), std::string::npos);
  BOOLE[62] = 0;
  BOOLE[61] = 1;
  MAIN::IDZIEM('w');
  EXPECT_EQ(actions.size(), 2u);
  EXPECT_EQ(BOOLE[62], 0);
}

TEST_F(Movement, EscortInTimeEndsWhenTheTravellerIsThere) {
  two_squares();
  G1.QUESTBT.RQ = 3;
  G1.QUESTBT.ILECZASU = 100;
  G1.QUESTBT.LOKACQ = kB;
  MOBQ[240].IMIE = "podróżnik"_w;
  MOBQ[240].ID = "bt:p1";
  // The player reaches the target square alone, and that does not finish the escort: the traveller
  // must stand there as well.
  MOBY[240].LOKACMOB = kA;  // left behind: not there yet
  MAIN::IDZIEM('e');
  EXPECT_TRUE(actions.empty());
  EXPECT_EQ(BOOLE[62], 0);
  MAIN::IDZIEM('w');
  MOBY[240].LOKACMOB = kB;
  MAIN::IDZIEM('e');
  // Success and failure run the same action, so only the printed text tells them apart.
  EXPECT_EQ(actions, std::vector<std::string>{"~zrob.F.bt:p1;20"});
  EXPECT_NE(output().find("Dotarliście."), std::string::npos);
  EXPECT_EQ(G1.QUESTBT.ILECZASU, 0);
  EXPECT_EQ(BOOLE[62], 1);
  // ILECZASU is now 0, which would read as an escort out of time. Flag 62 keeps these further
  // steps from telling a second ending.
  MAIN::IDZIEM('w');
  MAIN::IDZIEM('e');
  EXPECT_EQ(actions.size(), 1u);  // told once
}

class Courier : public Movement {
 protected:
  void SetUp() override {
    Movement::SetUp();
    catalogue();
    two_squares();
    give(G1.PRZYSOBIE, PARCEL);
    // The load is set by hand because give() does not touch it; 500 is the parcel's weight in the
    // catalogue.
    G1.UDZWIG = 500;
    file("dat/mobyq.dat", {"*kurier", "kurier", "kuriera", "kurierowi", "kuriera", "kurierem", "0;", "0;",
                           "Kurier czeka.", "Zdyszany.", ""});
    G1.BOOLE_MOBY[240] = true;
    MOBQ[240].IMIE = "kurier";
    MOBQ[240].ID = "bt:p5";
    MOBY[240].LOKACMOB = kB;
    G1.QUESTBT.RQ = 5;
  }
  // LAST is tested first so that an entry left in slot 1 of an emptied list does not count. Slot 1
  // is enough, as the parcel is the only thing given.
  bool has_parcel() const { return G1.PRZYSOBIE.LAST > 0 && G1.PRZYSOBIE.OBJ[1].NUMER == PARCEL; }
};

TEST_F(Courier, TakesTheParcelInTime) {
  G1.QUESTBT.ILECZASU = 50;
  MAIN::IDZIEM('e');
  const std::string said = output();
  EXPECT_NE(said.find("Kurier bierze paczkę."), std::string::npos);
  // He leaves by a random exit (the only one), and his slot is freed.
  EXPECT_NE(said.find("Kurier odchodzi stąd na zachód."), std::string::npos);
  EXPECT_TRUE(MOBQ[240].ID.empty());
  EXPECT_TRUE(MOBQ[240].IMIE.empty());
  EXPECT_EQ(G1.QUESTBT.ILECZASU, 0);
  EXPECT_FALSE(has_parcel());
  EXPECT_EQ(BOOLE[61], 1);
  EXPECT_EQ(BOOLE[62], 1);
}

// With ILECZASU unset the courier still takes the parcel, but flag 61 stays 0: the matter is
// closed without counting as delivered.
TEST_F(Courier, TooLate) {
  MAIN::IDZIEM('e');
  EXPECT_NE(output().find("Kurier jest zły."), std::string::npos);
  EXPECT_FALSE(has_parcel());
  EXPECT_EQ(BOOLE[61], 0);
  EXPECT_EQ(BOOLE[62], 1);
}

TEST_F(Courier, NothingWhenDeliveredOrElsewhere) {
  BOOLE[61] = 1;  // late, but already delivered
  MAIN::IDZIEM('e');
  EXPECT_TRUE(has_parcel());
  EXPECT_EQ(BOOLE[62], 0);
  stand(kA);
  BOOLE[61] = 0;
  G1.QUESTBT.ILECZASU = 50;
  // There is time left and the parcel is undelivered, so the courier's absence alone prevents the
  // handover. The step itself takes nothing off the 50.
  MOBY[240].LOKACMOB = TLOKWSP{1, 1, 1};
  MAIN::IDZIEM('e');
  EXPECT_TRUE(has_parcel());
  EXPECT_EQ(G1.QUESTBT.ILECZASU, 50);
}

// A row of squares to the east, one square to the north, and creatures
// standing along them.
class Scan : public movetest::MoveTest {
 protected:
  // The door lines go inside the first square's block, before the empty line that ends it. Squares
  // 6 to 10 have exits both ways and 11 closes the row, so a look east is limited by range and not
  // by a missing square.
  void row(const std::string& here_flags, const std::vector<std::string>& door = {}) {
    std::vector<std::string> lines = {"(5,5,0)", here_flags, "Wzgórze"_w, "-"};
    lines.insert(lines.end(), door.begin(), door.end());
    lines.push_back("");
    for (int x = 6; x <= 10; ++x)
      for (const std::string& l : {"(" + std::to_string(x) + ",5,0)", std::string("110000"), std::string("Łąka"_w), std::string("-"), std::string()})
        lines.push_back(l);
    for (const char* l : {"(11,5,0)", "010000", "Rzeka", "-", "", "(5,4,0)", "000100", "Las", "-", ""})
      lines.push_back(l);
    area(lines);
    stand(kA);
  }
  void creatures() {
    std::map<Word, TSMOB> given;
    for (Word n = 1; n <= MOBY_MAX; ++n) given.try_emplace(n, creaturetest::mob(n));
    write(creatures::STATIC_FILE, creaturetest::image(given));
    file("dat/moby.dat", {"40", "wilk", "", "41", "lis", "", "42", "sarna", "", "43", "dzik", ""});
    // Seen from (5,5,0) the distances are 1, 4 and 5 to the east and 1 to the north. The pair 4
    // and 5 lies on either side of the range without the skill.
    const TLOKWSP at[] = {{6, 5, 0}, {9, 5, 0}, {10, 5, 0}, {5, 4, 0}};
    for (Word n = 40; n <= 43; ++n) {
      G1.BOOLE_MOBY[n] = true;
      MOBY[n].LOKACMOB = at[n - 40];
    }
  }
};

TEST_F(Scan, LooksAlongOpenExitsUpToTheRange) {
  row("101000");
  creatures();
  MAIN::SCAN();
  EXPECT_EQ(output(),
            "Patrzysz na wschód.\n   Wilk jest tuż-tuż.\n   Lis jest kawał drogi stąd.\n"
            "Patrzysz na północ.\n   Dzik jest tuż-tuż.\n");
  // One roll serves the whole scan, not one for each direction. When it succeeds, the creature
  // five squares away comes into range.
  EXPECT_EQ(skills, std::vector<std::string>{"sokoli wzrok"});
  rolls["sokoli wzrok"] = true;
  MAIN::SCAN();
  EXPECT_NE(output().find("   Sarna daje się dostrzec z daleka.\n"), std::string::npos);
}

TEST_F(Scan, ClosedDoorHidesTheWay) {
  row("101000{e:d}", {"%;9;e;10;0;7;1"});
  creatures();
  // True means closed. A closed door removes the whole direction, its heading included, and the
  // second scan sees the opened door without the square being described again.
  G1.BOOLE_DRZWI[7] = true;
  MAIN::SCAN();
  EXPECT_EQ(output(), "Patrzysz na północ.\n   Dzik jest tuż-tuż.\n");
  G1.BOOLE_DRZWI[7] = false;
  MAIN::SCAN();
  EXPECT_EQ(output().find("Patrzysz na wschód.\n   Wilk"), 0u);
}

TEST_F(Scan, DarknessAndForbiddenSquares) {
  row("101000R");
  MAIN::SCAN();
  EXPECT_EQ(output(), "Nie potrafisz niczego dostrzec dookoła.\n");
  // The square still has its "R", yet the darkness message is the one printed, so darkness is
  // tested before the forbidden square. It follows the current hour and light, as no description
  // runs in between.
  G1.CZAS = 100;  // night, no light
  MAIN::SCAN();
  EXPECT_EQ(output(), "Jest zupełnie ciemno, więc niczego dookoła nie widzisz.\n");
  EXPECT_EQ(skills.size(), 2u);  // the roll comes first
}

}  // namespace
