// The fight loop.
#pragma once

#include "codec/types.h"
#include "state/player.h"

namespace MAIN {
void WALKA(LongInt n, TGRACZ& gt);  // a fight with creature n
}  // namespace MAIN

namespace MOBS {
void WALKA_USUNMOBA(LongInt mb);  // takes a creature out of the fight
void WALKA_USTAWMOBY();  // re-plans the pairs
bool WALKA_WALCZY(LongInt mb);  // the creature attacks in some pair
// Adds a creature to the running fight, on the player's side when z.
void WALKA_DODAJMOBA(LongInt mb, bool z);
}  // namespace MOBS
