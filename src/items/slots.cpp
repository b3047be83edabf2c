/*
 * Answers whether a slot has room and which listed item has a given slot or type. The lists are
 * only read: each scan takes an entry's item number and compares the item's catalogue field from
 * OBJINFO, 4 for the slot and 5 for the type.
 */
#include <algorithm>

#include "items/catalogue.h"
#include "items/commands.h"

namespace {

constexpr Byte kRightHand = 1, kLeftHand = 2, kBothHands = 23;

int used(const TOBJLIST& OL) { return std::min<int>(OL.LAST, TOBJLIST::MAX); }

// A two-handed item fills both hands, and either hand blocks it.
bool counts_against(Byte worn, Byte IL) {
  if (worn == IL) return true;
  if ((IL == kRightHand || IL == kLeftHand) && worn == kBothHands) return true;
  return IL == kBothHands && (worn == kRightHand || worn == kLeftHand);
}

}  // namespace

namespace items {

Byte slot_capacity(Byte IL) {
  const Byte holds = slot_holds(IL);
  return holds == 0 ? 1 : holds;
}

bool consumable(const TOBJ& o) { return o.TYP == 5 || o.TYP == 6 || o.TYP == 7 || o.TYP == 18; }

}  // namespace items

namespace KAVPN2 {

// On false, KTORY is the entry that filled the slot; on true it is 0, while ILE still tells the
// pieces counted, at most 255.
bool CZYWOLNYSLOT(const TOBJLIST& GDZIE, Byte IL, Word& KTORY, Byte& ILE) {
  const Byte capacity = items::slot_capacity(IL);
  KTORY = 0;
  ILE = 0;
  // Counted wide: a stack of 256 arrows must not pass for an empty slot.
  LongInt counted = 0;
  for (int i = 1; i <= used(GDZIE); ++i) {
    const TOBJLIST_ENTRY& e = GDZIE.OBJ[i];
    if (e.NUMER == 0 || !counts_against(static_cast<Byte>(OBJINFO(e.NUMER, 4)), IL)) continue;
    counted += std::max<LongInt>(e.ILOSC, 0);
    ILE = static_cast<Byte>(std::min<LongInt>(counted, 255));
    KTORY = e.NUMER;
    if (counted >= capacity) return false;
  }
  KTORY = 0;
  return true;
}

LongInt CZYMASZGDZIESIL(const TOBJLIST& GDZIE, Byte IL) {
  for (int i = 1; i <= used(GDZIE); ++i) {
    const Word nr = GDZIE.OBJ[i].NUMER;
    // Exact match, unlike counts_against: an item of slot 23 is not found under 1 or 2.
    if (nr != 0 && OBJINFO(nr, 4) == IL) return nr;
  }
  return 0;
}

LongInt COWPRAWEJ(const TOBJLIST& GDZIE, Byte IL, bool& MAM, LongInt& KTORY) {
  const LongInt nr = CZYMASZGDZIESIL(GDZIE, IL);
  MAM = nr != 0;
  // KTORY gets the item's type here; its number is the return value.
  KTORY = MAM ? OBJINFO(static_cast<Word>(nr), 5) : 0;
  return nr;
}

// Callers step through a list by passing back the number they got.
LongInt CZYMASZGDZIESTYP(const TOBJLIST& GDZIE, Byte TYP, bool& MAM, LongInt& KTORY) {
  MAM = false;
  int from = 1;
  // KTORY 0 starts the walk; otherwise it resumes after the first entry with that number, so each
  // number should stand in one entry. With 7 and 9 both matching, the calls return 7, 9, then 0.
  // KTORY keeps its old value at the end, so MAM or the result must be tested.
  if (KTORY != 0) {
    from = 0;
    for (int i = 1; i <= used(GDZIE); ++i)
      if (GDZIE.OBJ[i].NUMER == KTORY) {
        from = i + 1;
        break;
      }
    if (from == 0) return 0;
  }
  for (int i = from; i <= used(GDZIE); ++i) {
    const Word nr = GDZIE.OBJ[i].NUMER;
    if (nr == 0 || OBJINFO(nr, 5) != TYP) continue;
    MAM = true;
    KTORY = nr;
    return nr;
  }
  return 0;
}

void JAKITYP(Word GDZIE, Byte& TAKI) { TAKI = static_cast<Byte>(OBJINFO(GDZIE, 5)); }

}  // namespace KAVPN2
