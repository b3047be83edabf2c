// The game clock: time units and everything they drive.
#pragma once

#include <cstdint>

#include "codec/types.h"

namespace KAVPN2 {

// Advances the clock n units (n <= 0 runs only the steps outside the units).
void CZASJ(LongInt n);

// Every time unit the clock has run since the program started, whether the
// world moved in it or not (with CJ clear only the quests are evaluated).
inline std::uint64_t JEDNOSTKI = 0;

}  // namespace KAVPN2
