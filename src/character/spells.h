// Spell casting.
#pragma once

#include "codec/types.h"
#include "state/command.h"

namespace TARVIK {
// Casts the spell named in word 2 (word 3 its target, the last word the
// direction of the door spell): the roll, then the effect of that name or
// the spell's own action.
void SPELL(TSTRTAB& src);
}  // namespace TARVIK

namespace spells {
// Raises a value of the player by gain, but not past max; a value already
// above it stays as it is. Healing fills wounds up to the maximum.
void raise_to_max(Real& value, Extended gain, LongInt max);
}  // namespace spells
