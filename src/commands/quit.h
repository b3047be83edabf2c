// The quit dialogue.
#pragma once

#include "codec/types.h"

namespace MAIN {
void WYJDZ(Byte mode);
}  // namespace MAIN
