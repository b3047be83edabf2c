// The best-equipment searches over the catalogue copy, the two routines that
// put real items on a character, and the search tool on the demo world.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "state/player.h"
#include "state/shops.h"
#include "support/run_tool.h"
#include "tools/best_equipment.h"
#include "tools/dev_fixture.h"

namespace {

using devtest::item;

// The switches stand in the order SKLEP_OK, MOBY_OK, GOOD_OK, BAD_OK, ALL_OK. With ALL_OK off an
// item counts only if OBJ_SKLEPY or OBJ_MOBY has an entry for it, so a test that fills neither
// finds nothing with this set.
constexpr TESTY::Switches kShopsAndCreatures{true, true, true, true, false};
constexpr TESTY::Switches kEverything{false, false, true, true, true};

class BestEquipment : public devtest::Tables {
 protected:
  // Drops the text printed while loading, so that a later output() holds only what the search
  // printed. A test with higher item numbers passes a larger count, as 500 for item 409.
  void load(const std::vector<TOBJ>& items, std::size_t count = 60) {
    catalogue(items, count);
    TESTY::LOADOBJE();
    output();
  }
  // OBJ is counted from 1 and LAST is the number of entries in use, so LAST 0 gives an empty
  // vector. The order is kept, and the comparisons below depend on it.
  static std::vector<std::pair<Word, LongInt>> entries(const TOBJLIST& l) {
    std::vector<std::pair<Word, LongInt>> v;
    for (int e = 1; e <= l.LAST; ++e) v.emplace_back(l.OBJ[e].NUMER, l.OBJ[e].ILOSC);
    return v;
  }
  // gtest builds a new fixture for each test, so nothing worn here reaches the next one; within a
  // test it stays until the test clears it.
  TGRACZ GT;
};

TEST_F(BestEquipment, ArmourPerSlot) {
  load({
      item(2, "hełm", 4, 12, 0, {{3, 5}}),
      item(3, "hełm", 4, 12, 0, {{3, 5}}),       // the same value: the lower number stays
      item(4, "hełm", 4, 12, 9, {{8, 5}}),       // above the level limit
      item(5, "miecz", 11, 1, 0, {{50, 5}}),     // slot 1 never counts
      item(6, "topór", 13, 23, 0, {{50, 5}}),    // nor slot 23
      item(7, "buty", 4, 11, 0, {{1, 5}, {2, 5}}),  // the last pair of the code counts
      item(8, "pierścień", 9, 26, 0, {{9, 5}}),  // a slot past 25
  });
  // Slot 12 gives 3 and slot 11 gives 2, together 5. The 9 of item 8 would show in this total if
  // slot 26 were counted.
  TESTY::POZIOM_WYBR = 5;
  EXPECT_EQ(TESTY::GET_BEST_AC(GT, kEverything), 5);
  // M is the best value found for the slot, NUMER the item that gave it.
  EXPECT_EQ(TESTY::ILTAB[12].M, 3);
  EXPECT_EQ(TESTY::ILTAB[12].NUMER, 2);
  EXPECT_EQ(TESTY::ILTAB[11].NUMER, 7);
  EXPECT_EQ(TESTY::ILTAB[1].M, 0);
  EXPECT_EQ(TESTY::ILTAB[23].M, 0);
  // The limit includes its own level: at 9 the helmet of level 9 replaces item 2, and the total
  // becomes 8 + 2 = 10.
  TESTY::POZIOM_WYBR = 9;
  EXPECT_EQ(TESTY::GET_BEST_AC(GT, kEverything), 10);
  EXPECT_EQ(TESTY::ILTAB[12].NUMER, 4);
}

TEST_F(BestEquipment, TheTotalIsCutTo16Bits) {
  // Three different slots, so that the values add up instead of competing; 70000 - 65536 leaves
  // 4464.
  load({item(2, "a", 4, 12, 0, {{30000, 5}}), item(3, "b", 4, 13, 0, {{30000, 5}}),
        item(4, "c", 4, 14, 0, {{10000, 5}})});
  EXPECT_EQ(TESTY::GET_BEST_AC(GT, kEverything), 4464);  // 70000
}

TEST_F(BestEquipment, TheTableIsFilledAfreshOnEveryCall) {
  load({item(2, "hełm", 4, 12, 0, {{3, 5}})});
  EXPECT_EQ(TESTY::GET_BEST_AC(GT, kEverything), 3);
  // Nothing is available now: an old best value must not stay behind.
  EXPECT_EQ(TESTY::GET_BEST_AC(GT, kShopsAndCreatures), 0);
  EXPECT_EQ(TESTY::ILTAB[12].NUMER, 0);
}

TEST_F(BestEquipment, WhatIsAvailable) {
  load({
      item(2, "hełm sklepowy", 4, 12, 0, {{2, 5}}),
      item(3, "hełm z bestii", 4, 12, 0, {{3, 5}}),
      item(4, "hełm niczyj", 4, 12, 0, {{9, 5}}),
      item(5, "hełm świętego", 4, 12, 0, {{4, 5}, {1, 22}}),
      item(6, "hełm złego", 4, 12, 0, {{5, 5}, {1, 23}}),
      item(7, "hełm zwykły", 4, 12, 0, {{6, 5}, {-1, 22}}),  // only a positive value restricts
  });
  // Both tables are indexed by item number, and a nonzero entry marks a source. Items 4 and 7 get
  // none here, so only ALL_OK can bring them in.
  TESTY::OBJ_SKLEPY[2] = 1;
  TESTY::OBJ_MOBY[3] = 40;
  TESTY::OBJ_SKLEPY[5] = 1;
  TESTY::OBJ_MOBY[6] = 41;
  struct Case {
    TESTY::Switches s;
    LongInt best;
  };
  // Shops and creatures with GOOD_OK admit items 2, 3 and 5, so the best is 4; with BAD_OK instead
  // they admit 2, 3 and 6, so it is 5.
  const Case cases[] = {
      {{true, false, false, false, false}, 2},
      {{false, true, false, false, false}, 3},
      {{true, true, true, false, false}, 4},
      {{true, true, false, true, false}, 5},
      {{true, true, true, true, false}, 5},
      {{false, false, false, false, true}, 9},
      {{false, false, false, false, false}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string() + "shops " + (c.s.SKLEP_OK ? "1" : "0") + " creatures " +
                 (c.s.MOBY_OK ? "1" : "0") + " good " + (c.s.GOOD_OK ? "1" : "0") + " bad " +
                 (c.s.BAD_OK ? "1" : "0") + " all " + (c.s.ALL_OK ? "1" : "0"));
    EXPECT_EQ(TESTY::GET_BEST_AC(GT, c.s), c.best);
  }
  // Item 7 now has a source, and its 6 counts with GOOD_OK off because its pair of code 22 holds
  // -1.
  TESTY::OBJ_SKLEPY[7] = 1;
  EXPECT_EQ(TESTY::GET_BEST_AC(GT, {true, false, false, false, false}), 6);
}

TEST_F(BestEquipment, Damage) {
  load({
      item(2, "sztylet", 12, 1, 0, {{3, 4}}),
      item(3, "sztylet", 12, 1, 0, {{3, 4}}),
      item(4, "sztylet", 12, 1, 7, {{9, 4}}),
      item(5, "miecz", 11, 1, 0, {{8, 4}}),
  });
  // Item 4 needs level 7 and item 5 is of type 11, which leaves two equal daggers; the message
  // must name the lower number.
  TESTY::POZIOM_WYBR = 6;
  EXPECT_EQ(TESTY::GET_BEST_DAM(GT, kEverything, 12), 3);
  EXPECT_EQ(output(), " ==GBQ:wybrano przedmiot 2\n");
  // A type without weapons is no error: the value is 0, and the message is still printed, with
  // item 0.
  EXPECT_EQ(TESTY::GET_BEST_DAM(GT, kEverything, 13), 0);
  EXPECT_EQ(output(), " ==GBQ:wybrano przedmiot 0\n");
}

TEST_F(BestEquipment, StartingItemsAndBestValues) {
  load({item(1, "miecz", 11, 1, 0, {{6, 4}}), item(16, "nóż", 12, 1, 0), item(41, "kostur", 33, 23, 0),
        item(409, "pas", 4, 15, 60, {{2, 5}})},
       500);
  struct Case {
    Byte profession, level;
    std::vector<std::pair<Word, LongInt>> worn, carried;
  };
  const Case cases[] = {
      {7, 66, {{1, 1}, {409, 1}}, {}},
      {7, 65, {{1, 1}}, {}},
      {4, 10, {{41, 1}}, {}},
      {9, 10, {{16, 1}}, {{16, 8}}},
      {1, 10, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.profession) + " " + std::to_string(c.level));
    // G1 is shared by the rounds and the items are added to its lists, so it starts empty for each
    // case.
    G1 = TGRACZ{};
    G1.NASOBIE.CZYP = 1;
    G1.PROFESJA = c.profession;
    G1.LEVEL = c.level;
    TESTY::GET_BEST_EQ(G1, kEverything, false, 11);
    EXPECT_EQ(entries(G1.NASOBIE), c.worn);
    EXPECT_EQ(entries(G1.PRZYSOBIE), c.carried);
    EXPECT_EQ(TESTY::POZIOM_WYBR, c.level);
    // The best values do not depend on what is worn: MODDAM is 6 from item 1 even for profession
    // 1, which gets no items, and at level 65 the belt of level 60 gives AC 2 although it is put
    // on only at 66.
    EXPECT_EQ(G1.MODDAM, 6);
    EXPECT_EQ(G1.AC, c.level > 60 ? 2 : 0);
  }
}

class RealItems : public BestEquipment {
 protected:
  // Replaces the shop's list with one piece of each number, in the order given, which matters
  // where equal items compete. Entries start at 1, and LAST must match their count.
  void stock(int shop, std::initializer_list<Word> numbers) {
    int e = 0;
    for (Word n : numbers) SHOP[shop].LIST.OBJ[++e] = TOBJLIST_ENTRY{n, 1};
    SHOP[shop].LIST.LAST = static_cast<Byte>(e);
  }
};

TEST_F(RealItems, TheBestArmourOfTheShopsStrongEnoughToWear) {
  catalogue({
      item(2, "zbroja", 4, 13, 0, {{5, 5}}, 1500),      // 3 x 15 = 45: strength 46 and up
      item(3, "hełm", 4, 12, 0, {{2, 5}}),
      item(4, "hełm", 4, 12, 0, {{2, 5}}),              // the first found stays
      item(5, "tarcza", 4, 1, 0, {{1, 5}}),             // every slot counts, the hands too
      item(6, "hełm", 4, 12, 8, {{7, 5}}),              // above the character's level
      item(7, "buty", 4, 11, 0, {{0, 5}}),              // no armour: nothing
  });
  // Shop 2 comes before shop 5, so helmet 4 is met before helmet 3 and is kept, although its
  // number is higher. The worn list follows the slots instead: 1, 12, then 13.
  stock(2, {6, 4});
  stock(5, {3, 5, 7, 2});
  for (Byte strength : std::initializer_list<Byte>{45, 46}) {
    SCOPED_TRACE(static_cast<int>(strength));
    G1 = TGRACZ{};
    GT = TGRACZ{};
    GT.NASOBIE.CZYP = 1;
    GT.LEVEL = 5;
    GT.SILA = strength;
    G1.LEVEL = 50;  // the character searched for is GT, not the player
    G1.SILA = 0;
    NEWGAD::GET_BEST_EQ(GT);
    std::vector<std::pair<Word, LongInt>> want = {{5, 1}, {4, 1}};
    if (strength == 46) want.emplace_back(2, 1);
    EXPECT_EQ(entries(GT.NASOBIE), want);
    EXPECT_EQ(output(), std::string(25, '.') + "\n");
  }
}

TEST_F(RealItems, TheBestWeaponOfTheCatalogue) {
  catalogue({
      item(2, "miecz", 11, 1, 0, {{4, 4}}),
      item(3, "miecz", 11, 1, 0, {{4, 4}}),
      item(4, "miecz", 11, 1, 6, {{9, 4}}),
      item(5, "topór", 13, 1, 0, {{7, 4}}),
  });
  G1 = TGRACZ{};
  G1.LEVEL = 50;
  GT.LEVEL = 5;
  NEWGAD::GET_BEST_DAM(GT, 11);
  EXPECT_EQ(entries(GT.NASOBIE), (std::vector<std::pair<Word, LongInt>>{{2, 1}}));
  // At level 6 item 4 comes within reach and is added after item 2, which stays in the list: the
  // routine does not take off what is already worn.
  GT.LEVEL = 6;
  NEWGAD::GET_BEST_DAM(GT, 11);
  EXPECT_EQ(entries(GT.NASOBIE), (std::vector<std::pair<Word, LongInt>>{{2, 1}, {4, 1}}));
  NEWGAD::GET_BEST_DAM(GT, 12);  // no weapon of the type: nothing
  EXPECT_EQ(GT.NASOBIE.LAST, 2);
  // The routine reads the catalogue file during the call, so with the file gone it throws instead
  // of answering from the earlier searches.
  std::filesystem::remove(items::CATALOGUE);
  EXPECT_THROW(NEWGAD::GET_BEST_DAM(GT, 11), codec::DamagedData);
}

TEST_F(BestEquipment, TheToolOnTheDemoWorld) {
  demo_world();
  testsupport::ToolRun r = testsupport::run_tool("najlepsze", "7 66");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("Na sobie:\n  1 długi miecz\n  409 pas tytana\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(" ==GBQ:wybrano przedmiot "), std::string::npos) << r.out;
  // The row of 25 dots is what NEWGAD::GET_BEST_EQ prints, so finding it shows that -n chose that
  // search; -s sets the strength.
  r = testsupport::run_tool("najlepsze", "-n -s 60 6 10");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find(std::string(25, '.') + "\nNa sobie:\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("siła: 60"), std::string::npos) << r.out;
  // Among these are a profession of 0, a missing level, a level one past the 255 a Byte holds, and
  // an unknown switch. Each must end with status 2 and the usage line.
  for (const char* args : {"", "0 5", "1", "1 256", "-x 1 5", "1 5 40"}) {
    r = testsupport::run_tool("najlepsze", args);
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_NE(r.out.find("usage: najlepsze"), std::string::npos) << r.out;
  }
}

}  // namespace
