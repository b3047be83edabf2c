// The fight loop and its table of who strikes whom (WALKAA).
#pragma once

#include "codec/types.h"
#include "state/player.h"

namespace MAIN {
// A whole fight whose first opponent is creature n; the command word in
// element 1 of the word table picks the opening ("strzel" shoots,
// "poderżnij" cuts the throat). On return the fight is over: flag 44 clear,
// every pair free, element 1 empty.
void WALKA(LongInt n, TGRACZ& gt);
}  // namespace MAIN

namespace MOBS {
// Takes a creature out of the fight: pairs aiming at it need a new target,
// its own pair awaits release. The caller re-plans.
void WALKA_USUNMOBA(LongInt mb);
// Re-plans the pairs; false when the player has no enemy left.
bool WALKA_USTAWMOBY();
// The creature is the attacker of some pair.
bool WALKA_WALCZY(LongInt mb);
// Adds a creature to the running fight, on the player's side when z; one
// already in a pair, or a full table, changes nothing.
void WALKA_DODAJMOBA(LongInt mb, bool z);
}  // namespace MOBS
