// Movement and looking around.
#pragma once

#include "codec/types.h"

namespace MAIN {
void SCAN();                // the looking-around command
void IDZIEM(char kierunek);  // one step: e, w, n, s, u or d
Extended WSP_PORUSZANIA();  // movement points of one step
}  // namespace MAIN
