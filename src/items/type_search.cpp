#include "items/catalogue.h"
#include "items/commands.h"

namespace KAVPN2 {

// Finds an item of type TYP in the list; with KTORY 0 from the first entry,
// otherwise after the entry holding item KTORY (no wrap-around). Callers step
// through a list by passing back the number they got.
LongInt CZYMASZGDZIESTYP(const TOBJLIST& GDZIE, Byte TYP, bool& MAM, LongInt& KTORY) {
  MAM = false;
  int from = 1;
  if (KTORY != 0) {
    from = 0;
    for (int i = 1; i <= GDZIE.LAST && i <= TOBJLIST::MAX; ++i)
      if (GDZIE.OBJ[i].NUMER == KTORY) {
        from = i + 1;
        break;
      }
    if (from == 0) return 0;
  }
  for (int i = from; i <= GDZIE.LAST && i <= TOBJLIST::MAX; ++i) {
    Word nr = GDZIE.OBJ[i].NUMER;
    if (nr == 0 || OBJINFO(nr, 5) != TYP) continue;
    MAM = true;
    KTORY = nr;
    return nr;
  }
  return 0;
}

}  // namespace KAVPN2
