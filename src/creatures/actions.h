// The combat actions: the keys of a fight's rounds and the spells and blows
// they fire.
#pragma once

#include <string>

#include "codec/types.h"
#include "state/combat.h"

namespace PROFF2 {
// One combat action: the key read in a round's wait (with an empty ORDER),
// or, with KLAW #0, the spell ORDER that casting has already rolled.
void KLAWISZWAR(char KLAW, const std::string& ORDER);
// The player's wish to flee is forgotten.
void DEKLARBOOL();
}  // namespace PROFF2
