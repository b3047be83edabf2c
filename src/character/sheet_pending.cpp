/*
 * Defines DANE and SHOWPASKI as placeholders that only report their names through PENDING.
 */
#include "character/sheet.h"

#include "state/pending.h"


namespace PROFF2 {
void DANE(TGRACZ&) { PENDING("PROFF2.DANE"); }
}  // namespace PROFF2

namespace TARVIK {
void SHOWPASKI(bool) { PENDING("TARVIK.SHOWPASKI"); }
}  // namespace TARVIK
