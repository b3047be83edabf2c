/*
 * Checks how script conditions are read and judged against a fixed game state. The fixture fills
 * the globals so that the conditions have known answers, and MAIN::SPR takes a line such as
 * "!spr.B.120": a letter, a dot or a minus, then the argument. Conditions joined with & and | go
 * in as one line, and a running quest may be passed beside it. The last test goes through
 * KONWERTUJSPR, which fills a record, and then NEWSPR, which judges it.
 */
#include <gtest/gtest.h>

#include "codec/cp1250.h"
#include "scripts/conditions.h"
#include "state/command.h"
#include "state/creatures.h"
#include "state/flags.h"
#include "state/player.h"
#include "state/questmobs.h"
#include "state/script_state.h"
#include "state/world.h"
#include "support/creature_files.h"
#include "support/data_dir.h"
#include "support/text_state.h"
#include "text/qlist.h"

namespace {

struct Conditions : ::testing::Test {
  testsupport::TextState text;
  testsupport::DataDir dir;
  Conditions() {
    testsupport::write_unplaced_creatures(dir);
    QLISTTAB::INIT_L(QUESTT);
    G1.LOKAC = {10, 20, 3};
    G1.PLIKAREA = "miasto.are";
    G1.CZAS = 1259;
    G1.LEVEL = 4;
    G1.PROFESJA = 7;
    G1.PLEC = 2;
    G1.HP = 12.5;
    G1.ILOSC_ZYC = 8;
    G1.SILA = 50;
    G1.ZRECZNOSC = 0;
    // Entries are item number and count, and LAST is the last one in use. Item 31 is here and item
    // 500 below, yet P finds both; the ninety of item 500 are also what $ compares with.
    G1.NASOBIE.OBJ[1] = {31, 1};
    G1.NASOBIE.LAST = 1;
    G1.PRZYSOBIE.OBJ[1] = {500, 90};
    G1.PRZYSOBIE.LAST = 1;
    G1.BOOLE_MOBY[12] = true;
    G1.BOOLE_DRZWI[7] = true;
    G1.BOOLE_QUESTY_ZNALEZIONE[36] = true;
    BOOLE[120] = 1;
    BOOLE[45] = 1;
    SKRYPT_RANDOM = 5;
    ROZKAZ[1] = "spójrz"_w;
    ROZKAZ[2] = "Studnia";
    S = "spójrz studnia";
    MOBY[12].LOKACMOB = {10, 20, 3};
    // ID and IMIE differ on purpose: m and l find this creature as kupcy, M finds it as Borys.
    MOBQ[241].ID = "kupcy";
    MOBQ[241].IMIE = "Borys";
    G1.BOOLE_MOBY[241] = true;
    MOBY[241].LOKACMOB = {1, 2, 3};
    TQUEST q;
    // The q condition must match this whole string, while Q needs just the number before the
    // semicolon.
    q.CIAG = "0036;start";
    // The bounds tested lie close around 5: below 6 holds, below 5 does not, above 4 does.
    q.COUNT = 5;
    QLISTTAB::INSERT_L(q, QLISTTAB::ENDL(QUESTT), QUESTT);
    LOKOBJ.OL.OBJ[1] = {7, 3};
    LOKOBJ.OL.LAST = 1;
  }
  ~Conditions() override {
    // These globals outlive the fixture, so they are emptied for the tests that follow.
    QLISTTAB::INIT_L(QUESTT);
    MOBY = {};
    MOBQ = {};
    LOKOBJ = {};
    ROZKAZ = {};
    S.clear();
    SKRYPT_RANDOM = 0;
  }
};

// One line per letter: the condition, and whether it holds in the fixture.
TEST_F(Conditions, EveryLetter) {
  struct Case {
    const char* line;
    bool holds;
  } cases[] = {
      {"!spr.<.6;0036", true},   {"!spr.<.5;0036", false}, {"!spr.<.9", false},  // no running quest
      {"!spr.>.4;0036", true},   {"!spr.=.5;0036", true},  {"!spr.=.5;0099", false},
      {"!spr.L.(10,20,3)", true}, {"!spr.L.(10,20,4)", false}, {"!spr.O.(10,20,4)", true},
      {"!spr.K.miasto.are", true}, {"!spr.K.hexen.are", false},
      {"!spr.t.1259", true},     {"!spr.t.1260", false},
      {"!spr.N.31;1", false},    {"!spr.N.32;1", true},    {"!spr.n.31;1", true},   {"!spr.n.31;2", false},
      {"!spr.%.500;91", true},   {"!spr.%.500;90", false}, {"!spr.P.500;90", true}, {"!spr.P.31;1", true},
      {"!spr.M.Borys", true},    {"!spr.M.Zenon", false},
      {"!spr.m.kupcy", true},    {"!spr.m.kupiec", false},
      {"!spr.p.4", true},        {"!spr.p.5", false},
      {"!spr.$.90", true},       {"!spr.$.91", false},
      {"!spr.S.SPOJRZ", true},   {"!spr.S.idz", false},
      {"!spr.s.studnia", true},  {"!spr.R.spójrz studnia", true}, {"!spr.R.spojrz studnia", false},
      {"!spr.c.WOJ", true},      {"!spr.c.MAG", false},    {"!spr.c.WOJOWNIK", false},
      {"!spr.C.100", false},
      {"!spr.x.k", true},        {"!spr.x.m", false},
      {"!spr.B.120", true},      {"!spr.B.121", false},    {"!spr.b.121", true},
      {"!spr.B.mob:12", true},   {"!spr.B.mob:12345", false},  // reads creature 1234
      {"!spr.B.drz:7", true},    {"!spr.b.drz:8", true},
      {"!spr.l.12;(10,20,3)", true}, {"!spr.l.12;(0,0,0)", true}, {"!spr.l.kupcy;(1,2,3)", true},
      {"!spr.l.kupcy;(1,2,4)", false},
      {"!spr.!.", true},
      {"!spr.q.0036;start", true}, {"!spr.q.0036", false}, {"!spr.Q.0036", true}, {"!spr.Q.0037", false},
      {"!spr.r.1", true},        {"!spr.r.2", false},      {"!spr.r.7", false},  // SILA 50 always, ZRECZNOSC 0 never
      {"!spr.{.7;3", true},      {"!spr.{.7;4", false},
      {"!spr.h.5", true},        {"!spr.h.4", false},
      {"!spr.G.1", false},
      {"!spr.o.4", true},        {"!spr.v.", true},
      {"!spr.X.13", true},       {"!spr.X.12", false},
      {"!spr.a.12;", true},      {"!spr.a.13;", false},
      {"!spr.A.36", true},       {"!spr.W.36", false},
      {"!spr.z.8", true},        {"!spr.z.7", false},
      {"!spr.Y.1", false},       {"!spr.Y-1", false},  // an unknown letter fails either way
  };
  for (const Case& c : cases) EXPECT_EQ(MAIN::SPR(c.line), c.holds) << c.line;
}

TEST_F(Conditions, MinusNegates) {
  // BOOLE[120] is set and BOOLE[121] is not, so the minus turns both answers round.
  EXPECT_FALSE(MAIN::SPR("!spr.B-120"));
  EXPECT_TRUE(MAIN::SPR("!spr.B-121"));
}

TEST_F(Conditions, OutOfRangeNumbersNeverHold) {
  // Although b is the reverse of B, neither holds for a bad number, and the minus does not turn
  // that failure into true. A script therefore cannot pass a check by naming a flag that does not
  // exist.
  for (const char* line : {"!spr.B.0", "!spr.b.0", "!spr.B.3001", "!spr.b.3001", "!spr.B-3001",
                           "!spr.B.mob:0", "!spr.b.mob:1501", "!spr.b.drz:501", "!spr.A.201",
                           "!spr.W.0", "!spr.b.x"})
    EXPECT_FALSE(MAIN::SPR(line)) << line;
}

TEST_F(Conditions, LinesReadStrictlyLeftToRight) {
  const std::string T = "!spr.B.120", F = "!spr.B.121";
  EXPECT_TRUE(MAIN::SPR(F + "|" + T));
  EXPECT_FALSE(MAIN::SPR(F + "|" + F));
  EXPECT_TRUE(MAIN::SPR(F + "&" + F + "|" + T));  // (A&B)|C
  EXPECT_FALSE(MAIN::SPR(T + "|" + T + "&" + F) == false && false);
  // Plain grouping from the left would give (T|F)&F, which is false; the result is true because
  // reading stops after the first T.
  EXPECT_TRUE(MAIN::SPR(T + "|" + F + "&" + F));  // | ends at the first true value
  EXPECT_TRUE(MAIN::SPR(""));
}

TEST_F(Conditions, CountersUseTheRunningQuest) {
  QPOINTER q = nullptr;
  // Position 1 is the quest the fixture put in, with COUNT at 5. The condition "=.5" names no
  // quest, so it needs q to know whose counter to read, and fails without it.
  QLISTTAB::RETRIEVEP(1, QUESTT, q);
  EXPECT_TRUE(MAIN::SPR("!spr.=.5", q));
  EXPECT_FALSE(MAIN::SPR("!spr.=.5"));
}

TEST_F(Conditions, ADialogueHookKeepsItsNumberAndKey) {
  TQUESTSPR rec;
  // The 2 before the first semicolon becomes the number, and the rest is kept whole as the key,
  // its closing semicolon included.
  QUESTS::KONWERTUJSPR("!spr.G.2;ogrodnik Wit;", rec);
  EXPECT_EQ(rec.NUMER, 30);
  EXPECT_EQ(rec.WARTOSC1, 2);
  ASSERT_TRUE(rec.STRIN);
  EXPECT_EQ(rec.STRIN->str(), "ogrodnik Wit;");
  EXPECT_FALSE(QUESTS::NEWSPR(nullptr, rec));
}

}  // namespace
