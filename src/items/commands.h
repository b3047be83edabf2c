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
}  // namespace KAVPN2
