#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/exits.h"
#include "world/coords.h"
#include "world/exits.h"
#include "world_fixture.h"

namespace {

using worldtest::WorldTest;

class WorldExits : public WorldTest {
 protected:
  // The six exits as a string of "1" and "0", e w n s u d.
  std::string exits(LongInt mode, const TLOKWSP& l, bool* found = nullptr) {
    TWYJSCIAB b;
    bool r = KAVPN2::SPRWYJ(mode, l, "t.are", b);
    if (found) *found = r;
    std::string s;
    for (bool x : b) s += x ? '1' : '0';
    return s;
  }
};

constexpr Word P = 1u << 15, M = 1u << 14, H = 1u << 12;

struct PackCase {
  const char* text;
  Byte d;
  LongInt door;
  Word word;
};

TEST(WorldExitWords, PackAndUnpack) {
  const PackCase cases[] = {
      {"1", 1, 0, P | M | H},
      {"0", 1, 0, 0},
      {"+", 1, 0, 0},
      {"d", 6, 0, 0},
      {"1{e:g:f}", 1, 0, M | H},
      {"1{e:m:f}", 1, 0, P | H},
      {"1{e:s:f}", 1, 0, P | M},
      {"1{w:m:f}", 1, 0, P | M | H},  // a marker of another direction
      {"1{w:m:f}{w:s:f}", 2, 0, P},
      {"1", 3, 12, P | M | H | 12},
      {"0", 3, 500, 500},
      {"1", 4, 501, P | M | H},  // refused
      {"1", 4, -3, P | M | H},   // refused
  };
  for (const PackCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(COMMON::SPAKUJTLOKWYJSCIE(c.text, c.d, c.door), c.word);
  }
  Word door = 0;
  bool p = false, m = false, h = false;
  COMMON::ROZPAKUJTLOKWYJSCIE(static_cast<Word>(P | H | 0x2000 | 0x0C00 | 321), door, p, m, h);
  EXPECT_EQ(door, 321);
  EXPECT_TRUE(p);
  EXPECT_FALSE(m);
  EXPECT_TRUE(h);
}

// Exit characters 1, 0, 1, 1, + and 0 with the creatures marker for east.
TEST_F(WorldExits, ModesReadTheirOwnBits) {
  area({"(1,1,0)", "1011+0{e:m:f}", "Pole", "-", ""});
  KAVPN2::LOADLOK();
  EXPECT_EQ(AREA.LAST, 1);
  EXPECT_EQ(AREA.PLIK, "t.are");
  EXPECT_EQ(exits(0, {1, 1, 0}), "101100");
  EXPECT_EQ(exits(7, {1, 1, 0}), "001100");
  EXPECT_EQ(exits(-1, {1, 1, 0}), "101100");
  EXPECT_EQ(exits(-2, {1, 1, 0}), "000000");
}

TEST_F(WorldExits, DoorOnTheNorthExit) {
  area({"(1,1,0)", "111100{n:d}", "Brama", "-", "%;9;e;5;100;7;1", "%;9;n;5;100;12;1", ""});
  KAVPN2::LOADLOK();
  EXPECT_EQ(AREA.LOK[1].WYJSCIA[3], P | M | H | 12);
  EXPECT_EQ(AREA.LOK[1].WYJSCIA[1], P | M | H);  // east has a door line but no marker
  G1.BOOLE_DRZWI[12] = true;
  EXPECT_EQ(exits(0, {1, 1, 0}), "110100");
  EXPECT_EQ(exits(3, {1, 1, 0}), "110100");
  EXPECT_EQ(exits(-1, {1, 1, 0}), "111100");
  G1.BOOLE_DRZWI[12] = false;
  EXPECT_EQ(exits(0, {1, 1, 0}), "111100");
  EXPECT_EQ(exits(3, {1, 1, 0}), "111100");
}

TEST_F(WorldExits, WildDoorNumbersAreRefused) {
  area({"(1,1,0)", "111100{n:d}", "Brama", "-", "%;9;n;5;100;1024;1", ""});
  KAVPN2::LOADLOK();
  EXPECT_EQ(output(), "Blad: numer drzwi spoza 1..500: 1024\n");
  EXPECT_EQ(AREA.LOK[1].WYJSCIA[3], P | M | H);
}

// The line table holds ten "%" lines; door lines are kept first.
TEST_F(WorldExits, DoorLineBeyondTheTenthObjectLine) {
  std::vector<std::string> lines = {"(1,1,0)", "100000{e:d}", "Sala", "-"};
  for (int i = 0; i < 11; ++i) lines.push_back("%;3;dzwignia" + std::to_string(i) + ";" + std::to_string(i));
  lines.push_back("%;9;e;1;2;33;1");
  lines.push_back("");
  area(lines);
  KAVPN2::LOADLOK();
  EXPECT_EQ(AREA.LOK[1].WYJSCIA[1], P | M | H | 33);
}

// The exit reader takes the first block one of whose condition lines holds
// (the description needs all of them); a failing block is passed over.
TEST_F(WorldExits, ConditionalSquares) {
  area({"(3,3,0)", "!nie", "100000", "A", "", "(3,3,0)", "010000", "B", "", "(4,3,0)", "!tak", "!nie",
        "001000", "C", "", "(4,3,0)", "000100", "D", ""});
  KAVPN2::LOADLOK();
  EXPECT_EQ(AREA.LAST, 4);
  EXPECT_TRUE(AREA.LOK[1].CZYQ);
  EXPECT_FALSE(AREA.LOK[2].CZYQ);
  EXPECT_EQ(exits(0, {3, 3, 0}), "010000");
  EXPECT_EQ(exits(0, {4, 3, 0}), "001000");
  // The condition after the one that held is not evaluated.
  EXPECT_EQ(evaluated, (std::vector<std::string>{"!nie", "!tak"}));
}

TEST_F(WorldExits, ConditionalSquareWithoutABlock) {
  area({"(3,3,0)", "!nie", "100000", "A", ""});
  KAVPN2::LOADLOK();
  platform::keys::script("xy");
  bool found = true;
  EXPECT_EQ(exits(0, {3, 3, 0}, &found), "000000");
  EXPECT_FALSE(found);
  EXPECT_EQ(output(), "(SPW) brak wyjść w lokacji w t.are\nSprawdzana lokacja: (3,3,0)\n");
  EXPECT_EQ(platform::keys::readkey(), 'y');  // one key press was awaited
}

TEST_F(WorldExits, SquareNotInTheCache) {
  area({"(1,1,0)", "111111", "A", ""});
  bool found = true;
  EXPECT_EQ(exits(0, {2, 2, 2}, &found), "000000");
  EXPECT_FALSE(found);
  EXPECT_EQ(exits(0, {1, 1, 0}, &found), "111111");
  EXPECT_TRUE(found);
}

// An emptied area name makes the next question rebuild the cache; so does a
// question about another area file.
TEST_F(WorldExits, CacheFollowsTheAreaFile) {
  area({"(1,1,0)", "100000", "A", ""});
  area({"(1,1,0)", "010000", "A", ""}, "u.are");
  KAVPN2::LOADLOK();
  TWYJSCIAB b;
  ASSERT_TRUE(KAVPN2::SPRWYJ(0, {1, 1, 0}, "u.are", b));
  EXPECT_TRUE(b[2]);
  EXPECT_EQ(AREA.PLIK, "u.are");
  AREA.PLIK.clear();
  EXPECT_EQ(exits(0, {1, 1, 0}), "100000");
}

// Only the first of several entries of one key is used.
TEST_F(WorldExits, FirstEntryOfAKeyWins) {
  area({"(1,1,0)", "100000", "A", "", "(1,1,0)", "010000", "B", ""});
  KAVPN2::LOADLOK();
  EXPECT_EQ(AREA.LAST, 2);
  EXPECT_EQ(exits(0, {1, 1, 0}), "100000");
}

TEST_F(WorldExits, CacheHoldsAtMost1200Squares) {
  std::vector<std::string> lines;
  for (int i = 1; i <= 1201; ++i) {
    lines.push_back("(" + std::to_string(i) + ",1,0)");
    lines.push_back("110000");
    lines.push_back("Pole");
    lines.push_back("");
  }
  area(lines);
  KAVPN2::LOADLOK();
  // The first 1200 blocks keep their exits; the overflow is reported once
  // for the whole file.
  EXPECT_EQ(AREA.LAST, 1200);
  EXPECT_EQ(output(), "Blad: (LL) za duzo lokacji w area/t.are (ponad 1200)\n");
  EXPECT_EQ(exits(0, {1, 1, 0}), "110000");
  EXPECT_EQ(exits(0, {1200, 1, 0}), "110000");
  bool found = true;
  EXPECT_EQ(exits(0, {1201, 1, 0}, &found), "000000");
  EXPECT_FALSE(found);
  EXPECT_EQ(output(), "");
  lines.resize(lines.size() - 4);
  area(lines);
  KAVPN2::LOADLOK();
  EXPECT_EQ(AREA.LAST, 1200);
  EXPECT_EQ(exits(0, {1200, 1, 0}), "110000");
  EXPECT_EQ(output(), "");
}

struct VisCase {
  Word czas;
  bool fire, sky, bright;
  Byte level;
  LongInt light;
  bool spell;
  Word vis;
  bool day;
};

TEST_F(WorldExits, Visibility) {
  const VisCase cases[] = {
      {1080, false, true, false, 1, 0, false, 1, true},
      {3600, false, true, false, 1, 0, false, 1, true},
      {1079, false, true, false, 1, 0, false, 3, false},
      {3601, false, true, false, 1, 0, false, 3, false},
      {2000, false, false, false, 1, 0, false, 3, true},  // day under a roof
      {100, true, false, false, 1, 0, false, 1, false},   // fire
      {100, false, false, false, 2, 0, false, 2, false},
      {100, false, false, false, 3, 0, false, 1, false},
      {100, false, false, false, 0, 0, false, 3, false},
      {100, false, false, false, 1, 1, false, 2, false},  // a torch
      {100, false, false, false, 2, 1, false, 2, false},  // a torch helps at level 1 only
      {100, false, false, false, 1, 0, true, 2, false},   // the light spell
      {100, false, false, true, 1, 0, false, 1, false},   // bright square
  };
  for (const VisCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.czas << " level " << int(c.level));
    G1.CZAS = c.czas;
    BOOLE[17] = c.fire;
    BOOLE[7] = c.sky;
    BOOLE[8] = c.bright;
    *POZIOM_SWIATLA = c.level;
    G1.LIGHT = c.light;
    G1.CZARKI[1].NUMER = c.spell ? 154 : 0;
    EXPECT_EQ(KAVPN2::SPRWID(), c.vis);
    EXPECT_EQ(CZYDZIEN, c.day);
    EXPECT_EQ(SWIATLO, c.vis == 1 && (c.fire || (c.day && c.sky)));
  }
  EXPECT_EQ(POZIOM_SWIATLA, &BOOLE[6]);
}

struct CoordCase {
  const char* text;
  TLOKWSP l;
};

TEST(WorldCoords, TextForm) {
  EXPECT_EQ(COMMON::KONWTLOKWSPTOSTR({279, 358, 13}), "(279,358,13)");
  const CoordCase cases[] = {
      {"(279,358,13)", {279, 358, 13}},
      {"(0,0,0)", {0, 0, 0}},
      {"(-1,2,3)", {65535, 2, 3}},
      {"(a,2,b)", {0, 2, 0}},
      {"x1,2,3)", {1, 2, 3}},
      {"(5)", {0, 0, 5}},
      {"(1,2)", {1, 0, 2}},
      {"(1,2,3", {1, 2, 0}},
      {"", {0, 0, 0}},
  };
  for (const CoordCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(COMMON::KONWSTRTOTLOKWSP(c.text), c.l);
  }
  EXPECT_TRUE(COMMON::CZYLOKROWNE(1, 2, 3, {1, 2, 3}));
  EXPECT_FALSE(COMMON::CZYLOKROWNE(1, 2, 4, {1, 2, 3}));
}

}  // namespace
