// The record kinds of the world lists of a new game (containers and ground
// piles): their text form compiled through the record compiler, and the
// compiled files loaded by the game.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "codec/cp1250.h"
#include "state/world.h"
#include "support/data_dir.h"
#include "support/text_state.h"
#include "text/qlist.h"
#include "text/scrambler.h"
#include "support/recc_compile.h"
#include "tools/recc_world.h"
#include "world/ground.h"

namespace {

using testsupport::Compiled;
using testsupport::compile;
using testsupport::first_error;
using testsupport::record;

// Containers are stored in source order without numbers. An item given without a count stands for
// one piece, and a list of 0; alone means no items, which a container may have.
TEST(ReccWorld, ContainersKeepTheirScrambledNameSquareAndContents) {
  Compiled c = compile(
      "nazwa: stara skrzynia\nlokacja: (280,337,13)\nprzedmioty: 1001;500:12;\n\n"
      "nazwa: beczka\nlokacja: (1,2,3)\nprzedmioty: 0;\n",
      recc::world::container_kind());
  ASSERT_TRUE(c.errors.empty()) << first_error(c);
  ASSERT_EQ(c.image.size(), 2 * codec::size_of<TPOJEMNIK>());
  const std::string bytes(c.image.begin(), c.image.end());
  EXPECT_EQ(bytes.find("skrzynia"), std::string::npos) << "the name is stored scrambled";

  const TPOJEMNIK first = record<TPOJEMNIK>(c, 0);
  EXPECT_EQ(COMMON::ZAKOD(false, first.NAZWA.str()), "stara skrzynia");
  EXPECT_EQ(first.WSP, (TLOKWSP{280, 337, 13}));
  ASSERT_EQ(first.OL.LAST, 2);
  EXPECT_EQ(first.OL.OBJ[1], (TOBJLIST_ENTRY{1001, 1}));
  EXPECT_EQ(first.OL.OBJ[2], (TOBJLIST_ENTRY{500, 12}));
  // 1 + 12: SUMA counts pieces, while LAST counts entries.
  EXPECT_EQ(first.OL.SUMA, 13);
  EXPECT_EQ(first.OL.CZYP, 0);
  const TPOJEMNIK second = record<TPOJEMNIK>(c, 1);
  EXPECT_EQ(second.OL.LAST, 0) << "an empty container";
  EXPECT_EQ(second.OL.SUMA, 0);
}

// A pile that expires carries its number of days in TIMER. One that does not may leave dni out,
// and its TIMER is then 0.
TEST(ReccWorld, PilesKeepWhetherAndWhenTheyExpire) {
  Compiled c = compile(
      "lokacja: (285,337,13)\nprzedmioty: 1003;500:4\nwygasa: tak\ndni: 6\n\n"
      "lokacja: (302,336,12)\nprzedmioty: 500:3;88;\nwygasa: nie\n",
      recc::world::ground_kind());
  ASSERT_TRUE(c.errors.empty()) << first_error(c);
  const TLOKOBJLIST expiring = record<TLOKOBJLIST>(c, 0);
  EXPECT_EQ(expiring.WSP, (TLOKWSP{285, 337, 13}));
  EXPECT_TRUE(expiring.WOLNOKASOWAC);
  EXPECT_EQ(expiring.TIMER, 6);
  EXPECT_EQ(expiring.OL.LAST, 2) << "the last entry may go without its ';'";
  EXPECT_EQ(expiring.OL.SUMA, 5);
  const TLOKOBJLIST kept = record<TLOKOBJLIST>(c, 1);
  EXPECT_FALSE(kept.WOLNOKASOWAC);
  EXPECT_EQ(kept.TIMER, 0);
}

// Each source is tried against its own kind, and the fragment must stand in the first message. The
// item rules differ from those of a shop: a count of 0 is refused here, and so is item 0 with a
// count, although 0; alone is a valid empty list. The counts are also bounded together: 40000 and
// 30000 each fit, but their sum of 70000 is over 65000. An empty source fails because a container
// file needs at least one record, and a pile, unlike a container, may not be empty.
TEST(ReccWorld, FaultsAreRefusedAtTheirLines) {
  struct Case {
    // The kind is held by value, so each case keeps its own copy for the whole loop.
    const recc::Kind kind;
    const char* source;
    const char* message;
  };
  const Case cases[] = {
      {recc::world::container_kind(), "nazwa: x\nlokacja: (1,2,3)\n", "missing field 'przedmioty'"},
      {recc::world::container_kind(), "nazwa:\nlokacja: (1,2,3)\nprzedmioty: 0;\n", "needs a name"},
      {recc::world::container_kind(), "nazwa: x\nlokacja: (1,2)\nprzedmioty: 0;\n", "not a square"},
      {recc::world::container_kind(), "nazwa: x\nlokacja: (1,2,3)\nprzedmioty: 12;;13;\n", "empty entry"},
      {recc::world::container_kind(), "nazwa: x\nlokacja: (1,2,3)\nprzedmioty: 12:0;\n", "outside 1..65000"},
      {recc::world::container_kind(), "nazwa: x\nlokacja: (1,2,3)\nprzedmioty: 0:5;\n", "outside 1..65535"},
      {recc::world::container_kind(), "nazwa: x\nlokacja: (1,2,3)\nprzedmioty: 12:40000;13:30000;\n",
       "at most 65000"},
      {recc::world::container_kind(), "nazwa: x\nlokacja: (1,2,3)\nprzedmioty: 12:a;\n", "not a whole number"},
      {recc::world::container_kind(),
       "nazwa: ta nazwa pojemnika jest o wiele za długa\nlokacja: (1,2,3)\nprzedmioty: 0;\n", "at most 30"},
      {recc::world::container_kind(), "", "too few records"},
      {recc::world::ground_kind(), "lokacja: (1,2,3)\nprzedmioty: 0;\nwygasa: nie\n", "at least one item"},
      {recc::world::ground_kind(), "lokacja: (1,2,3)\nprzedmioty: 5;\nwygasa: tak\n", "'dni' of 1 or more"},
      {recc::world::ground_kind(), "lokacja: (1,2,3)\nprzedmioty: 5;\nwygasa: tak\ndni: 0\n", "'dni' of 1"},
      {recc::world::ground_kind(), "lokacja: (1,2,3)\nprzedmioty: 5;\nwygasa: moze\n", "neither tak nor nie"},
  };
  for (const Case& k : cases) {
    Compiled c = compile(k.source, k.kind);
    ASSERT_FALSE(c.errors.empty()) << k.source;
    EXPECT_NE(c.errors.front().find(k.message), std::string::npos) << k.source << " -> " << c.errors.front();
  }
  // Sixty-one different items do not fit in one list.
  std::string many = "nazwa: x\nlokacja: (1,2,3)\nprzedmioty:";
  // The numbers all differ and each counts one piece, so the sum is only 61 and nothing but the
  // limit of 60 entries can be hit. The blanks between the entries are allowed.
  for (int i = 1; i <= 61; ++i) many += " " + std::to_string(i) + ";";
  Compiled c = compile(many + "\n", recc::world::container_kind());
  ASSERT_FALSE(c.errors.empty());
  EXPECT_NE(first_error(c).find("more than 60"), std::string::npos) << first_error(c);
}

// Takes the compiled images the whole way into the game: they are written where a new game looks
// for its lists, loaded by INITSWIAT, and read back from the lists of SWIAT.
TEST(ReccWorld, ANewGameLoadsTheCompiledLists) {
  testsupport::TextState text;
  testsupport::DataDir dir;
  Compiled containers = compile(
      "nazwa: beczka\nlokacja: (280,337,13)\nprzedmioty: 1001;\n\n"
      "nazwa: skrzynia\nlokacja: (279,337,12)\nprzedmioty: 0;\n",
      recc::world::container_kind());
  Compiled piles = compile("lokacja: (285,337,13)\nprzedmioty: 1003;\nwygasa: tak\ndni: 6\n",
                           recc::world::ground_kind());
  // Both images must be good before they are written, or a fault in the source text would show up
  // as a loading error.
  ASSERT_TRUE(containers.errors.empty() && piles.errors.empty());
  // The file names mislead: lokobj.dat holds the containers, which go to POJEMNIKI, and
  // objdown.dat holds the piles, which go to LOKOBJE. Both must be in place before INITSWIAT runs.
  dir.write("dat/lokobj.dat", containers.image);
  dir.write("dat/objdown.dat", piles.image);
  MURGINIT::INITSWIAT();
  ASSERT_EQ(QLIST::TPOJ_ILEELEM(SWIAT.POJEMNIKI), 2);
  ASSERT_EQ(QLIST::TLOKOBJ_ILEELEM(SWIAT.LOKOBJE), 1);
  // Each record goes to the front: the lists hold the file in reverse.
  TPOJEMNIK first;
  QLIST::TPOJ_RETRIEVE(QLIST::TPOJ_FIRST(SWIAT.POJEMNIKI), SWIAT.POJEMNIKI, first);
  // skrzynia is the second block of the source, so finding it first shows the reversed order. The
  // name is still scrambled in the loaded record.
  EXPECT_EQ(COMMON::ZAKOD(false, first.NAZWA.str()), "skrzynia");
  TLOKOBJLIST pile;
  QLIST::TLOKOBJ_RETRIEVE(QLIST::TLOKOBJ_FIRST(SWIAT.LOKOBJE), SWIAT.LOKOBJE, pile);
  EXPECT_EQ(pile.WSP, (TLOKWSP{285, 337, 13}));
  EXPECT_EQ(pile.TIMER, 6);
  // SWIAT is global and outlives this test, so both lists are reset for whatever runs next in the
  // same process.
  QLIST::TPOJ_INIT_L(SWIAT.POJEMNIKI);
  QLIST::TLOKOBJ_INIT_L(SWIAT.LOKOBJE);
}

}  // namespace
