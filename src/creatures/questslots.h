// The quest and summoned creature slots 240..279 (MOBQ): creation from a
// template creature or a named record of dat/mobyqdek.dat, removal, and the
// lookups by identifier and by name.
#pragma once

#include <string>

#include "codec/types.h"
#include "state/creatures.h"

namespace MOBS {
// True when a slot in use carries exactly this name.
bool CZYJEST(const std::string& name);
// The first slot in use (240..279) whose identifier is exactly id; 0 when
// there is none.
Word DAJNUMERMOBQ(const std::string& id);
// Creates a slot creature from "id;template or name;square;level": the
// first free slot, alive, in the area list (and on the square's list when
// it stands on the player's square). Refused with a message, nothing
// changed, when every slot is taken, the template or name is unknown or the
// level is out of range.
void INITMOBQ(const std::string& s);
// Removes the slot creature with this identifier (the lowest slot when two
// share it): out of the lists, its wound record and the effect of a summon
// gone, the slot free. An identifier no slot carries changes nothing.
void KILLMOBQ(const std::string& id);
// The first record of dat/mobyqdek.dat named exactly name: m and k := its
// records, true. False (m and k untouched) when the file holds none. A file
// that cannot be read or a damaged record ends the game (codec::DamagedData).
bool GETMOBQTSMOB(const std::string& name, TSMOB& m, TMOBIK& k);
}  // namespace MOBS

namespace creatures {
inline constexpr const char* TEMPLATE_FILE = "dat/mobyqdek.dat";
}  // namespace creatures
