// The record kinds of the creature files: their text form compiled through
// the record compiler, and the compiled files read back by the engine.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "creatures/arealist.h"
#include "creatures/fixture.h"
#include "creatures/registry.h"
#include "support/recc_compile.h"
#include "tools/recc_creatures.h"

namespace {

using testsupport::Compiled;
using testsupport::compile;
using testsupport::first_error;
using testsupport::record;

// The source text and a record kind go into compile(), and the image it gives back is taken apart
// record by record. Blocks name creatures from 1, while record() counts from 0, so creature 12 is
// read at index 11 and creature 1500 at 1499.
TEST(ReccCreatures, StaticRecordsStandAtTheirNumbers) {
  Compiled c = compile(
      "nr: 12\nrasa: 11\nreput: -3\nmorale: 5\ncechy: 4 13, 14 46\n\n"
      "nr: 1500\nrasa: 1\n",
      recc::creatures::static_kind());
  // Asserted rather than expected, here and below: after a compile error the image need not hold
  // the records that the next lines read.
  ASSERT_EQ(first_error(c), "");
  ASSERT_EQ(c.image.size(), 1500u * 16);
  // Commas and spaces both separate the numbers, so "4 13, 14 46" gives four traits.
  EXPECT_EQ(record<TSMOB>(c, 11), creaturetest::mob(12, {4, 13, 14, 46}, -3, 11, 5));
  // The block for 1500 gives only its number and race; the fields left out come back as 0.
  EXPECT_EQ(record<TSMOB>(c, 1499), creaturetest::mob(1500, {}, 0, 1, 0));
  EXPECT_EQ(record<TSMOB>(c, 0), TSMOB{}) << "a number without a block";

  // A source without a block is a full file of unused numbers.
  c = compile("# none yet\n", recc::creatures::static_kind());
  ASSERT_EQ(first_error(c), "");
  EXPECT_EQ(c.image, std::vector<Byte>(1500u * 16, 0));
}

TEST(ReccCreatures, StateRecordsWithTheirSquare) {
  Compiled c = compile("nr: 3\nlokacja: (407,105,60)\npoziom: 5\nbron: 1105\nniechec: -20\n\nnr: 4\n",
                       recc::creatures::state_kind());
  ASSERT_EQ(first_error(c), "");
  // The highest number declared is 4, yet the image holds all 1500 records: 1500 x 18 = 27000
  // bytes.
  ASSERT_EQ(c.image.size(), 1500u * 18);
  EXPECT_EQ(record<TMOBIK>(c, 2), creaturetest::state(5, {407, 105, 60}, -20, 1105));
  // Creature 4 has a block with nothing but its number, and it compiles to the same blank record
  // as a creature with no block.
  EXPECT_EQ(record<TMOBIK>(c, 3), TMOBIK{}) << "not in the world";
}

// Area lists carry no number, so the file is only as long as its blocks, one 212-byte record each
// in source order.
TEST(ReccCreatures, AreaListsWithScrambledNames) {
  Compiled c = compile("kraina: miasto\nmoby: 7 8 9\n\nkraina: las\n", recc::creatures::area_list_kind());
  ASSERT_EQ(first_error(c), "");
  ASSERT_EQ(c.image.size(), 2u * 212);
  TKRAINAMOBY l = creatures::decode_area_list(std::span<const Byte>(c.image).subspan(0, 212));
  EXPECT_EQ(l.KRAINA, "miasto");
  // LAST is one past the last used entry, and entries count from 1: three creatures give 4, and
  // the empty list of the second block gives 1. Loops over a list therefore run while i < LAST.
  EXPECT_EQ(l.LAST, 4);
  EXPECT_EQ(l.MOBY[3], 9);
  EXPECT_NE(c.image[1], 'm') << "stored scrambled";
  EXPECT_EQ(creatures::decode_area_list(std::span<const Byte>(c.image).subspan(212, 212)).LAST, 1);
}

// Each row holds a single fault, and the whole message is compared, so the line number, the field
// name and the wording are all fixed by it. A field that is missing is reported at the first line
// of its block.
TEST(ReccCreatures, FaultsAreReportedAtTheirLines) {
  std::string hundred_and_one;
  // The numbers 1 to 101 are all valid creature numbers, so only their count can be at fault.
  for (int i = 1; i <= 101; ++i) hundred_and_one += std::to_string(i) + " ";
  struct Case {
    const recc::Kind kind;
    std::string source;
    std::string error;
  } cases[] = {
      {recc::creatures::static_kind(), "nr: 1501\nrasa: 1\n", "f.rec:1: 'nr': 1501 outside 1..1500"},
      {recc::creatures::static_kind(), "nr: 2\n", "f.rec:1: missing field 'rasa'"},
      {recc::creatures::static_kind(), "nr: 2\nrasa: 55\n", "f.rec:2: 'rasa': 55 outside 1..54"},
      {recc::creatures::static_kind(), "nr: 2\nrasa: 1\ncechy: 4 70\n", "f.rec:3: 'cechy': 70 outside 1..69"},
      {recc::creatures::static_kind(), "nr: 2\nrasa: 1\ncechy: 1 2 3 4 5 6 7 8 9 10 11\n",
       "f.rec:3: 'cechy': 11 numbers, at most 10"},
      {recc::creatures::static_kind(), "nr: 2\nrasa: 1\nreput: 128\n", "f.rec:3: 'reput': 128 outside -128..127"},
      {recc::creatures::state_kind(), "nr: 2\nlokacja: (1,2)\n", "f.rec:2: 'lokacja': '(1,2)' is not a square (x,y,z)"},
      {recc::creatures::state_kind(), "nr: 2\nlokacja: (1,2,3,4)\n",
       "f.rec:2: 'lokacja': '(1,2,3,4)' is not a square (x,y,z)"},
      {recc::creatures::state_kind(), "nr: 2\nlokacja: 1,2,3\n", "f.rec:2: 'lokacja': '1,2,3' is not a square (x,y,z)"},
      {recc::creatures::state_kind(), "nr: 2\nlokacja: (1,-2,3)\n",
       "f.rec:2: 'lokacja': '(1,-2,3)' is not a square (x,y,z)"},
      {recc::creatures::state_kind(), "nr: 2\nlokacja: (1,2,70000)\n", "f.rec:2: 'lokacja': 70000 outside 0..65535"},
      {recc::creatures::state_kind(), "nr: 2\nbron: -1\n", "f.rec:2: 'bron': -1 outside 0..2147483647"},
      // The game makes up to 15 x the level in 32 bits.
      {recc::creatures::state_kind(), "nr: 2\npoziom: 2147483647\n", "f.rec:2: 'poziom': 2147483647 outside 0..143165576"},
      {recc::creatures::state_kind(), "nr: 2\npoziom: 1431655765\n", "f.rec:2: 'poziom': 1431655765 outside 0..143165576"},
      {recc::creatures::state_kind(), "nr: 2\npoziom: 143165577\n", "f.rec:2: 'poziom': 143165577 outside 0..143165576"},
      {recc::creatures::state_kind(), "nr: 2\npoziom: -1\n", "f.rec:2: 'poziom': -1 outside 0..143165576"},
      {recc::creatures::template_kind(), "nazwa: a\nrasa: 1\npoziom: 2147483647\n",
       "f.rec:3: 'poziom': 2147483647 outside 0..143165576"},
      {recc::creatures::area_list_kind(), "moby: 1\n", "f.rec:1: missing field 'kraina'"},
      {recc::creatures::area_list_kind(), "kraina: dlugiekrainy\n",
       "f.rec:1: 'kraina': text of 12 characters, at most 8"},
      {recc::creatures::area_list_kind(), "kraina: a\nmoby: 1 0\n", "f.rec:2: 'moby': 0 outside 1..1500"},
      {recc::creatures::area_list_kind(), "kraina: a\nmoby: 1501\n", "f.rec:2: 'moby': 1501 outside 1..1500"},
      {recc::creatures::area_list_kind(), "kraina: a\nmoby: " + hundred_and_one + "\n",
       "f.rec:2: 'moby': 101 numbers, at most 100"},
      {recc::creatures::area_list_kind(), "kraina: a\nmoby: 1 x\n", "f.rec:2: 'moby': 'x' is not a whole number"},
  };
  // The level bound follows from 32-bit signed arithmetic: 15 x 143165576 = 2147483640 still fits
  // below 2147483647, while 15 x 143165577 = 2147483655 does not. The source is printed on failure
  // to tell which row it was.
  for (const auto& c : cases) EXPECT_EQ(first_error(compile(c.source, c.kind)), c.error) << c.source;
}

// What the compiler writes, the engine reads: a small world declared and
// its area entered.
class CompiledWorld : public creaturetest::CreatureTest {};

TEST_F(CompiledWorld, DeclaresAndListsTheCompiledCreatures) {
  Compiled s = compile("nr: 7\nrasa: 21\ncechy: 4 22 46\n\nnr: 8\nrasa: 1\ncechy: 45\n", recc::creatures::static_kind());
  Compiled d = compile("nr: 7\nlokacja: (2,3,0)\npoziom: 4\n\nnr: 8\nlokacja: (2,4,0)\npoziom: 9\n",
                       recc::creatures::state_kind());
  Compiled t = compile("kraina: las\nmoby: 7 8\n", recc::creatures::area_list_kind());
  // The three messages are joined, so one comparison covers all three compilations.
  ASSERT_EQ(first_error(s) + first_error(d) + first_error(t), "");
  // The files have to be in place before DEKLARMOBY and SETRANGE run, since the engine's tables
  // are filled from them.
  dir.write(creatures::STATIC_FILE, s.image);
  dir.write(creatures::STATE_FILE, d.image);
  dir.write(creatures::AREA_LIST_FILE, t.image);
  dir.write_btf("area/las.are", {"(2,3,0)", "", ""});

  MOBS::DEKLARMOBY(0, 0, true);
  EXPECT_EQ(output(), "") << "a compiled world is declared without a report";
  // MOBY is indexed by the creature's number itself, unlike record() above.
  EXPECT_EQ(MOBY[7], creaturetest::state(4, {2, 3, 0}));
  // Creature 8 has level 9, and 15 x 9 = 135.
  EXPECT_EQ(MOBS::DAJHAPMOBA(8), 135);
  EXPECT_TRUE(PROFF2::CZY(MOBCODE::WEDRUJE, 7));
  // This creature is built by the fixture with the same trait 45 that creature 8 has in the
  // source, not read back from the file.
  EXPECT_EQ(PROFF2::GET_PLEC(creaturetest::mob(8, {45})), 1);
  EXPECT_EQ(KAVPN2::MOBINFO(7, 2), 21);

  // The area has to be named first, because SETRANGE picks the creature list by it: "las.are"
  // finds the list compiled as "las".
  G1.PLIKAREA = "las.are";
  TARVIK::SETRANGE();
  EXPECT_EQ(MOBYWK.KRAINA, "las");
  EXPECT_EQ(MOBYWK.LAST, 3);
  EXPECT_EQ(MOBYWK.MOBY[2], 8);
}

}  // namespace
