// Describing the player's square from the area file.
#pragma once

#include "codec/types.h"
#include "state/location.h"

namespace KAVPN2 {
TLOKWSP OPISD(const TLOKWSP& loc);
void SETKOLOR(Byte name, Byte exits, Byte text);
}  // namespace KAVPN2

namespace MAIN {
void LOKACJA();
}  // namespace MAIN
