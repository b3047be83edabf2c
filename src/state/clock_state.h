// What the game clock and the time-of-day helpers keep between calls.
#pragma once

#include <cstdint>

#include "codec/types.h"

namespace KAVPN2 {
// Every time unit the clock has run since the program started, whether the
// world moved in it or not (with CJ clear only the quests are evaluated).
inline std::uint64_t JEDNOSTKI = 0;
// The time of day GETSEC last read.
inline Word HH = 0, MM = 0, SS = 0;
}  // namespace KAVPN2
