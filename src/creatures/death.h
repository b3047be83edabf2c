// Deaths in a fight: everything a creature's death yields (the player's own
// death in a fight is MAIN::ZABITY, declared with the other deaths).
#pragma once

#include "codec/types.h"

namespace MAIN {
// Creature NUMER dies: its kill message (in the second person when
// MAIN_ENEMY, the player's own kill), its death description and corpse, and,
// when WROG (the player's side has the credit), the alignment change, the
// experience and its gold (into the purse when MAIN_ENEMY, else on the
// ground); its belongings and random loot; its death scripts; then it is
// taken out of the world until it returns.
void WALKA_USMIERC(Word NUMER, bool MAIN_ENEMY, bool WROG);
}  // namespace MAIN
