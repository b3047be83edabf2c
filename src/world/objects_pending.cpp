/*
 * Emptying the object table is passed to PENDING by qualified name.
 */
#include "world/objects.h"

#include "state/pending.h"

namespace NEWGAD {
void INITOBIEKTS() { PENDING("NEWGAD.INITOBIEKTS"); }
void CLEANOBIEKTS() { PENDING("NEWGAD.CLEANOBIEKTS"); }
}  // namespace NEWGAD
