// The creature registry and declarations.
#pragma once

#include "codec/types.h"

namespace MOBS {
void DEKLARMOBY(LongInt od, LongInt doo, bool force);
}  // namespace MOBS
