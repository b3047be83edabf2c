// Item commands and wear slots.
#pragma once

#include <string>

#include "codec/types.h"
#include "state/itemlist.h"

namespace KAVPN2 {
void PRZEDMIOTY(Byte tryb, const std::string& co);
// An item of type TYP in GDZIE: with KTORY 0 from the first entry, otherwise
// after the entry numbered KTORY. Found: MAM true, KTORY and the result the
// item's number; else MAM false and 0.
LongInt CZYMASZGDZIESTYP(const TOBJLIST& GDZIE, Byte TYP, bool& MAM, LongInt& KTORY);
// True when GDZIE leaves room in slot IL. KTORY: the item at which the slot
// was found full (0 when free); ILE: the pieces counted against the slot.
bool CZYWOLNYSLOT(const TOBJLIST& GDZIE, Byte IL, Word& KTORY, Byte& ILE);
// The first item of GDZIE worn in slot IL; 0 if none.
LongInt CZYMASZGDZIESIL(const TOBJLIST& GDZIE, Byte IL);
// The first item of GDZIE worn in slot IL (0 if none); MAM whether there is
// one, KTORY its type (0 if none).
LongInt COWPRAWEJ(const TOBJLIST& GDZIE, Byte IL, bool& MAM, LongInt& KTORY);
}  // namespace KAVPN2
