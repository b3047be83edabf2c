// The run-time generator's seed and the counters of the small helpers that
// draw from it or read the clock.
#pragma once

#include "codec/types.h"

// The 32-bit seed of the game's generator (see text/random.h).
inline LongWord RandSeed = 0;

namespace COMMON {
inline LongInt LASTRAND = 0;
inline Word LICZW = 0;
inline bool WIATRAKENABLED = false;
inline LongInt SHOWCZAS_CZAS = 0;
// The time of day as GETTIME last gave it.
inline Word H = 0, M = 0, S = 0, HUND = 0;
}  // namespace COMMON
