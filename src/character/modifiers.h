// Modifier lists and the player's timed effects.
#pragma once

#include <string>

#include "codec/types.h"
#include "state/modifiers.h"

namespace KAVPN2 {
// Applies (ss true) or reverts a modifier list on the player; reverting
// subtracts exactly what applying added.
void CZYTMOD(bool ss, const TMODYF& modyf);
}  // namespace KAVPN2

namespace COMMON {
// Parses the text form of a modifier list, such as "+5h-2a".
void CIAGTOTMODYF(const std::string& ciag, TMODYF& modyf);
}  // namespace COMMON
