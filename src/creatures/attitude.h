// Attitude, aggression and arrest.
#pragma once

#include "codec/types.h"
#include "state/creatures.h"

namespace TARVIK {
// Dislike of the creature for the player (negative: it dislikes him).
LongInt WYLICZNIECHEC(const TSMOB& m);
}  // namespace TARVIK

namespace MOBS {
void CHECKAGRESYW();  // the creatures on the player's square may attack
}  // namespace MOBS
