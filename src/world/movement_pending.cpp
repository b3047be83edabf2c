/*
 * Names SCAN, IDZIEM and WSP_PORUSZANIA to PENDING; no square changes here.
 */
#include "world/movement.h"

#include "state/pending.h"

namespace MAIN {
void SCAN() { PENDING("MAIN.SCAN"); }
void IDZIEM(char) { PENDING("MAIN.IDZIEM"); }
Extended WSP_PORUSZANIA() { return PENDING("MAIN.WSP_PORUSZANIA"); }
}  // namespace MAIN
