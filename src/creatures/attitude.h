// Attitude, aggression and arrest: how a creature stands toward the player,
// what the creatures on his square do about it every time unit, and the
// city guard's arrest.
#pragma once

#include "codec/types.h"
#include "state/creatures.h"

namespace TARVIK {
// Aggression of the creature toward the player: negative hostile, positive
// friendly. Its standing adjustment NIECHEC counts before the clamp to
// -10000..10000 and once more after it.
LongInt WYLICZAGRESJE(const TSMOB& m);
// Dislike of the creature for the player (negative: it dislikes him).
LongInt WYLICZNIECHEC(const TSMOB& m);
}  // namespace TARVIK

namespace MOBS {
// The creatures on the player's square act on their aggression: a guard
// wakes a sleeper and arrests a criminal, an ally joins a fight, an enemy
// attacks. At most one creature acts in a call.
void CHECKAGRESYW();
// The arrest dialogue: 0 no arrest (reputation outside -125..-115), 1 the
// player went to jail, 2 he resisted.
Word ARESZT();
}  // namespace MOBS

namespace creatures {
// A jail sentence less the percentage that event script 34 grants (cut to
// 0..100), rounded to the nearest day, ties to even.
Word cut_sentence(Word days, Word percent);
}  // namespace creatures
