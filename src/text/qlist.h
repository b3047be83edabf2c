// List operations on the world lists and the active-quest list.
#pragma once

#include "state/quests.h"
#include "state/world.h"

namespace QLIST {

// Frees all cells held before, so positions taken earlier must not be used afterwards.
void TPOJ_INIT_L(L_TPOJ_LIST& L);
L_TPOJ_POSITION TPOJ_FIRST(const L_TPOJ_LIST& L);
L_TPOJ_POSITION TPOJ_ENDL(const L_TPOJ_LIST& L);
// A walk starts at TPOJ_FIRST and must stop when the position equals TPOJ_ENDL, because the step
// does not move beyond it.
L_TPOJ_POSITION TPOJ_NEXT(L_TPOJ_POSITION p, const L_TPOJ_LIST& L);
void TPOJ_INSERT_L(const TPOJEMNIK& x, L_TPOJ_POSITION p, L_TPOJ_LIST& L);
// After a deletion, look at the same position again before stepping, or the element that moved up
// is skipped.
void TPOJ_DELETE_L(L_TPOJ_POSITION& p, L_TPOJ_LIST& L);
// At the end position x keeps its old value.
void TPOJ_RETRIEVE(L_TPOJ_POSITION p, const L_TPOJ_LIST& L, TPOJEMNIK& x);
// Gives the cell itself, still owned by the list, or null at the end position.
void TPOJ_RETRIEVEP(L_TPOJ_POSITION p, const L_TPOJ_LIST& L, L_TPOJ_POINTER& c);
Word TPOJ_ILEELEM(const L_TPOJ_LIST& L);

void TLOKOBJ_INIT_L(L_TLOKOBJ_LIST& L);
L_TLOKOBJ_POSITION TLOKOBJ_FIRST(const L_TLOKOBJ_LIST& L);
L_TLOKOBJ_POSITION TLOKOBJ_ENDL(const L_TLOKOBJ_LIST& L);
L_TLOKOBJ_POSITION TLOKOBJ_NEXT(L_TLOKOBJ_POSITION p, const L_TLOKOBJ_LIST& L);
void TLOKOBJ_INSERT_L(const TLOKOBJLIST& x, L_TLOKOBJ_POSITION p, L_TLOKOBJ_LIST& L);
void TLOKOBJ_DELETE_L(L_TLOKOBJ_POSITION& p, L_TLOKOBJ_LIST& L);
void TLOKOBJ_RETRIEVE(L_TLOKOBJ_POSITION p, const L_TLOKOBJ_LIST& L, TLOKOBJLIST& x);
void TLOKOBJ_RETRIEVEP(L_TLOKOBJ_POSITION p, const L_TLOKOBJ_LIST& L, L_TLOKOBJ_POINTER& c);
Word TLOKOBJ_ILEELEM(const L_TLOKOBJ_LIST& L);

}  // namespace QLIST

namespace QLISTTAB {

void INIT_L(LISTTQUEST& L);
inline Byte FIRST() { return 1; }
inline Byte NEXT(Byte p) { return static_cast<Byte>(p + 1); }
// One past the last quest, so in an empty list it equals FIRST.
Byte ENDL(const LISTTQUEST& L);
Word ILEELEM(const LISTTQUEST& L);
// Refused with a message when the list already holds 40 quests; true when inserted.
bool INSERT_L(const TQUEST& x, Byte p, LISTTQUEST& L);
// p is not changed, and may now hold the former last quest, so a walk must examine p again.
void DELETE_L(Byte& p, LISTTQUEST& L);
// The list keeps ownership. The pointer survives moves of the quest within the table, but not its
// deletion.
void RETRIEVEP(Byte p, const LISTTQUEST& L, QPOINTER& q);
void RETRIEVE(Byte p, const LISTTQUEST& L, TQUEST& x);
void MAKENULL_L(LISTTQUEST& L);
bool EMPTY_L(const LISTTQUEST& L);
inline bool CZYROWNE() { return true; }

}  // namespace QLISTTAB
