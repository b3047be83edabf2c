// The character sheet and status bars.
#pragma once

#include "state/player.h"

namespace PROFF2 {
void DANE(TGRACZ& gt);
}  // namespace PROFF2

namespace TARVIK {
void SHOWPASKI(bool force);  // the status bars (none in the single-window mode)
}  // namespace TARVIK
