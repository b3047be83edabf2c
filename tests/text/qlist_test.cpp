/*
 * Exercises two kinds of list: linked cells addressed by pointer positions, and a fixed array of
 * quest pointers addressed by Byte positions. In both, a walk goes from FIRST through NEXT until
 * it meets ENDL, the place past the last element and so also the place to append. The linked lists
 * keep their order on insert and delete, while the quest array opens or closes a gap by moving one
 * element. INIT_L runs before the other calls on a list, and TextState captures what refused
 * inserts print.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "codec/cp1250.h"
#include "state/player.h"
#include "support/text_state.h"
#include "text/qlist.h"

namespace {

TPOJEMNIK container(const char* name) {
  TPOJEMNIK p;
  p.NAZWA = name;
  return p;
}

std::vector<std::string> names(const L_TPOJ_LIST& L) {
  std::vector<std::string> r;
  // ENDL must be compared before retrieving: it is a real position but holds no element. On an
  // empty list FIRST equals ENDL, so the loop body never runs.
  for (L_TPOJ_POSITION p = QLIST::TPOJ_FIRST(L); p != QLIST::TPOJ_ENDL(L); p = QLIST::TPOJ_NEXT(p, L)) {
    TPOJEMNIK x;
    QLIST::TPOJ_RETRIEVE(p, L, x);
    r.push_back(x.NAZWA.str());
  }
  return r;
}

TEST(TextLists, NewListIsEmpty) {
  L_TPOJ_LIST L;
  QLIST::TPOJ_INIT_L(L);
  EXPECT_EQ(QLIST::TPOJ_ILEELEM(L), 0);
  EXPECT_EQ(QLIST::TPOJ_FIRST(L), QLIST::TPOJ_ENDL(L));
  EXPECT_EQ(QLIST::TPOJ_NEXT(QLIST::TPOJ_ENDL(L), L), QLIST::TPOJ_ENDL(L));  // the last cell stays
}

TEST(TextLists, InsertAtFirstAndAtEnd) {
  L_TPOJ_LIST L;
  QLIST::TPOJ_INIT_L(L);
  // Inserting at a position puts the new element before the one there, so "a" then "b" at FIRST
  // reads b, a. At ENDL the same two calls read a, b.
  QLIST::TPOJ_INSERT_L(container("a"), QLIST::TPOJ_FIRST(L), L);
  QLIST::TPOJ_INSERT_L(container("b"), QLIST::TPOJ_FIRST(L), L);
  EXPECT_EQ(names(L), (std::vector<std::string>{"b", "a"}));
  QLIST::TPOJ_INIT_L(L);  // a fresh header: the old cells are released
  QLIST::TPOJ_INSERT_L(container("a"), QLIST::TPOJ_ENDL(L), L);
  QLIST::TPOJ_INSERT_L(container("b"), QLIST::TPOJ_ENDL(L), L);
  EXPECT_EQ(names(L), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(QLIST::TPOJ_ILEELEM(L), 2);
}

TEST(TextLists, DeleteAndChangeInPlace) {
  L_TLOKOBJ_LIST L;
  QLIST::TLOKOBJ_INIT_L(L);
  for (Word x : {Word(1), Word(2), Word(3)}) {
    TLOKOBJLIST pile;
    pile.WSP = {x, 0, 0};
    QLIST::TLOKOBJ_INSERT_L(pile, QLIST::TLOKOBJ_ENDL(L), L);
  }
  L_TLOKOBJ_POSITION end = QLIST::TLOKOBJ_ENDL(L);
  QLIST::TLOKOBJ_DELETE_L(end, L);  // no successor: nothing changes
  EXPECT_EQ(QLIST::TLOKOBJ_ILEELEM(L), 3);

  // A position stands for the cell before its element, which is why the last cell is the end
  // position. One NEXT from FIRST therefore reaches the second pile.
  L_TLOKOBJ_POSITION p = QLIST::TLOKOBJ_NEXT(QLIST::TLOKOBJ_FIRST(L), L);  // the element at p is pile 2
  L_TLOKOBJ_POINTER c = nullptr;
  QLIST::TLOKOBJ_RETRIEVEP(p, L, c);
  // A fatal assertion, since the lines below dereference c.
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->ELEMENT.WSP.X, 2);
  c->ELEMENT.TIMER = 9;  // shared with the list
  TLOKOBJLIST copy;
  QLIST::TLOKOBJ_RETRIEVE(p, L, copy);
  EXPECT_EQ(copy.TIMER, 9);
  copy.TIMER = 1;  // a copy
  QLIST::TLOKOBJ_RETRIEVE(p, L, copy);
  EXPECT_EQ(copy.TIMER, 9);

  QLIST::TLOKOBJ_DELETE_L(p, L);
  EXPECT_EQ(QLIST::TLOKOBJ_ILEELEM(L), 2);
  std::vector<Word> xs;
  for (auto q = QLIST::TLOKOBJ_FIRST(L); q != QLIST::TLOKOBJ_ENDL(L); q = QLIST::TLOKOBJ_NEXT(q, L)) {
    QLIST::TLOKOBJ_RETRIEVE(q, L, copy);
    xs.push_back(copy.WSP.X);
  }
  EXPECT_EQ(xs, (std::vector<Word>{1, 3}));
}

TEST(TextLists, InsertAtNoPositionSaysSo) {
  testsupport::TextState state;
  G1.TRYB = 3;  // printed as stored, whatever the code page
  L_TPOJ_LIST L;
  QLIST::TPOJ_INIT_L(L);
  // A null position leaves the list as it was and reports through the text output instead of a
  // return value.
  QLIST::TPOJ_INSERT_L(container("a"), nullptr, L);
  EXPECT_EQ(QLIST::TPOJ_ILEELEM(L), 0);
  EXPECT_EQ(state.take(), "Brak pamięci\n");
}

TQUEST quest(const std::string& ciag) {
  TQUEST q;
  q.CIAG = ciag;
  return q;
}

// Reads the quests by position, 1 up to ENDL - 1. The pointer is reset on each pass, so an empty
// slot shows as "(nil)" and not as the quest before it.
std::vector<std::string> quests(const LISTTQUEST& L) {
  std::vector<std::string> r;
  for (Byte p = QLISTTAB::FIRST(); p != QLISTTAB::ENDL(L); p = QLISTTAB::NEXT(p)) {
    QPOINTER q = nullptr;
    QLISTTAB::RETRIEVEP(p, L, q);
    r.push_back(q ? q->CIAG.str() : "(nil)");
  }
  return r;
}

TEST(TextLists, QuestListDeleteMovesTheLastIntoTheHole) {
  LISTTQUEST L;
  QLISTTAB::INIT_L(L);
  // The end position is the count plus one: 1 when empty, 4 after three inserts, 3 after one
  // delete.
  EXPECT_EQ(QLISTTAB::ENDL(L), 1);
  EXPECT_EQ(QLISTTAB::ILEELEM(L), 0);
  for (const char* c : {"A", "B", "C"}) QLISTTAB::INSERT_L(quest(c), QLISTTAB::ENDL(L), L);
  EXPECT_EQ(quests(L), (std::vector<std::string>{"A", "B", "C"}));
  Byte p = 1;
  QLISTTAB::DELETE_L(p, L);
  // Order is not kept: C moves from place 3 to place 1 and B stays at 2. Code that deletes while
  // walking must look at the same position again.
  EXPECT_EQ(quests(L), (std::vector<std::string>{"C", "B"}));
  EXPECT_EQ(QLISTTAB::ILEELEM(L), 2);
  EXPECT_EQ(QLISTTAB::ENDL(L), 3);
  EXPECT_EQ(L.ELEMENT[3], nullptr);  // the old last position is empty

  // Inserting before an element moves that element to the end.
  QLISTTAB::INSERT_L(quest("D"), 1, L);
  EXPECT_EQ(quests(L), (std::vector<std::string>{"D", "B", "C"}));
  TQUEST x;
  QLISTTAB::RETRIEVE(3, L, x);
  EXPECT_EQ(x.CIAG.str(), "C");
  QLISTTAB::MAKENULL_L(L);
  EXPECT_EQ(QLISTTAB::ILEELEM(L), 0);
  EXPECT_FALSE(QLISTTAB::EMPTY_L(L));  // the end position is 1, never 0
}

// The list has room for 40 quests: a 41st is refused with a message and
// nothing is written past the end.
TEST(TextLists, QuestListRefusesA41stQuest) {
  testsupport::TextState state;
  LISTTQUEST L;
  QLISTTAB::INIT_L(L);
  for (int i = 1; i <= 40; ++i) EXPECT_TRUE(QLISTTAB::INSERT_L(quest(std::to_string(i)), QLISTTAB::ENDL(L), L));
  EXPECT_EQ(state.take(), "");
  EXPECT_EQ(QLISTTAB::ENDL(L), 41);
  EXPECT_FALSE(QLISTTAB::INSERT_L(quest("41"), QLISTTAB::ENDL(L), L));
  // A full list refuses an insert at the front as well, because the quest displaced from place 1
  // would need place 41.
  EXPECT_FALSE(QLISTTAB::INSERT_L(quest("42"), 1, L));
  EXPECT_EQ(QLISTTAB::ILEELEM(L), 40);
  EXPECT_EQ(QLISTTAB::ENDL(L), 41);
  std::vector<std::string> want;
  for (int i = 1; i <= 40; ++i) want.push_back(std::to_string(i));
  EXPECT_EQ(quests(L), want);
  std::string out = state.take();
  EXPECT_NE(out.find("Za du"), std::string::npos) << out;
  // One line of output for each of the two refused inserts.
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 2);
  // A freed place takes a quest again.
  Byte p = 40;
  QLISTTAB::DELETE_L(p, L);
  EXPECT_TRUE(QLISTTAB::INSERT_L(quest("41"), QLISTTAB::ENDL(L), L));
  EXPECT_EQ(quests(L).back(), "41");
}

TEST(TextLists, LocationEquality) {
  // b, {0, 2, 3} and {1, 0, 3} each differ from a in one component, so a comparison that skipped a
  // component would fail here.
  TLOKWSP a{1, 2, 3}, b{1, 2, 4}, c{1, 2, 3};
  EXPECT_FALSE(TYPY::TLOKWSP_ROWNE(a, b));
  EXPECT_TRUE(TYPY::TLOKWSP_ROWNE(a, c));
  EXPECT_TRUE(a == c);
  EXPECT_FALSE(a == b);
  EXPECT_FALSE(TYPY::TLOKWSP_ROWNE(TLOKWSP{0, 2, 3}, a));
  EXPECT_FALSE(TYPY::TLOKWSP_ROWNE(TLOKWSP{1, 0, 3}, a));
}

}  // namespace
