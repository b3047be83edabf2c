// The game clock: time units and everything they drive.
#pragma once

#include "codec/types.h"

namespace KAVPN2 {
// Advances the clock n units (n <= 0 runs only the steps outside the units).
void CZASJ(LongInt n);
}  // namespace KAVPN2
