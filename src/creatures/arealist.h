// The current area's creature list, the creatures on the player's square and
// the wound table.
#pragma once

#include <span>
#include <vector>

#include "codec/types.h"
#include "state/arealist.h"
#include "state/creatures.h"

namespace TARVIK {
// MOBYWK := the record of dat/tkm.dat for the area G1.PLIKAREA (an empty
// list when the file has none), the exit cache rebuilt, every quest slot in
// use appended, the movement cursor at 0.
void SETRANGE();
// Appends n; a full list (100 entries) refuses it.
void ADD_MOB_MOBYWK(Word n, TKRAINAMOBY& l);
// Removes the first entry holding n, closing the gap.
void REM_MOB_MOBYWK(Word n, TKRAINAMOBY& l);
}  // namespace TARVIK

namespace MOBS {
bool CZYJESTMOBLOK(const TMOBWLOK& l, Word n);
// Puts n with its static record (m, refreshed through DAWAJMOB) into the
// first free slot; a creature already there, creature 0 and a 16th creature
// change nothing.
void ADDMOBLOK(TMOBWLOK& l, Word n, const TSMOB& m);
// Frees the slot holding n in place.
void REMMOBLOK(TMOBWLOK& l, Word n);
// Frees all 15 slots.
void CLEARMOBLOK(TMOBWLOK& l);

// 15 x the creature's level (0 for a number outside 1..1500).
Real DAJHAPMOBA_MAX(Word n);
// The creature's hit points: its wound record's, or the maximum.
Real DAJHAPMOBA(Word n);
// Changes the creature's hit points by delta; a record above the maximum is
// freed, and with all 40 records in use a new creature's change is lost.
void MODHPMOB(Word n, Extended delta);
// Frees every wound record of n: the creature is at full health again.
void REMMOBA(Word n);
// TOTAL_HAPMOB := the index of the first wound record of n (0 when none).
void SETNRMOB(Word n);
}  // namespace MOBS

namespace creatures {

inline constexpr const char* AREA_LIST_FILE = "dat/tkm.dat";

// The file image of one area list with the area name scrambled, and back.
std::vector<Byte> encode_area_list(const TKRAINAMOBY& l);
// Throws codec::DamagedData on a damaged image.
TKRAINAMOBY decode_area_list(std::span<const Byte> image);

}  // namespace creatures
