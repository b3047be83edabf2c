/*
 * Implements two kinds of list behind plain functions. The QLIST functions work on linked lists
 * through shared templates, where a position is the cell before its element, so insertion and
 * removal need no search for a predecessor. The QLISTTAB functions keep quests in a table of owned
 * pointers, filled from 1 without gaps. An insertion or removal there moves at most one other
 * quest, so the table does not keep its order.
 */
#include "text/qlist.h"

#include "codec/cp1250.h"
#include "text/screen.h"

namespace {

template <class T>
void init(LList<T>& L) {
  L.reset();
}

// Walks the whole chain on each call, so a loop that tests against the end position pays for the
// full length every step.
template <class T>
LCell<T>* endl(const LList<T>& L) {
  LCell<T>* c = L.header();
  while (c && c->NEXT) c = c->NEXT;
  return c;
}

// Stays on p at the last cell, so stepping past the end never yields null.
template <class T>
LCell<T>* next(LCell<T>* p) {
  return p && p->NEXT ? p->NEXT : p;
}

// Links the new cell right after p: p then denotes x, and the element formerly at p follows it.
template <class T>
void insert(const T& x, LCell<T>* p) {
  // The literal is split after \x99 because the c that follows is a hex digit and would be read
  // into the escape.
  if (!p) {
    // Printed as stored, without conversion.
    screen::write_bytes("Brak pami\xC4\x99" "ci");
    screen::newline();
    return;
  }
  auto* c = new LCell<T>();
  c->ELEMENT = x;
  c->NEXT = p->NEXT;
  p->NEXT = c;
}

// Frees the cell after p, so p stays valid and now denotes the following element. A position equal
// to the freed cell dangles.
template <class T>
void remove(LCell<T>* p) {
  if (!p || !p->NEXT) return;
  LCell<T>* c = p->NEXT;
  p->NEXT = c->NEXT;
  delete c;
}

template <class T>
Word count(const LList<T>& L) {
  Word n = 0;
  for (LCell<T>* c = L.header(); c && c->NEXT; c = c->NEXT) ++n;
  return n;
}

}  // namespace

namespace QLIST {

void TPOJ_INIT_L(L_TPOJ_LIST& L) { init(L); }
L_TPOJ_POSITION TPOJ_FIRST(const L_TPOJ_LIST& L) { return L.header(); }
L_TPOJ_POSITION TPOJ_ENDL(const L_TPOJ_LIST& L) { return endl(L); }
L_TPOJ_POSITION TPOJ_NEXT(L_TPOJ_POSITION p, const L_TPOJ_LIST&) { return next(p); }
void TPOJ_INSERT_L(const TPOJEMNIK& x, L_TPOJ_POSITION p, L_TPOJ_LIST&) { insert(x, p); }
void TPOJ_DELETE_L(L_TPOJ_POSITION& p, L_TPOJ_LIST&) { remove(p); }
void TPOJ_RETRIEVE(L_TPOJ_POSITION p, const L_TPOJ_LIST&, TPOJEMNIK& x) {
  if (p && p->NEXT) x = p->NEXT->ELEMENT;
}
void TPOJ_RETRIEVEP(L_TPOJ_POSITION p, const L_TPOJ_LIST&, L_TPOJ_POINTER& c) {
  c = p ? p->NEXT : nullptr;
}
Word TPOJ_ILEELEM(const L_TPOJ_LIST& L) { return count(L); }

void TLOKOBJ_INIT_L(L_TLOKOBJ_LIST& L) { init(L); }
L_TLOKOBJ_POSITION TLOKOBJ_FIRST(const L_TLOKOBJ_LIST& L) { return L.header(); }
L_TLOKOBJ_POSITION TLOKOBJ_ENDL(const L_TLOKOBJ_LIST& L) { return endl(L); }
L_TLOKOBJ_POSITION TLOKOBJ_NEXT(L_TLOKOBJ_POSITION p, const L_TLOKOBJ_LIST&) { return next(p); }
void TLOKOBJ_INSERT_L(const TLOKOBJLIST& x, L_TLOKOBJ_POSITION p, L_TLOKOBJ_LIST&) { insert(x, p); }
void TLOKOBJ_DELETE_L(L_TLOKOBJ_POSITION& p, L_TLOKOBJ_LIST&) { remove(p); }
void TLOKOBJ_RETRIEVE(L_TLOKOBJ_POSITION p, const L_TLOKOBJ_LIST&, TLOKOBJLIST& x) {
  if (p && p->NEXT) x = p->NEXT->ELEMENT;
}
void TLOKOBJ_RETRIEVEP(L_TLOKOBJ_POSITION p, const L_TLOKOBJ_LIST&, L_TLOKOBJ_POINTER& c) {
  c = p ? p->NEXT : nullptr;
}
Word TLOKOBJ_ILEELEM(const L_TLOKOBJ_LIST& L) { return count(L); }

}  // namespace QLIST

namespace QLISTTAB {

// Sets the rule the other functions rely on: I_MAX, the first free position, is I_LAST + 1.
void INIT_L(LISTTQUEST& L) {
  for (auto& e : L.ELEMENT) e.reset();
  L.I_MAX = 1;
  L.I_LAST = 0;
  L.I_AKT = 0;
}

Byte ENDL(const LISTTQUEST& L) { return L.I_MAX; }
Word ILEELEM(const LISTTQUEST& L) { return L.I_LAST; }

bool INSERT_L(const TQUEST& x, Byte p, LISTTQUEST& L) {
  if (L.I_LAST >= LISTTQUEST::MAX) {
    screen::writeln("Za dużo aktywnych zadań: nowe zadanie nie zostało rozpoczęte."_w);
    return false;
  }
  // p equal to I_MAX appends; anything beyond it would leave a gap.
  if (p < 1 || p > L.I_MAX) return false;
  // The quest at p moves to the free end slot to make room: inserting X at 1 into A, B gives X, B,
  // A.
  L.ELEMENT[L.I_MAX] = std::move(L.ELEMENT[p]);
  L.ELEMENT[p] = std::make_unique<TQUEST>(x);
  L.I_MAX = static_cast<Byte>(L.I_MAX + 1);
  L.I_LAST = static_cast<Byte>(L.I_LAST + 1);
  return true;
}

void DELETE_L(Byte& p, LISTTQUEST& L) {
  if (p < 1 || p > L.I_LAST) return;
  L.ELEMENT[p].reset();
  // The last quest fills the hole: deleting 1 from A, B, C gives C, B.
  if (p != L.I_LAST) L.ELEMENT[p] = std::move(L.ELEMENT[L.I_LAST]);
  L.ELEMENT[L.I_LAST].reset();
  L.I_LAST = static_cast<Byte>(L.I_LAST - 1);
  L.I_MAX = static_cast<Byte>(L.I_MAX - 1);
}

void RETRIEVEP(Byte p, const LISTTQUEST& L, QPOINTER& q) {
  q = LISTTQUEST::MAX >= p ? L.ELEMENT[p].get() : nullptr;
}

void RETRIEVE(Byte p, const LISTTQUEST& L, TQUEST& x) {
  if (p <= LISTTQUEST::MAX && L.ELEMENT[p]) x = *L.ELEMENT[p];
}

void MAKENULL_L(LISTTQUEST& L) { INIT_L(L); }
bool EMPTY_L(const LISTTQUEST& L) { return L.I_MAX == 0; }

}  // namespace QLISTTAB
