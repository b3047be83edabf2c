/*
 * Placeholder bodies for both listings: each only calls PENDING.
 */
#include "items/equipment.h"

#include "state/pending.h"


namespace KAVPN2 {
void EKWIP(const TOBJLIST&, bool) { PENDING("KAVPN2.EKWIP"); }
void UZBROJENIE(const TOBJLIST&) { PENDING("KAVPN2.UZBROJENIE"); }
}  // namespace KAVPN2
