/*
 * Passes OPISD, SETKOLOR and LOKACJA to PENDING by qualified name, without reading an area file.
 */
#include "world/location.h"

#include "state/pending.h"

namespace KAVPN2 {
TLOKWSP OPISD(const TLOKWSP&) { return PENDING("KAVPN2.OPISD"); }
void SETKOLOR(Byte, Byte, Byte) { PENDING("KAVPN2.SETKOLOR"); }
}  // namespace KAVPN2

namespace MAIN {
void LOKACJA() { PENDING("MAIN.LOKACJA"); }
}  // namespace MAIN
