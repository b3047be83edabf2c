// The upgrades of saves of versions 59..75: every step on its own with the
// change it makes, and whole saves written by the writer, stamped with each
// old version and loaded, with the messages of the steps they pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "character/modifiers.h"
#include "codec/cp1250.h"
#include "creatures/questslots.h"
#include "platform/files.h"
#include "saves/save_fixture.h"
#include "saves/upgrade.h"
#include "state/doors.h"
#include "text/scrambler.h"

namespace {

using savetest::SaveGame;
using savetest::squeezed;

// The squares the re-declared creatures of the record files stand on.
TLOKWSP declared(Word n) { return TLOKWSP{n, 500, 7}; }
// Numbers whose record in the test's mobydekl.dat is filled in. The three ranges are the ones step
// 63 declares anew, and 1108 is there for step 66. Any other number gets a blank TMOBIK.
bool redeclared(Word n) {
  return (n >= 280 && n <= 299) || (n >= 641 && n <= 670) || (n >= 700 && n <= 729) || n == 1108;
}

// Builds a container holding one piece of one item. The name is stored encoded, as the steps
// compare and write it, and the object list counts from 1, so OBJ[1], LAST and SUMA have to be set
// together.
TPOJEMNIK container(const char* name, TLOKWSP at, Word item) {
  TPOJEMNIK c;
  c.NAZWA = COMMON::ZAKOD(true, name);
  c.WSP = at;
  c.OL.OBJ[1] = {item, 1};
  c.OL.LAST = 1;
  c.OL.SUMA = 1;
  return c;
}

// Fixture for the step tests. The constructor writes small data files and fills the state with
// marker values that differ from what the steps write, so a changed value can be told from an
// untouched one.
class Upgrade : public SaveGame {
 protected:
  Upgrade() {
    // The record files the steps read.
    std::vector<Byte> init, dekl;
    // Both creature files get 1500 records in ascending order of number, with blanks where nothing
    // is declared, so record n describes creature n in each.
    for (Word n = 1; n <= 1500; ++n) {
      TSMOB s;
      s.NUMER = n;
      codec::encode(init, s);
      codec::encode(dekl, redeclared(n) ? TMOBIK{0, 20, 3, declared(n)} : TMOBIK{});
    }
    dir.write("dat/mobyinit.dat", init);
    dir.write("dat/mobydekl.dat", dekl);
    TSMOBQ girl;
    girl.NAZWA = COMMON::ZAKOD(true, "dziewczynka");
    girl.TTSMOB.RASA = 1;
    dir.write("dat/mobyqdek.dat", codec::encode(girl));
    std::vector<Byte> shops;
    // The templates carry 2001..2060 while the shops in memory carry 1001..1100, so the number in
    // MOBIK tells whether a shop came from the file or from the save.
    for (int i = 1; i <= 60; ++i) {
      TSHOP s;
      s.MOBIK = static_cast<Word>(2000 + i);
      codec::encode(shops, s);
    }
    dir.write("dat/shopinit.dat", shops);
    std::vector<Byte> lokobj;
    // The same list serves as the file's content here and as the expected result in the test of
    // step 72, so the two cannot drift apart.
    for (const TPOJEMNIK& c : new_game_containers()) codec::encode(lokobj, c);
    dir.write("dat/lokobj.dat", lokobj);
    dir.write("dat/tkm.dat", std::string());
    platform::files::forget_held();

    for (int i = 1; i <= 100; ++i) SHOP[i].MOBIK = static_cast<Word>(1000 + i);
    // The player stands away from every square that declared() gives, because a creature whose
    // declared square is the player's is not declared again. Three lives differ from the eight
    // that step 71 gives.
    G1.LOKAC = TLOKWSP{1, 1, 1};
    G1.ILOSC_ZYC = 3;
  }
  ~Upgrade() override { platform::files::forget_held(); }

  // Order matters here: the test of step 72 expects these two back in reverse.
  static std::vector<TPOJEMNIK> new_game_containers() {
    return {container("beczka", TLOKWSP{280, 337, 13}, 1001), container("skrzynia", TLOKWSP{279, 337, 12}, 1002)};
  }

  // A quest creature in its slot, alive, on a square.
  static void creature(Word slot, const char* id, const char* name, TLOKWSP at, LongInt level = 3) {
    // The id and name go in unencoded, and the slot number is used for the MOBQ entry, its
    // INF.NUMER, the MOBY entry and the alive flag, which have to agree. The default level 3
    // differs from the 11 that step 59 gives the girl.
    MOBQ[slot].ID = id;
    MOBQ[slot].IMIE = name;
    MOBQ[slot].INF.NUMER = slot;
    MOBY[slot] = TMOBIK{0, level, 0, at};
    G1.BOOLE_MOBY[slot] = true;
  }
  // Appends at the end of the list, so ELEMENT[1] is the quest a test added first. CZYC and
  // KIERLICZ keep their defaults, which the test of the last step relies on being false.
  static void quest(const char* ciag, LongInt count = 0) {
    TQUEST q;
    q.CIAG = ciag;
    q.COUNT = count;
    QLISTTAB::INSERT_L(q, QLISTTAB::ENDL(QUESTT), QUESTT);
  }
  // Returns the quests in list order, so comparing the result checks the order as well as the
  // content.
  static std::vector<std::string> quests() {
    std::vector<std::string> v;
    for (Byte p = 1; p <= QUESTT.I_LAST; ++p) v.push_back(QUESTT.ELEMENT[p]->CIAG.str());
    return v;
  }
  // Returned by value, so a list taken before a step stays as it was and can be compared with one
  // taken afterwards.
  static std::vector<TPOJEMNIK> containers() { return now()->containers; }
  static std::vector<TLOKOBJLIST> piles() { return now()->piles; }
  // Looks through all of PARAM, since the tests care that a code is present and not at which
  // position.
  static bool has_code(Word slot, Byte code) {
    for (Byte c : MOBQ[slot].INF.PARAM)
      if (c == code) return true;
    return false;
  }

  // Runs the one step that starts at `from`.
  static void step(Word from) {
    // Looks the step up by its starting version and runs its work alone, without the later steps
    // of the chain, so a test sees the change of one step.
    for (const saves::UpgradeStep& s : saves::upgrade_steps())
      if (s.from == from) return s.work();
    // FAIL returns from this helper only. The calling test is marked as failed but runs on, so
    // further failures after this message may just follow from it.
    FAIL() << "no step from " << from;
  }
};

// ---------------------------------------------------------------------------
// Each step on its own: the state it finds and what it leaves.

TEST_F(Upgrade, Step59MakesTheGirlAgainOnTheLevelBelow) {
  creature(240, "33dzi", "dziewczynka", TLOKWSP{404, 197, 13});
  step(59);
  // The girl made anew is expected in the same slot, 240, one level lower (Z 13 becomes 12) and
  // with level 11 in place of 3.
  EXPECT_EQ(MOBS::DAJNUMERMOBQ("33dzi"), 240);
  EXPECT_EQ(MOBQ[240].IMIE, "dziewczynka");
  EXPECT_EQ(MOBY[240].LOKACMOB, (TLOKWSP{404, 197, 12}));
  EXPECT_EQ(MOBY[240].LEVELM, 11);
  EXPECT_TRUE(G1.BOOLE_MOBY[240]);

  // Standing anywhere else, she is left alone.
  creature(241, "33dzi", "dziewczynka", TLOKWSP{404, 197, 14});
  // Empties the slot left from the first half; otherwise two slots would hold the id "33dzi" and
  // the step could look at the wrong one.
  MOBQ[240] = RTYYT{};
  step(59);
  EXPECT_EQ(MOBY[241].LOKACMOB, (TLOKWSP{404, 197, 14}));
  EXPECT_EQ(MOBY[241].LEVELM, 3);
}

TEST_F(Upgrade, Step60MovesTheVillageAndSendsTheGirlHome) {
  // Values that no step writes, to tell a move from a replacement: 163 keeps its NIECHEC of 700
  // and level 1 and changes square, while 177 ends with 0, 36, 0 and nothing of the old record.
  for (Word n : std::initializer_list<Word>{163, 177, 200, 202, 1081, 1082})
    MOBY[n] = TMOBIK{700, 1, 1, TLOKWSP{1, 2, 3}};
  creature(240, "33dzi", "dziewczynka", TLOKWSP{404, 197, 12});
  creature(241, "33ser", "sluga", TLOKWSP{400, 190, 13});
  quest("0033;w");
  step(60);
  const std::map<Word, TLOKWSP> table_a = {
      {163, {134, 308, 13}}, {167, {143, 303, 13}}, {171, {149, 311, 13}}, {179, {146, 311, 13}},
      {185, {125, 308, 13}}, {186, {125, 308, 13}}, {187, {125, 309, 13}}, {190, {146, 302, 14}},
      {191, {134, 305, 13}}, {193, {132, 306, 13}}, {198, {136, 305, 13}}};
  for (const auto& [n, at] : table_a) EXPECT_EQ(MOBY[n].LOKACMOB, at) << n;
  EXPECT_EQ(MOBY[163].LEVELM, 1);  // only moved
  EXPECT_EQ(MOBY[163].NIECHEC, 700);
  // These five are compared as whole records, because the step replaces every field and not just
  // the square.
  struct Row {
    Word n;
    TMOBIK after;
  } table_b[] = {{177, {0, 36, 0, {129, 306, 13}}},
                 {200, {0, 36, 0, {137, 312, 13}}},
                 {202, {0, 16, 35, {138, 301, 13}}},
                 {1081, {0, 40, 0, {139, 316, 13}}},
                 {1082, {0, 42, 0, {136, 310, 13}}}};
  for (const Row& r : table_b) EXPECT_EQ(MOBY[r.n], r.after) << r.n;
  EXPECT_TRUE(G1.BOOLE_MOBY[1081] && G1.BOOLE_MOBY[1082]);
  // The neighbours on both sides of 1081 and 1082 stay unset, which fixes the limits of the range
  // the step brings to life.
  EXPECT_FALSE(G1.BOOLE_MOBY[1080] || G1.BOOLE_MOBY[1083]);
  EXPECT_TRUE(has_code(240, 20));
  EXPECT_EQ(MOBY[240].LOKACMOB, (TLOKWSP{397, 184, 13}));
  EXPECT_EQ(MOBY[241].LOKACMOB, (TLOKWSP{397, 184, 13}));
}

// Steps 60 and 61 send the girl and the servant home only once quest 33 is
// in its state "w", each only when it exists.
TEST_F(Upgrade, Steps60And61SendThemHomeOnlyFromTheQuestsLastState) {
  // "0033;wx" checks that the whole state is compared and not its beginning, and "0034;w" that the
  // quest number counts too. The cases with one of the two missing check that the absence of one
  // does not hold back the other.
  struct Case {
    Word from;
    const char* quest;
    bool girl, servant, home;
  } cases[] = {{60, "0033;w", false, true, true},   {60, "0033;wx", true, true, false},
               {61, "0033;w", true, true, true},    {61, "0033;w", true, false, true},
               {61, "0034;w", true, true, false}};
  for (const Case& c : cases) {
    // Quests and quest creatures are cleared for each case, as entries of the case before would
    // otherwise still be found.
    QLISTTAB::INIT_L(QUESTT);
    MOBQ = saves::TMOBQ{};
    if (c.girl) creature(240, "33dzi", "dziewczynka", TLOKWSP{1, 2, 3});
    // Without the girl the servant takes slot 240, so the step has to find him by his id and not
    // by a fixed slot.
    if (c.servant) creature(c.girl ? 241 : 240, "33ser", "sluga", TLOKWSP{1, 2, 3});
    quest(c.quest);
    step(c.from);
    const TLOKWSP home{397, 184, 13};
    if (c.girl) {
      EXPECT_EQ(MOBY[240].LOKACMOB == home, c.home) << c.from << c.quest;
      // Code 20 belongs to step 60 and does not depend on the quest: with "0033;wx" the girl stays
      // where she is and still gets it, while step 61 never gives it.
      EXPECT_EQ(has_code(240, 20), c.from == 60) << c.from;
    }
    if (c.servant) {
      EXPECT_EQ(MOBY[c.girl ? 241 : 240].LOKACMOB == home, c.home) << c.from << c.quest;
    }
  }
}

TEST_F(Upgrade, Step62AddsTheDeskAndPlacesTheSewerCreatures) {
  const auto before = containers();
  step(62);
  const auto after = containers();
  ASSERT_EQ(after.size(), before.size() + 1);
  const TPOJEMNIK& desk = after.front();  // put at the head of the list
  EXPECT_EQ(desk.NAZWA, COMMON::ZAKOD(true, "biurko"));
  EXPECT_NE(desk.NAZWA, "biurko");  // held scrambled
  EXPECT_EQ(desk.WSP, (TLOKWSP{407, 105, 60}));
  ASSERT_EQ(desk.OL.LAST, 2);
  EXPECT_EQ(desk.OL.OBJ[1], (TOBJLIST_ENTRY{716, 3}));
  EXPECT_EQ(desk.OL.OBJ[2], (TOBJLIST_ENTRY{1211, 1}));
  struct Row {
    Word n;
    TMOBIK after;
  } rows[] = {{151, {0, 2, 0, {287, 337, 12}}},   {152, {0, 1, 0, {287, 337, 12}}},
              {153, {0, 16, 0, {289, 338, 12}}},  {158, {0, 18, 0, {291, 338, 12}}},
              {159, {0, 16, 0, {129, 306, 12}}},  {1100, {0, 18, 0, {294, 240, 12}}},
              {1101, {0, 16, 0, {292, 343, 12}}}, {1102, {0, 17, 0, {294, 346, 12}}},
              {1103, {0, 17, 0, {297, 346, 12}}}, {1104, {0, 18, 0, {296, 347, 12}}}};
  for (const Row& r : rows) EXPECT_EQ(MOBY[r.n], r.after) << r.n;
  // 154 lies in the gap between 153 and 158 and must stay blank, so the step may not fill the
  // numbers as one run.
  EXPECT_EQ(MOBY[154], TMOBIK{});
}

TEST_F(Upgrade, Step63RedeclaresCreaturesAndShopsAndLeavesItemsOnTheGround) {
  // Two markers around a limit: 285 is inside a declared range and must be overwritten with
  // (285,500,7), while 730 is the first number past 700..729 and must survive.
  MOBY[285] = TMOBIK{9, 9, 9, TLOKWSP{9, 9, 9}};
  MOBY[730] = TMOBIK{9, 9, 9, TLOKWSP{9, 9, 9}};
  step(63);
  for (Word n = 280; n <= 1500; ++n) {
    // The step places 1105 itself instead of reading it from the file, so it is checked separately
    // below.
    if (n == 1105) continue;
    // Written out instead of calling redeclared(), which also accepts 1108. The file has a record
    // for 1108, yet this step must leave it unset.
    const bool in_range = (n >= 280 && n <= 299) || (n >= 641 && n <= 670) || (n >= 700 && n <= 729);
    if (in_range) {
      EXPECT_EQ(MOBY[n].LOKACMOB, declared(n)) << n;
    }
    EXPECT_EQ(G1.BOOLE_MOBY[n], in_range) << n;
  }
  EXPECT_EQ(MOBY[730], (TMOBIK{9, 9, 9, TLOKWSP{9, 9, 9}}));
  EXPECT_EQ(MOBY[1105], (TMOBIK{0, 95, 613, TLOKWSP{418, 220, 34}}));
  EXPECT_TRUE(G1.BOOLE_MOBY[1105]);
  // Shops 52..56 from their templates; the others as the save had them.
  for (int i = 1; i <= 100; ++i) EXPECT_EQ(SHOP[i].MOBIK, i >= 52 && i <= 56 ? 2000 + i : 1000 + i) << i;
  // One piece on each square, in piles that may expire.
  std::map<std::string, Word> ground;
  // Piles are gathered by square, so the comparison below does not depend on the order in which
  // the step laid them down.
  for (const TLOKOBJLIST& p : piles()) {
    ASSERT_EQ(p.OL.LAST, 1);
    EXPECT_EQ(p.OL.OBJ[1].ILOSC, 1);
    EXPECT_TRUE(p.WOLNOKASOWAC);
    ground["(" + std::to_string(p.WSP.X) + "," + std::to_string(p.WSP.Y) + "," + std::to_string(p.WSP.Z) + ")"] =
        p.OL.OBJ[1].NUMER;
  }
  EXPECT_EQ(ground, (std::map<std::string, Word>{{"(291,163,10)", 1217},
                                                 {"(287,163,10)", 1217},
                                                 {"(290,165,10)", 1217},
                                                 {"(288,165,10)", 1217},
                                                 {"(280,176,10)", 1218},
                                                 {"(280,171,10)", 1218},
                                                 {"(285,175,10)", 1218}}));
}

TEST_F(Upgrade, Step64AddsTheSecondDeskAndTheBayCreatures) {
  step(64);
  const TPOJEMNIK desk = containers().front();
  // Decodes the stored name, where the test of step 62 encodes the expected one, so both
  // directions of ZAKOD are exercised on the desks.
  EXPECT_EQ(COMMON::ZAKOD(false, desk.NAZWA.str()), "biurko");
  EXPECT_EQ(desk.WSP, (TLOKWSP{148, 304, 12}));
  ASSERT_EQ(desk.OL.LAST, 3);
  EXPECT_EQ(desk.OL.OBJ[1], (TOBJLIST_ENTRY{1212, 1}));
  EXPECT_EQ(desk.OL.OBJ[2], (TOBJLIST_ENTRY{1220, 1}));
  EXPECT_EQ(desk.OL.OBJ[3], (TOBJLIST_ENTRY{500, 15}));
  const struct {
    Word n;
    TMOBIK after;
  } rows[] = {{1083, {0, 6, 0, {139, 303, 12}}}, {1084, {0, 6, 0, {143, 305, 12}}}, {1085, {0, 6, 0, {134, 311, 12}}},
              {1086, {0, 6, 0, {147, 309, 12}}}, {1087, {0, 6, 0, {145, 303, 12}}}, {1088, {0, 7, 0, {132, 303, 12}}},
              {1089, {0, 7, 0, {133, 304, 12}}}, {1090, {0, 7, 0, {135, 303, 12}}}, {1091, {0, 7, 0, {135, 306, 12}}},
              {1092, {0, 9, 0, {140, 309, 12}}}, {1093, {0, 9, 0, {143, 310, 12}}}, {1094, {0, 9, 0, {139, 311, 12}}},
              {1095, {0, 9, 0, {138, 316, 12}}}, {1096, {0, 9, 0, {140, 314, 12}}}, {1097, {0, 8, 0, {149, 303, 12}}},
              {1098, {0, 8, 0, {149, 307, 12}}}, {1099, {0, 8, 0, {149, 311, 12}}}, {1106, {0, 1, 0, {147, 304, 12}}},
              {1107, {0, 1, 0, {147, 304, 12}}}};
  for (const auto& r : rows) EXPECT_EQ(MOBY[r.n], r.after) << r.n;
}

// Creature 1108 is placed and then declared anew, which leaves it placed
// only while its declared square is the player's.
TEST_F(Upgrade, Step66PlacesCreature1108AndDeclaresItAgain) {
  // With the player at (1,1,1) the second half of the step wins: the record from the file, level
  // 20 at (1108,500,7), replaces the one just placed.
  step(66);
  EXPECT_EQ(MOBY[1108], (TMOBIK{0, 20, 3, declared(1108)}));
  // Now the declared square is the player's, so the new declaration is skipped and the values from
  // the placing remain: level 50 at (136,319,15).
  G1.LOKAC = declared(1108);
  step(66);
  EXPECT_EQ(MOBY[1108], (TMOBIK{0, 50, 0, TLOKWSP{136, 319, 15}}));
}

TEST_F(Upgrade, Step68MovesCreature189OnlyFromEastOfX145) {
  // The two sides of the limit: at X 145 the record stays whole, at 146 it is replaced whole, so
  // NIECHEC goes from 300 to 0 along with the move to (151,305,13).
  for (Word x : std::initializer_list<Word>{145, 146}) {
    MOBY[189] = TMOBIK{300, 4, 2, TLOKWSP{x, 300, 13}};
    step(68);
    const TMOBIK expected = x == 145 ? TMOBIK{300, 4, 2, TLOKWSP{145, 300, 13}} : TMOBIK{0, 8, 0, TLOKWSP{151, 305, 13}};
    EXPECT_EQ(MOBY[189], expected) << x;
  }
}

// Steps 69 and 70 bring the mage of quest 5 to the tower once it is ready;
// step 70 also takes away the creature "06n1" wherever it is.
TEST_F(Upgrade, Steps69And70BringTheMageAndStep70RemovesTheWatcher) {
  for (Word from : std::initializer_list<Word>{69, 70}) {
    // "gotowoj" is the beginning of "gotowoj2", so the second state catches a comparison by
    // prefix: the mage must then stay at (1,2,3).
    for (const char* state : {"0005;gotowoj2", "0005;gotowoj"}) {
      QLISTTAB::INIT_L(QUESTT);
      MOBQ = saves::TMOBQ{};
      creature(240, "05mag", "mag", TLOKWSP{1, 2, 3});
      creature(241, "06n1", "obserwator", TLOKWSP{4, 5, 6});
      quest(state);
      step(from);
      EXPECT_EQ(MOBY[240].LOKACMOB == (TLOKWSP{275, 340, 13}), state == std::string("0005;gotowoj2"))
          << from << state;
      // DAJNUMERMOBQ gives 0 when no slot holds the id. The result depends on the step alone, so
      // the creature goes in both states of quest 5.
      EXPECT_EQ(MOBS::DAJNUMERMOBQ("06n1"), from == 70 ? 0 : 241) << from;
    }
  }
}

TEST_F(Upgrade, Step71EndsOldQuestsAndGivesEightLives) {
  // 0050 and 0013 are the controls that must outlive the step; the other four are ended.
  for (const char* q : {"0022;", "0007;a", "0050;kmr", "0011;b", "0012;c", "0013;d"}) quest(q);
  // A leftover modifier pair, to show that the step replaces the whole of LOKMODYF and does not
  // add to it.
  G1.LOKMODYF[2] = TMODYF_PAIR{5, 3};
  step(71);
  // Removal does not keep the order: 0013 went in last and comes out first. This is what filling
  // each gap with the last entry gives when 22, 7, 11 and 12 go in that order: 13,7,50,11,12, then
  // 13,12,50,11, then 13,12,50, then 13,50.
  EXPECT_EQ(quests(), (std::vector<std::string>{"0013;d", "0050;kmr"}));
  TMODYF expected;
  COMMON::CIAGTOTMODYF("+0h", expected);
  EXPECT_EQ(G1.LOKMODYF, expected);
  EXPECT_EQ(G1.ILOSC_ZYC, 8);

  // Quest 22 is ended only in its state "".
  QLISTTAB::INIT_L(QUESTT);
  quest("0022;dalej");
  step(71);
  EXPECT_EQ(quests(), std::vector<std::string>{"0022;dalej"});
}

TEST_F(Upgrade, Step72OpensTheDoorRenewsTheContainersAndMendsTheCharacter) {
  // True means shut. Door 155 is the control that must stay shut when 154 is opened.
  G1.BOOLE_DRZWI[154] = true;
  G1.BOOLE_DRZWI[155] = true;
  L_TPOJ_LIST& pl = SWIAT.POJEMNIKI;
  // A container that is not in the file; it has to be gone afterwards, since the step replaces the
  // list and does not add to it.
  QLIST::TPOJ_INSERT_L(container("szafa", TLOKWSP{1, 1, 1}, 9), QLIST::TPOJ_FIRST(pl), pl);
  // Shop 1 already stocks two of item 1221. The step adds four to that entry, giving 6, and must
  // not open a second entry, so LAST stays 1.
  SHOP[1].LIST.OBJ[1] = {1221, 2};
  SHOP[1].LIST.LAST = 1;
  SHOP[1].LIST.SUMA = 2;
  SHOP[2].LIST = TOBJLIST{};
  // Profession 1 at level 4 is the highest level whose skills are renamed, and item 832 is the
  // amulet. Wearing it with dexterity 150 costs 100 points and leaves 50.
  G1.PROFESJA = 1;
  G1.LEVEL = 4;
  G1.NASOBIE.OBJ[1] = {832, 1};
  G1.NASOBIE.LAST = 1;
  G1.ZRECZNOSC = 150;
  step(72);
  EXPECT_FALSE(G1.BOOLE_DRZWI[154]);
  EXPECT_TRUE(G1.BOOLE_DRZWI[155]);
  // The file's containers, each put at the head: in reverse.
  const auto fresh = new_game_containers();
  EXPECT_EQ(containers(), (std::vector<TPOJEMNIK>{fresh[1], fresh[0]}));
  EXPECT_EQ(SHOP[1].LIST.OBJ[1], (TOBJLIST_ENTRY{1221, 6}));
  EXPECT_EQ(SHOP[1].LIST.LAST, 1);
  EXPECT_EQ(SHOP[2].LIST, TOBJLIST{});
  // This name has letters outside ASCII, hence the _w literal; the next one is plain ASCII and
  // needs none.
  EXPECT_EQ(G1.UMI[5].NAZWA, "płonący bicz"_w);
  EXPECT_EQ(G1.UMI[32].NAZWA, "sztylet mrozu");
  EXPECT_EQ(G1.ZRECZNOSC, 50);

  // Other characters keep their skills; dexterity of 100 or less, or
  // without the amulet, stays.
  struct Case {
    // The two repairs are independent: at level 5 the skills keep their names while dexterity
    // still drops from 150 to 50. The limit for dexterity lies between 100, which stays, and 101,
    // which becomes 1.
    Byte profesja, level, zrecznosc;
    bool amulet;
    Byte after;
    bool renamed;
  } cases[] = {{1, 5, 150, true, 50, false},
               {2, 0, 150, false, 150, false},
               {1, 0, 100, true, 100, true},
               {1, 4, 101, true, 1, true}};
  for (const Case& c : cases) {
    G1.UMI[5].NAZWA = "a";
    G1.UMI[32].NAZWA = "b";
    G1.PROFESJA = c.profesja;
    G1.LEVEL = c.level;
    G1.ZRECZNOSC = c.zrecznosc;
    // The amulet's entry stays in OBJ[1]; with LAST at 0 it lies past the end of the list and so
    // does not count as worn.
    G1.NASOBIE.LAST = c.amulet ? 1 : 0;
    step(72);
    EXPECT_EQ(G1.ZRECZNOSC, c.after) << int(c.zrecznosc);
    EXPECT_EQ(G1.UMI[5].NAZWA == "a", !c.renamed) << int(c.profesja) << int(c.level);
  }
}

// The last step sets the counter of quest 50 going again, in its state
// "kmr" only and for its first entry only.
TEST_F(Upgrade, TheLastStepRestartsTheCounterOfQuest50) {
  // Versions 74 and 75 both go straight to 76, so both steps have to do this work.
  for (Word from : std::initializer_list<Word>{74, 75}) {
    QLISTTAB::INIT_L(QUESTT);
    // The longer state comes first in the list, so a comparison by prefix would reset this counter
    // of 5 instead of the 17 in the next entry.
    quest("0050;kmrx", 5);
    quest("0050;kmr", 17);
    quest("0050;kmr", 18);
    step(from);
    const TQUEST& other = *QUESTT.ELEMENT[1];
    const TQUEST& first = *QUESTT.ELEMENT[2];
    const TQUEST& second = *QUESTT.ELEMENT[3];
    EXPECT_EQ(other.COUNT, 5);
    EXPECT_FALSE(other.CZYC);
    EXPECT_EQ(first.COUNT, 0) << from;
    EXPECT_TRUE(first.CZYC && first.KIERLICZ) << from;
    EXPECT_EQ(second.COUNT, 18);
    EXPECT_FALSE(second.CZYC || second.KIERLICZ);
  }
}

TEST_F(Upgrade, StepsWithoutWorkChangeNothing) {
  for (Word from : std::initializer_list<Word>{67, 73}) {
    // Compares the whole state as bytes, so a change in any saved field would show, not just in
    // the fields the other tests name.
    const auto before = bytes_now();
    step(from);
    EXPECT_TRUE(bytes_now() == before) << from;
  }
}

// ---------------------------------------------------------------------------
// Whole saves of every old version, loaded as the start menu loads them.

TEST_F(Upgrade, EveryOldVersionIsBroughtUpToThisOne) {
  // The world as the steps expect to find it.
  creature(240, "33dzi", "dziewczynka", TLOKWSP{404, 197, 13});
  quest("0050;kmr", 9);
  // X 146 is just past the limit of step 68, so the move to X 151 shows whether that step was
  // passed.
  MOBY[189] = TMOBIK{0, 4, 0, TLOKWSP{146, 300, 13}};
  G1.BOOLE_DRZWI[154] = true;
  write_save(1, "Ala");
  const auto saved = file(1);
  // Versions the chain announces. 65, 68 and 75 are absent: 64 goes to 66, the step to 68 is
  // silent and 74 goes to 76.
  const std::vector<Word> targets = {60, 61, 62, 63, 64, 66, 67, 69, 70, 71, 72, 73, 74, 76};
  for (Word version = 59; version <= 75; ++version) {
    auto old = saved;
    // The save begins with its version number, and 59..75 fit into the first byte, so changing
    // that byte is enough. The rest stays as the present writer made it.
    old[0] = static_cast<Byte>(version);
    put(1, old);
    // Clears the state in memory, so that what is checked after loading came from the file and the
    // steps.
    blank();
    text.take();
    bool failed = false;
    MAIN::LOAD(1, failed);
    ASSERT_FALSE(failed) << version;
    const std::string out = text.take();
    const std::string warning = "Zapis pochodzi z innej wersji (v" + std::to_string(version) + ") gry.** (" +
                                save_path(1) + ")";
    // rfind with position 0 tests whether the output begins with the warning, since it can match
    // nowhere later.
    ASSERT_EQ(squeezed(out).rfind(squeezed(warning), 0), 0u) << out;
    std::string steps;
    // The expected messages are those for targets above the save's version: a save of 67 gets 69,
    // 70, 71, 72, 73, 74 and 76. A save of 65 gets none.
    for (Word t : targets)
      if (t > version && !(version == 65 && t == 66))
        steps += "Konwersja do wersji v" + std::to_string(t) + "...gotowe.\n";
    if (version == 65) steps.clear();
    // Checks the end of the output, with the line break before the first message. The min keeps
    // the start position from wrapping below zero when the output is shorter than expected.
    EXPECT_EQ(out.substr(out.size() - std::min(out.size(), steps.size() + 1)), "\n" + steps) << version;
    EXPECT_EQ(G1.NR_WERSJI, 76) << version;
    EXPECT_EQ(G1.WERSJA, "1.3") << version;
    EXPECT_EQ(SLOT, 1);
    // What the steps passed through left behind (a save of 65 passes none).
    auto passed = [&](Word from) { return version <= from && version != 65; };
    EXPECT_EQ(MOBY[240].LEVELM == 11, passed(59)) << version;
    EXPECT_EQ(G1.BOOLE_MOBY[1081], passed(60)) << version;
    EXPECT_EQ(MOBY[1105].LEVELM == 95, passed(63)) << version;
    EXPECT_EQ(MOBY[189].LOKACMOB.X == 151, passed(68)) << version;
    EXPECT_EQ(G1.ILOSC_ZYC == 8, passed(71)) << version;
    EXPECT_EQ(G1.BOOLE_DRZWI[154], !passed(72)) << version;
    // The counter was saved as 9. The chain ends with the restart from both 74 and 75, so every
    // version but 65 has it at 0.
    EXPECT_EQ(QUESTT.ELEMENT[1]->COUNT == 0, version != 65) << version;
  }
}

// Messages as the table gives them: fourteen from 59, one from 75, none from
// 65, none for the step 67 -> 68.
TEST_F(Upgrade, TheMessagesOfTheChain) {
  // The texts are written out in full and not built from a list as in the test above, so a mistake
  // in that list would not hide here. KONWERSJA is called directly, without a save.
  struct Case {
    Word version;
    std::string said;
  } cases[] = {
      {59,
       "Konwersja do wersji v60...gotowe.\nKonwersja do wersji v61...gotowe.\nKonwersja do wersji v62...gotowe.\n"
       "Konwersja do wersji v63...gotowe.\nKonwersja do wersji v64...gotowe.\nKonwersja do wersji v66...gotowe.\n"
       "Konwersja do wersji v67...gotowe.\nKonwersja do wersji v69...gotowe.\nKonwersja do wersji v70...gotowe.\n"
       "Konwersja do wersji v71...gotowe.\nKonwersja do wersji v72...gotowe.\nKonwersja do wersji v73...gotowe.\n"
       "Konwersja do wersji v74...gotowe.\nKonwersja do wersji v76...gotowe.\n"},
      {64, "Konwersja do wersji v66...gotowe.\nKonwersja do wersji v67...gotowe.\nKonwersja do wersji v69...gotowe.\n"
           "Konwersja do wersji v70...gotowe.\nKonwersja do wersji v71...gotowe.\nKonwersja do wersji v72...gotowe.\n"
           "Konwersja do wersji v73...gotowe.\nKonwersja do wersji v74...gotowe.\nKonwersja do wersji v76...gotowe.\n"},
      {65, ""},
      {67, "Konwersja do wersji v69...gotowe.\nKonwersja do wersji v70...gotowe.\nKonwersja do wersji v71...gotowe.\n"
           "Konwersja do wersji v72...gotowe.\nKonwersja do wersji v73...gotowe.\nKonwersja do wersji v74...gotowe.\n"
           "Konwersja do wersji v76...gotowe.\n"},
      {74, "Konwersja do wersji v76...gotowe.\n"},
      {75, "Konwersja do wersji v76...gotowe.\n"},
  };
  for (const Case& c : cases) {
    text.take();
    // True means that the version can be upgraded, and holds for 65 as well, although no step runs
    // and nothing is said.
    EXPECT_TRUE(MAIN::KONWERSJA(c.version));
    EXPECT_EQ(text.take(), c.said) << c.version;
  }
  // The versions just outside 59..75, with 76 being the present one: they are refused without a
  // message.
  for (Word version : std::initializer_list<Word>{58, 76, 77}) {
    EXPECT_FALSE(MAIN::KONWERSJA(version));
    EXPECT_EQ(text.take(), "") << version;
  }
}

}  // namespace
