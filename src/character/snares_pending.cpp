/*
 * Defines CHECKWAR as a placeholder that only reports its name.
 */
#include "character/snares.h"

#include "state/pending.h"


namespace PROFF2 {
void CHECKWAR() { PENDING("PROFF2.CHECKWAR"); }
}  // namespace PROFF2
