// Spell casting.
#pragma once

#include "state/command.h"

namespace TARVIK {
void SPELL(TSTRTAB& src);
}  // namespace TARVIK
