// The game clock: time units and everything they drive.
#pragma once

#include <cstdint>

#include "codec/types.h"
#include "state/clock_state.h"

namespace KAVPN2 {

// Advances the clock n units (n <= 0 runs only the steps outside the units).
void CZASJ(LongInt n);

}  // namespace KAVPN2
