// The inventory listing (carried items, or the items lying on the ground)
// and the equipment listing (worn items by wear slot).
#pragma once

#include "state/itemlist.h"

namespace KAVPN2 {
// Prints OL, after moving its coin entries to the end; ZIEMIA for a ground
// pile (descriptions, no weights). A number as the command's second word
// filters by type: t only type t, -t all but type t. Flag 60 groups by type.
void EKWIP(TOBJLIST& OL, bool ZIEMIA);
// Prints OL by wear slot, one line per piece: the slot's label and the name.
void UZBROJENIE(const TOBJLIST& OL);
}  // namespace KAVPN2
