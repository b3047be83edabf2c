/*
 * Tests objects lying on the ground and in containers, from adding and removing piles through
 * daily ageing and searching to loading the lists for a new game. The fixture writes a catalogue
 * of 20 objects and puts the player on (5,5,1). Most tests then call EARTH, whose last argument is
 * false to put objects down and true to take them away, and look up the resulting pile in
 * SWIAT.LOKOBJE. The lists, LOKOBJ and ROZKAZ are global, so they are emptied again after each
 * test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "codec/cp1250.h"
#include "items/catalogue.h"
#include "platform/clock.h"
#include "state/command.h"
#include "state/flags.h"
#include "state/player.h"
#include "state/world.h"
#include "support/data_dir.h"
#include "support/text_state.h"
#include "text/qlist.h"
#include "text/scrambler.h"
#include "world/ground.h"

namespace {

struct Ground : ::testing::Test {
  testsupport::TextState text;
  testsupport::DataDir dir;
  Ground() {
    platform::clock::set_virtual(true);
    std::vector<Byte> cat;
    for (Word n = 1; n <= 20; ++n) {
      TOBJ o{};
      o.NUMER = n;
      o.NAZWA = n == 7 ? "kamień"_w : "rzecz" + std::to_string(n);
      auto img = items::encode_record(o);
      cat.insert(cat.end(), img.begin(), img.end());
    }
    dir.write("dat/obj.dat", cat);
    items::reset_cache();
    QLIST::TPOJ_INIT_L(SWIAT.POJEMNIKI);
    QLIST::TLOKOBJ_INIT_L(SWIAT.LOKOBJE);
    G1.LOKAC = {5, 5, 1};
    // The working copy must carry the coordinates of the player's square, since the tests expect
    // it to follow that square's pile.
    LOKOBJ = TLOKOBJLIST{};
    LOKOBJ.WSP = G1.LOKAC;
  }
  ~Ground() override {
    QLIST::TPOJ_INIT_L(SWIAT.POJEMNIKI);
    QLIST::TLOKOBJ_INIT_L(SWIAT.LOKOBJE);
    LOKOBJ = TLOKOBJLIST{};
    ROZKAZ = TSTRTAB{};
    items::reset_cache();
  }
  // The list starts with a header node that holds no pile, so the walk looks at p->NEXT. The
  // result points into the node itself: look the pile up again after a call that may delete it.
  TLOKOBJLIST* pile_at(const TLOKWSP& w) {
    for (auto* p = SWIAT.LOKOBJE.header(); p && p->NEXT; p = p->NEXT)
      if (p->NEXT->ELEMENT.WSP == w) return &p->NEXT->ELEMENT;
    return nullptr;
  }
};

TEST_F(Ground, NewPilesAndTheirTimers) {
  // Twenty separate squares give twenty fresh timers, so a value outside 4 to 8 has many chances
  // to show up.
  for (int i = 0; i < 20; ++i) {
    ASSERT_TRUE(KAVPN2::EARTH(7, 1, TLOKWSP{Word(10 + i), 0, 0}, false));
    TLOKOBJLIST* p = pile_at({Word(10 + i), 0, 0});
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->WOLNOKASOWAC);
    EXPECT_GE(p->TIMER, 4);
    EXPECT_LE(p->TIMER, 8);
  }
  BOOLE[19] = 1;  // items never expire on this square
  // Coordinates (0,0,0) stand for the player's own square: the pile turns up at G1.LOKAC, which is
  // (5,5,1).
  ASSERT_TRUE(KAVPN2::EARTH(7, 1, TLOKWSP{0, 0, 0}, false));
  EXPECT_FALSE(pile_at(G1.LOKAC)->WOLNOKASOWAC);
  EXPECT_EQ(pile_at(G1.LOKAC)->TIMER, 0);
  EXPECT_EQ(LOKOBJ.OL.SUMA, 1);  // the working copy of the square follows
}

TEST_F(Ground, APileAtItsLimitRefusesAndKeepsEverything) {
  ASSERT_TRUE(KAVPN2::EARTH(7, 64996, G1.LOKAC, false));
  text.take();
  // The limit is 65000 pieces in a pile: 64996 + 5 = 65001 is refused with nothing added, while
  // 64996 + 4 below just fits.
  EXPECT_FALSE(KAVPN2::EARTH(8, 5, G1.LOKAC, false));
  EXPECT_EQ(text.take(), "Tu się więcej nie zmieści.\n"_w);
  EXPECT_EQ(pile_at(G1.LOKAC)->OL.SUMA, 64996);
  EXPECT_TRUE(KAVPN2::EARTH(8, 4, G1.LOKAC, false));
}

TEST_F(Ground, ASixtyFirstKindIsRefused) {
  for (Word nr = 1; nr <= 60; ++nr) ASSERT_TRUE(KAVPN2::EARTH(nr, 1, G1.LOKAC, false));
  EXPECT_FALSE(KAVPN2::EARTH(61, 1, G1.LOKAC, false));
  EXPECT_TRUE(KAVPN2::EARTH(60, 1, G1.LOKAC, false));  // one more of a kind held is fine
  EXPECT_EQ(pile_at(G1.LOKAC)->OL.LAST, 60);
}

TEST_F(Ground, TouchingAPileRefreshesItsTimerAndEmptyingDeletesIt) {
  ASSERT_TRUE(KAVPN2::EARTH(7, 3, G1.LOKAC, false));
  pile_at(G1.LOKAC)->TIMER = 2;
  EXPECT_TRUE(KAVPN2::EARTH(7, 1, G1.LOKAC, true));
  EXPECT_EQ(pile_at(G1.LOKAC)->TIMER, 4);
  EXPECT_EQ(LOKOBJ.OL.SUMA, 2);
  EXPECT_FALSE(KAVPN2::EARTH(9, 1, G1.LOKAC, true));  // nothing of that kind: nothing removed
  EXPECT_TRUE(KAVPN2::EARTH(7, 2, G1.LOKAC, true));
  EXPECT_EQ(pile_at(G1.LOKAC), nullptr);
}

TEST_F(Ground, DailyAgeingSkipsThePlayersSquare) {
  ASSERT_TRUE(KAVPN2::EARTH(7, 1, {1, 1, 1}, false));
  ASSERT_TRUE(KAVPN2::EARTH(7, 1, {2, 2, 2}, false));
  ASSERT_TRUE(KAVPN2::EARTH(7, 1, G1.LOKAC, false));
  pile_at({1, 1, 1})->TIMER = 1;
  pile_at({2, 2, 2})->TIMER = 5;
  pile_at(G1.LOKAC)->TIMER = 1;
  // A timer of 1 runs out and its pile is deleted, 5 drops to 4, and the pile under the player
  // keeps its 1.
  KAVPN2::KASUJOBJ();
  EXPECT_EQ(pile_at({1, 1, 1}), nullptr);
  EXPECT_EQ(pile_at({2, 2, 2})->TIMER, 4);
  EXPECT_EQ(pile_at(G1.LOKAC)->TIMER, 1);
}

TEST_F(Ground, SearchingAContainerMovesItsItemsToTheGround) {
  TPOJEMNIK box;
  box.NAZWA = COMMON::ZAKOD(true, "skrzynia");
  box.WSP = G1.LOKAC;
  // LAST and SUMA are filled in by hand and must agree with the entries: two kinds, 3 + 1 = 4
  // pieces.
  box.OL.OBJ[1] = {7, 3};
  box.OL.OBJ[2] = {8, 1};
  box.OL.LAST = 2;
  box.OL.SUMA = 4;
  QLIST::TPOJ_INSERT_L(box, QLIST::TPOJ_FIRST(SWIAT.POJEMNIKI), SWIAT.POJEMNIKI);
  ROZKAZ[1] = "przeszukaj";
  ROZKAZ[2] = "skrzynia";
  ROZKAZ[10] = "skrzynia";
  KAVPN2::PRZESZUKAJ();
  EXPECT_EQ(text.take(), "A oto co znalazłeś: 3*kamień, rzecz8.\n"_w);
  EXPECT_EQ(pile_at(G1.LOKAC)->OL.SUMA, 4);
  // The emptied container is still found, so the answer differs from the one for an unknown name
  // below.
  KAVPN2::PRZESZUKAJ();
  EXPECT_EQ(text.take(), "Tu już nic więcej nie ma.\n"_w);
  ROZKAZ[10] = "beczka";
  ROZKAZ[2] = "beczka";
  KAVPN2::PRZESZUKAJ();
  EXPECT_EQ(text.take(), "Nie ma tu niczego takiego.\n");
}

TEST_F(Ground, NewGameListsComeInReverseFileOrder) {
  std::vector<Byte> boxes, piles;
  for (Word i = 1; i <= 3; ++i) {
    TPOJEMNIK b;
    b.NAZWA = COMMON::ZAKOD(true, "b" + std::to_string(i));
    // X records the position in the file, which lets the order be read back from the loaded lists.
    b.WSP = {i, 0, 0};
    codec::encode(boxes, b);
    TLOKOBJLIST p;
    p.WSP = {i, 9, 0};
    codec::encode(piles, p);
  }
  // Mind the file names: lokobj.dat holds the containers and objdown.dat the piles.
  dir.write("dat/lokobj.dat", boxes);
  dir.write("dat/objdown.dat", piles);
  MURGINIT::INITSWIAT();
  std::vector<Word> box_order, pile_order;
  for (auto* p = SWIAT.POJEMNIKI.header(); p->NEXT; p = p->NEXT) box_order.push_back(p->NEXT->ELEMENT.WSP.X);
  for (auto* p = SWIAT.LOKOBJE.header(); p->NEXT; p = p->NEXT) pile_order.push_back(p->NEXT->ELEMENT.WSP.X);
  EXPECT_EQ(box_order, (std::vector<Word>{3, 2, 1}));
  EXPECT_EQ(pile_order, (std::vector<Word>{3, 2, 1}));
}

}  // namespace
