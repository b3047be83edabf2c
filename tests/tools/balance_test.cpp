// The balance-test harness: the advance of a test character, the best gear
// with the simulated values, the combat key by profession and level; and the
// balance tool on the demo world.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/clock.h"
#include "state/player.h"
#include "support/run_tool.h"
#include "tools/balance.h"
#include "tools/dev_fixture.h"

namespace {

using devtest::item;

// Checks WALKAU's gear search, advance and combat-key routines on characters built by hand, then
// the balans tool on the demo world. SetUp writes a small catalogue, has TESTY::LOADOBJE read it
// and drops the text printed so far, so a test starts with empty output. The tests hand a
// character to a routine, which writes its results into that character, and compare those fields
// and the text taken from output(). The loaded catalogue, the availability tables and G1 are
// shared state, so loading has to come before a search.
class Balance : public devtest::Tables {
 protected:
  void SetUp() override {
    Tables::SetUp();
    platform::clock::set_virtual(true);
    // After the number and name come type, slot and level, then pairs of value and code; code 4
    // counts as damage and code 5 as armour.
    catalogue({item(1, "miecz", 11, 1, 0, {{6, 4}}), item(16, "nóż", 12, 1, 0), item(41, "kostur", 33, 23, 0),
               item(12, "sztylet", 12, 1, 0, {{2, 4}}), item(13, "hełm", 4, 12, 0, {{3, 5}})},
              500);
    TESTY::LOADOBJE();
    output();
  }
  static TGRACZ character(Byte profession, Byte level) {
    TGRACZ t{};
    t.PROFESJA = profession;
    t.LEVEL = level;
    t.NASOBIE.CZYP = 1;
    t.SILA = t.KONDYCJA = t.INTELIGENCJA = t.ZRECZNOSC = t.MADROSC = 10;
    return t;
  }
};

TEST_F(Balance, SimulatedGear) {
  struct Case {
    Byte profession, level;
    LongInt moddam, ac;
  };
  const Case cases[] = {
      {1, 10, 9, 21}, {6, 10, 12, 28}, {8, 10, 9, 25}, {1, 5, 4, 10}, {1, 15, 14, 32},
      {3, 10, 10, 21}, {7, 10, 10, 28}, {9, 10, 9, 21}, {5, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.profession) + " " + std::to_string(c.level));
    TGRACZ t = character(c.profession, c.level);
    // With true the figures do not come from the catalogue: the dagger is worth 2 and the helmet
    // 3, yet profession 1 at level 10 gets 9 and 21.
    WALKAU::GETBESTEQ(t, true);
    EXPECT_EQ(t.MODDAM, c.moddam);
    EXPECT_EQ(t.AC, c.ac);
    const std::string out = output();
    // The comparison runs from the bracket to the end, so text printed after it fails the test. If
    // the bracket is missing, substr throws on npos, which fails it too.
    EXPECT_EQ(out.substr(out.find(" [dam")),
              " [dam: " + std::to_string(c.moddam) + "  ac: " + std::to_string(c.ac) + "]\n");
  }
}

TEST_F(Balance, TheBestGearOfTheProfessionsWeapon) {
  // A nonzero mark makes an item available. Sword 1 is worth 6 but has no mark and is of another
  // type, so the dagger's 2 is the expected damage.
  TESTY::OBJ_SKLEPY[12] = 1;  // the dagger in a shop, the helmet on a creature
  TESTY::OBJ_MOBY[13] = 5;
  TGRACZ t = character(1, 10);
  WALKAU::GETBESTEQ(t, false);
  EXPECT_EQ(output(), "Getbesteq: ==GBQ:wybrano przedmiot 12\n [dam: 2  ac: 3]\n");
  // A profession outside 1..9 has no weapon and is not searched for.
  t = character(0, 10);
  WALKAU::GETBESTEQ(t, true);
  EXPECT_EQ(output(), "Getbesteq: [dam: 0  ac: 0]\n");
}

TEST_F(Balance, Advancing) {
  struct Case {
    Byte profession, levels;
    int sila, kondycja, inteligencja, zrecznosc;  // what the levels and the bonus add
  };
  // In the last row LEVEL still reaches 70, but the attributes stop growing at 59: the multiples
  // of five from 5 to 55 are eleven, hence dexterity 11.
  const Case cases[] = {
      {1, 6, 1, 1, 3, 1},  // level 6 (6 mod 5 = 1) raises intelligence
      {1, 10, 2, 2, 4, 2}, // level 10 dexterity
      {7, 10, 2, 2, 0, 1}, // the bonus alone
      {4, 1, 0, 2, 3, 1},
      {9, 2, 2, 2, 0, 3},
      {3, 5, 2, 1, 0, 2},
      {6, 4, 2, 2, 0, 0},
      {8, 3, 2, 0, 0, 1},
      {1, 70, 12, 12, 24, 11},  // the first 59 levels only
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.profession) + " " + std::to_string(c.levels));
    // G1 is rebuilt for each row because the gains add to what is there. Starting from level 0
    // makes the final level equal to the number of levels asked for.
    G1 = character(c.profession, 0);
    G1.HPS = 20;
    G1.MANAS = 15;
    G1.MVS = 30;
    WALKAU::TEST_ADVANCE(G1, c.levels);
    EXPECT_EQ(G1.LEVEL, c.levels);
    EXPECT_EQ(G1.SILA, 10 + c.sila);
    EXPECT_EQ(G1.KONDYCJA, 10 + c.kondycja);
    EXPECT_EQ(G1.INTELIGENCJA, 10 + c.inteligencja);
    EXPECT_EQ(G1.ZRECZNOSC, 10 + c.zrecznosc);
    EXPECT_EQ(G1.HP, G1.HPS);
    EXPECT_EQ(G1.MANA, G1.MANAS);
    EXPECT_EQ(G1.MV, G1.MVS);
    EXPECT_GT(G1.HPS, 20);
    for (const TUMI& u : G1.UMI) EXPECT_EQ(u.PROC, 70);
    const std::string out = output();
    EXPECT_NE(out.find("Zdobywasz " + std::to_string(c.levels) + " poziom!"), std::string::npos) << out;
    EXPECT_NE(out.find("Getbesteq:"), std::string::npos);
  }
}

TEST_F(Balance, TheCombatKey) {
  struct Case {
    Byte profession, level;
    bool hurt;
    char key;
  };
  const Case cases[] = {
      {1, 85, false, WALKAU::NO_KEY}, {1, 90, false, 's'}, {1, 0, false, 'd'},   {1, 121, false, WALKAU::NO_KEY},
      {2, 50, false, 'b'},            {2, 50, true, 'e'},   {2, 10, true, 'q'},  {2, 10, false, WALKAU::NO_KEY},
      {2, 44, true, 'q'},             {2, 111, true, WALKAU::NO_KEY},            {3, 17, false, WALKAU::NO_KEY},
      {4, 99, false, 's'},            {4, 100, false, WALKAU::NO_KEY},           {5, 81, false, 'u'},
      {6, 19, false, WALKAU::NO_KEY}, {6, 29, false, 'r'},  {7, 2, false, WALKAU::NO_KEY}, {7, 65, false, 'u'},
      {8, 49, false, 'r'},            {9, 0, false, WALKAU::NO_KEY}, {9, 44, false, 'p'}, {0, 10, false, WALKAU::NO_KEY},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.profession) + " " + std::to_string(c.level) + (c.hurt ? " hurt" : ""));
    TGRACZ t = character(c.profession, c.level);
    t.HPS = 100;
    // 29 of 100 hit points counts as hurt and 40 does not, so the limit lies between them.
    // Profession 2 at level 50 shows the difference: e when hurt, b otherwise.
    t.HP = c.hurt ? 29 : 40;
    EXPECT_EQ(WALKAU::GETKLAWWALKA(t), c.key);
  }
  // The bindings; profession 7 binds "s" and never presses it.
  TGRACZ t = character(1, 1);
  // Called for its side effect of writing the keys into UMI; the returned key is ignored.
  WALKAU::GETKLAWWALKA(t);
  EXPECT_EQ(std::string({t.UMI[3].KEY, t.UMI[16].KEY, t.UMI[21].KEY, t.UMI[37].KEY}), "dols");
  t = character(7, 0);
  // The counter is an int because a Byte would wrap from 255 to 0 and the loop would not end.
  for (int level = 0; level <= 255; ++level) {
    t.LEVEL = static_cast<Byte>(level);
    EXPECT_NE(WALKAU::GETKLAWWALKA(t), 's') << level;
  }
  EXPECT_EQ(t.UMI[12].KEY, 's');
}

TEST_F(Balance, TheToolOnTheDemoWorld) {
  demo_world();
  testsupport::ToolRun r = testsupport::run_tool("balans", "1 10");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("Zdobywasz 10 poziom!"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Profesja 1, rasa 1, poziom 10\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Klawisz walki: d\n"), std::string::npos) << r.out;
  // -q silences the search text and -s, which takes no value, selects the simulated gear, so 1 10
  // must show the 9 and 21 of SimulatedGear.
  r = testsupport::run_tool("balans", "-q -s 1 10");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(r.out.find("Getbesteq"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Obrażenia 9, pancerz 21\n"), std::string::npos) << r.out;
  // Health 20 counts as hurt, so the key is the q that TheCombatKey expects for profession 2 at
  // level 10.
  r = testsupport::run_tool("balans", "-q -s -h 20 2 10");
  EXPECT_NE(r.out.find("Klawisz walki: q\n"), std::string::npos) << r.out;
  r = testsupport::run_tool("balans", "-q -s 1 85");
  EXPECT_NE(r.out.find("Klawisz walki: brak\n"), std::string::npos) << r.out;
  // In turn: no arguments, no level, a profession above 9, a level too big for a Byte, health
  // above 100 and an unknown switch.
  for (const char* args : {"", "1", "10 1", "1 256", "-h 101 1 1", "-x 1 1"}) {
    r = testsupport::run_tool("balans", args);
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_NE(r.out.find("usage: balans"), std::string::npos) << r.out;
  }
}

}  // namespace
