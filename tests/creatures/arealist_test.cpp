/*
 * Checks the byte layout of area lists and wound records, the loading of the current area's
 * creature list, the creatures at the player's location and the wound table. Area lists are
 * encoded, joined into one data file and read back through TARVIK::SETRANGE, which leaves the
 * result in MOBYWK. Removal differs between the structures: an area list closes the gap, while the
 * location and wound tables leave a free slot for the next creature. The tables are globals shared
 * with the code under test, so the cases set them before a call and inspect them afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "creatures/arealist.h"
#include "creatures/fixture.h"
#include "state/exits.h"
#include "text/scrambler.h"

namespace {

using creaturetest::CreatureTest;
using creaturetest::mob;
using creaturetest::state;

// LAST is the index of the first unused entry and starts at 1, so the first creature goes to
// MOBY[1] and two creatures leave LAST at 3. Meant for at most 100 creatures.
TKRAINAMOBY area(const std::string& name, std::initializer_list<Word> creatures) {
  TKRAINAMOBY l;
  l.KRAINA = name;
  for (Word n : creatures) l.MOBY[l.LAST++] = n;
  return l;
}

// Stops before LAST, so whatever lies in the cells behind the list stays out of a comparison.
std::vector<Word> entries(const TKRAINAMOBY& l) {
  std::vector<Word> r;
  for (Word i = 1; i < l.LAST; ++i) r.push_back(l.MOBY[i]);
  return r;
}

// ---- the area list records ------------------------------------------------

TEST(AreaListRecord, LayoutAndScrambledName) {
  TKRAINAMOBY l = area("miasto", {3, 1500});
  const std::vector<Byte> image = creatures::encode_area_list(l);
  // The length byte and name field fill the first 10 bytes, then come 100 creature numbers of two
  // bytes each, and LAST sits at offset 210: 10 + 200 + 2 = 212.
  ASSERT_EQ(image.size(), 212u);
  EXPECT_EQ(image[0], 6);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(image.data()) + 1, 6), COMMON::ZAKOD(true, "miasto"));
  EXPECT_EQ(image[10], 3);
  // Numbers are stored low byte first: 0x05DC is 5 x 256 + 220 = 1500, the highest creature number
  // a list accepts.
  EXPECT_EQ(image[12], 0xDC);  // 1500
  EXPECT_EQ(image[13], 0x05);
  EXPECT_EQ(image[210], 3);  // LAST
  EXPECT_EQ(creatures::decode_area_list(image), l);
}

TEST(AreaListRecord, DamagedListsAreRefused) {
  struct Case {
    const char* what;
    std::size_t offset;
    Byte value;
  } cases[] = {
      {"name longer than 8", 0, 9},
      {"count 0", 210, 0},
      {"count above 100", 210, 102},
      {"creature 0 in use", 10, 0},
      {"creature 1501 in use", 12, 0x06},
  };
  // Every round starts from a good image of two creatures, so the changed entry alone causes the
  // refusal. 102 at offset 210 means 101 entries, because LAST is one more than the count.
  for (const auto& c : cases) {
    std::vector<Byte> image = creatures::encode_area_list(area("las", {1, 2}));
    image[c.offset] = c.value;
    // The second entry needs both bytes changed: 0x06 in the low byte alone would make it creature
    // 6, which is valid.
    if (c.offset == 12) image[13] = 0x06;  // 0x0606 = 1542
    EXPECT_THROW(creatures::decode_area_list(image), codec::DamagedData) << c.what;
  }
  // Entries past the count are not looked at.
  TKRAINAMOBY l = area("las", {1});
  l.MOBY[2] = 9999;
  EXPECT_NO_THROW(creatures::decode_area_list(creatures::encode_area_list(l)));
  // An empty list has LAST 1, the lowest value accepted.
  EXPECT_NO_THROW(creatures::decode_area_list(creatures::encode_area_list(area("pelna", {}))));
}

TEST(WoundRecord, LayoutAndCreatureRange) {
  MOBIK2 r;
  r.HAP = 1.5;
  r.MOBNR = 1500;
  r.REMOVAL = true;
  std::vector<Byte> image = codec::encode(r);
  ASSERT_EQ(image.size(), 24u);
  // With the low byte first, byte 7 holds the sign and the upper exponent bits of the double.
  EXPECT_EQ(image[7], 0x3F);  // 1.5 = 0x3FF8000000000000
  EXPECT_EQ(image[12], 0xDC);
  EXPECT_EQ(image[16], 1);
  EXPECT_EQ(codec::decode<MOBIK2>(image), r);
  image[13] = 0x06;  // creature 1756
  EXPECT_THROW(codec::decode<MOBIK2>(image), codec::DamagedData);
  // The number is signed, so the range check needs a lower bound besides the upper one.
  image[12] = image[13] = image[14] = image[15] = 0xFF;  // creature -1
  EXPECT_THROW(codec::decode<MOBIK2>(image), codec::DamagedData);
}

// ---- loading the area list ------------------------------------------------

class AreaList : public CreatureTest {
 protected:
  // Records have a fixed size and no header between them, so the file is the encoded lists end to
  // end.
  void write_lists(const std::vector<TKRAINAMOBY>& lists) {
    std::vector<Byte> out;
    for (const auto& l : lists) {
      std::vector<Byte> r = creatures::encode_area_list(l);
      out.insert(out.end(), r.begin(), r.end());
    }
    dir.write(creatures::AREA_LIST_FILE, out);
  }
  // The area file has to exist before SETRANGE runs, because SETRANGE also rebuilds the exit cache
  // for that area.
  void enter(const std::string& plik) {
    dir.write_btf("area/" + plik, {"(1,1,1)", "", ""});
    G1.PLIKAREA = plik;
    TARVIK::SETRANGE();
  }
};

TEST_F(AreaList, TheCurrentAreasRecordWithTheQuestSlotsInUse) {
  // "miasto2" begins like "miasto", so a comparison of beginnings alone could pick the wrong
  // record.
  write_lists({area("las", {5, 6}), area("miasto", {7, 8, 9}), area("miasto2", {1})});
  // The slots are filled out of order but are appended as 245, 262: by slot number, after the
  // record's own entries.
  MOBQ[262].ID = "bt:p1";
  MOBQ[245].ID = "q";
  MOBQ[250].IMIE = "Bez identyfikatora";  // not appended: the list takes slots by identifier
  LICZMOBRUCH = 9;
  AREA.PLIK.clear();
  enter("miasto.are");
  EXPECT_EQ(MOBYWK.KRAINA, "miasto") << "held unscrambled";
  EXPECT_EQ(entries(MOBYWK), (std::vector<Word>{7, 8, 9, 245, 262}));
  EXPECT_EQ(LICZMOBRUCH, 0);
  EXPECT_EQ(AREA.PLIK, "miasto.are") << "the exit cache is rebuilt for the area";
}

TEST_F(AreaList, AnAreaWithoutARecordHasNoCreaturesOfItsOwn) {
  write_lists({area("las", {5, 6}), area("miasto", {7, 8, 9})});
  // Entering miasto first leaves 7, 8, 9 in MOBYWK, so stale entries would show once the area
  // without a record is entered.
  enter("miasto.are");
  MOBQ[240].ID = "mp156";
  enter("jaskinia.are");
  EXPECT_EQ(MOBYWK.KRAINA, "");
  EXPECT_EQ(entries(MOBYWK), (std::vector<Word>{240})) << "not the list of the area before";
}

TEST_F(AreaList, AFullListTakesNoQuestSlots) {
  TKRAINAMOBY full;
  full.KRAINA = "tlum";
  for (Word i = 1; i <= 100; ++i) full.MOBY[i] = i;
  full.LAST = 101;
  write_lists({full});
  // All forty quest slots, 240 to 279, ask for a place while LAST is already 101. None may be
  // appended or overwrite entry 100.
  for (Word k = 240; k <= 279; ++k) MOBQ[k].ID = "x";
  enter("tlum.are");
  EXPECT_EQ(MOBYWK.LAST, 101);
  EXPECT_EQ(MOBYWK.MOBY[100], 100);
}

TEST_F(AreaList, DamagedOrMissingFileEndsTheProgram) {
  G1.PLIKAREA = "las.are";
  EXPECT_THROW(TARVIK::SETRANGE(), codec::DamagedData) << "no dat/tkm.dat";
  // 211 bytes is one short of a record. The 212 zero bytes further down pass the size check and
  // fail on LAST instead.
  dir.write(creatures::AREA_LIST_FILE, std::vector<Byte>(211, 0));
  EXPECT_THROW(TARVIK::SETRANGE(), codec::DamagedData) << "a part of a record";
  dir.write(creatures::AREA_LIST_FILE, std::vector<Byte>(212, 0));
  EXPECT_THROW(TARVIK::SETRANGE(), codec::DamagedData) << "count 0";
}

TEST(AreaListOps, AppendIsBoundedAndRemovalClosesTheGap) {
  TKRAINAMOBY l = area("a", {4, 5, 4, 6});
  TARVIK::REM_MOB_MOBYWK(4, l);
  EXPECT_EQ(entries(l), (std::vector<Word>{5, 4, 6})) << "only the first occurrence";
  EXPECT_EQ(l.MOBY[4], 0);
  TARVIK::REM_MOB_MOBYWK(9, l);
  EXPECT_EQ(entries(l), (std::vector<Word>{5, 4, 6}));
  TARVIK::ADD_MOB_MOBYWK(5, l);
  EXPECT_EQ(entries(l), (std::vector<Word>{5, 4, 6, 5})) << "no duplicate check";

  TKRAINAMOBY e;
  // Nothing is in use here, so a search that ran past LAST could match a zeroed cell and take LAST
  // down to 0.
  TARVIK::REM_MOB_MOBYWK(0, e);
  EXPECT_EQ(e.LAST, 1);
  for (Word i = 1; i <= 100; ++i) TARVIK::ADD_MOB_MOBYWK(i, e);
  EXPECT_EQ(e.LAST, 101);
  TARVIK::ADD_MOB_MOBYWK(777, e);
  EXPECT_EQ(e.LAST, 101) << "a 101st entry is refused";
  TARVIK::REM_MOB_MOBYWK(100, e);
  EXPECT_EQ(e.LAST, 100);
  // Removing the first of 99 entries moves the other 98 down: 2 reaches cell 1, 99 reaches cell
  // 98, and cell 99 is cleared.
  TARVIK::REM_MOB_MOBYWK(1, e);
  EXPECT_EQ(e.MOBY[1], 2);
  EXPECT_EQ(e.MOBY[98], 99);
  EXPECT_EQ(e.MOBY[99], 0);
}

// ---- the creatures here ---------------------------------------------------

TEST_F(CreatureTest, CreaturesHereKeepTheirSlots) {
  write_static({{1, mob(1, {4})}, {2, mob(2, {5})}, {3, mob(3, {6})}, {4, mob(4, {7})}});
  TMOBWLOK l;
  for (Word n : std::initializer_list<Word>{1, 2, 3}) MOBS::ADDMOBLOK(l, n, TSMOB{});
  EXPECT_FALSE(l.PUSTA);
  EXPECT_EQ(l.MOBYTS[2].TM, mob(2, {5})) << "the record is refreshed from the registry";
  // Slot 1 becomes free while creatures 2 and 3 stay in slots 2 and 3. ILE counts creatures, so
  // after a removal it is no bound for a loop over the slots.
  MOBS::REMMOBLOK(l, 1);
  EXPECT_EQ(l.MOBYTS[1].NUMER, 0);
  EXPECT_EQ(l.MOBYTS[1].TM.PARAM[1], 0);
  EXPECT_EQ(l.ILE, 2);
  EXPECT_TRUE(MOBS::CZYJESTMOBLOK(l, 3));
  EXPECT_FALSE(MOBS::CZYJESTMOBLOK(l, 1));
  EXPECT_FALSE(MOBS::CZYJESTMOBLOK(l, 0)) << "a free slot holds no creature";
  MOBS::ADDMOBLOK(l, 4, TSMOB{});
  EXPECT_EQ(l.MOBYTS[1].NUMER, 4) << "the next insertion takes the freed slot";
  MOBS::ADDMOBLOK(l, 3, TSMOB{});
  EXPECT_EQ(l.ILE, 3) << "a creature already here changes nothing";
  MOBS::REMMOBLOK(l, 9);
  // Free slots carry the number 0, so a removal of creature 0 must not match one of them and lower
  // ILE.
  MOBS::REMMOBLOK(l, 0);
  EXPECT_EQ(l.ILE, 3);

  MOBS::CLEARMOBLOK(l);
  EXPECT_TRUE(l.PUSTA);
  EXPECT_EQ(l.ILE, 0);
  for (const auto& s : l.MOBYTS) EXPECT_EQ(s.NUMER, 0);
  EXPECT_EQ(output(), "");
}

TEST_F(CreatureTest, CreaturesHereHoldFifteen) {
  write_static({});
  for (Word n = 1; n <= 16; ++n) MOBS::ADDMOBLOK(MOBLOK, n, TSMOB{});
  EXPECT_EQ(MOBLOK.ILE, 15);
  EXPECT_FALSE(MOBS::CZYJESTMOBLOK(MOBLOK, 16)) << "a 16th creature is refused";
  MOBS::REMMOBLOK(MOBLOK, 7);
  MOBS::ADDMOBLOK(MOBLOK, 16, TSMOB{});
  EXPECT_EQ(MOBLOK.MOBYTS[7].NUMER, 16);
  EXPECT_EQ(MOBLOK.ILE, 15);
}

// ---- wounds ---------------------------------------------------------------

TEST_F(CreatureTest, WoundsOfALevelFourCreature) {
  MOBY[8].LEVELM = 4;
  // Full health is 15 points a level: 15 x 4 = 60.
  EXPECT_EQ(MOBS::DAJHAPMOBA_MAX(8), 60);
  EXPECT_EQ(MOBS::DAJHAPMOBA(8), 60) << "no record: full health";
  struct Case {
    Extended heal;
    bool record;
    Real hap;
  } cases[] = {{11, false, 60}, {10, true, 60}, {5, true, 55}, {0, true, 50}};
  // Each round drops the old record and wounds the creature down to 50. Healing 10 lands on 60 and
  // keeps the record; healing 11 would pass the maximum and frees it. Both then read as 60.
  for (const auto& c : cases) {
    MOBS::REMMOBA(8);
    MOBS::MODHPMOB(8, -10);
    ASSERT_EQ(MMM[1].MOBNR, 8);
    EXPECT_EQ(MMM[1].HAP, 50);
    MOBS::MODHPMOB(8, c.heal);
    EXPECT_EQ(MMM[1].MOBNR == 8, c.record) << double(c.heal);
    EXPECT_EQ(MOBS::DAJHAPMOBA(8), c.hap) << double(c.heal);
  }
  MOBS::REMMOBA(8);
  MOBS::MODHPMOB(8, 1);
  EXPECT_EQ(MMM[1].MOBNR, 0) << "healing an unhurt creature makes no record";
  EXPECT_EQ(MMM[1].HAP, 0);
}

TEST_F(CreatureTest, WoundTableHoldsForty) {
  // Level 2 means 30 points, so one point of damage reads as 29. Records are taken in order, which
  // is why creature 5 is found in record 5 below.
  for (Word n = 1; n <= 41; ++n) {
    MOBY[n].LEVELM = 2;
    MOBS::MODHPMOB(n, -1);
  }
  EXPECT_EQ(MOBS::DAJHAPMOBA(40), 29);
  EXPECT_EQ(MOBS::DAJHAPMOBA(41), 30) << "the 41st creature's damage is lost";
  MOBS::MODHPMOB(5, -1);
  EXPECT_EQ(MOBS::DAJHAPMOBA(5), 28) << "its own record is found again";
  // SETNRMOB leaves the index of the creature's record in TOTAL_HAPMOB, or 0 when there is none.
  MOBS::SETNRMOB(5);
  EXPECT_EQ(TOTAL_HAPMOB, 5);
  MMM[20].MOBNR = 5;  // a second record of the same creature
  MOBS::REMMOBA(5);
  EXPECT_EQ(MMM[5].MOBNR, 0);
  EXPECT_EQ(MMM[20].MOBNR, 0) << "every record of the creature is freed";
  MOBS::SETNRMOB(5);
  EXPECT_EQ(TOTAL_HAPMOB, 0);
  MOBS::MODHPMOB(41, -1);
  EXPECT_EQ(MOBS::DAJHAPMOBA(41), 29) << "a freed record takes the next one";
}

TEST_F(CreatureTest, WoundsOfCreaturesWithoutLevelOrOutsideTheRegistry) {
  // Level 0: the maximum is 0 and every result stays a finite number.
  MOBS::MODHPMOB(3, -10);
  EXPECT_EQ(MOBS::DAJHAPMOBA(3), -10);
  MOBS::MODHPMOB(3, 10);
  EXPECT_EQ(MMM[1].MOBNR, 3) << "back at the maximum 0: kept";
  EXPECT_EQ(MOBS::DAJHAPMOBA(3), 0);
  MOBS::MODHPMOB(3, 0.5L);
  EXPECT_EQ(MMM[1].MOBNR, 0);
  EXPECT_TRUE(std::isfinite(MOBS::DAJHAPMOBA(3)));

  MOBY[4].LEVELM = 2147483647;  // 15 x the level does not wrap
  // 15 x 2147483647 needs more than 32 bits, so the product has to be formed in a wider type.
  EXPECT_EQ(MOBS::DAJHAPMOBA_MAX(4), 32212254705.0);
  MOBY[5].LEVELM = -2;
  EXPECT_EQ(MOBS::DAJHAPMOBA_MAX(5), -30);

  // Creature 0 would find a free record as its own.
  MOBS::MODHPMOB(0, -5);
  MOBS::MODHPMOB(1501, -5);
  // Creature 3 used record 1 earlier in this case, so the comparison also requires that freeing a
  // record resets all of its fields.
  for (const auto& r : MMM) EXPECT_EQ(r, MOBIK2{});
  EXPECT_EQ(MOBS::DAJHAPMOBA(0), 0);
  EXPECT_EQ(MOBS::DAJHAPMOBA_MAX(1501), 0);
}

}  // namespace
