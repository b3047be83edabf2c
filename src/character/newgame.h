// A new character's values: the race and profession attributes, the
// new-game defaults, the upgrade step of older records and the record's
// version number.
#pragma once

#include "codec/types.h"
#include "state/player.h"

namespace TARVIK {

// Rolls the attributes and derived maxima from T.RASA and T.PROFESJA.
void SET_STATS(TGRACZ& T);
// The new-game defaults; needs HPS, MANAS, MVS and SILA set. Also sets four
// option flags of BOOLE.
void USTAWTGRACZ(TGRACZ& T);
// A record of version "1.2d" gets its race's charisma; any other is unchanged.
void UPDATETGRACZ(TGRACZ& T);
// The version text without its point, as a number: 13.
Word AKTWERSJA();

}  // namespace TARVIK
