// The text-window mode of the screen layout: 1 a window of 25 rows, 2 one of
// 43 rows. The game always runs in its single window, where nothing changes
// it; the settings screen shows it.
#pragma once

#include "codec/types.h"

namespace MOBS {
inline Byte TRYB = 1;
}  // namespace MOBS
