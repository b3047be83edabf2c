// The combat actions: the keys of a fight's rounds and the spells and blows
// they fire.
#pragma once

#include <string>

#include "codec/types.h"

namespace PROFF2 {
// One combat action: the key read in a round's wait (with an empty ORDER),
// or, with KLAW #0, the spell ORDER that casting has already rolled.
void KLAWISZWAR(char KLAW, const std::string& ORDER);
// The player's wish to flee is forgotten.
void DEKLARBOOL();

// The damage phrase of the last hit an action dealt, and the damage of the
// last attack spell.
inline std::string TXT;
inline Real CZAR_OBR = 0;
}  // namespace PROFF2
