/*
 * DEKLARMOBY ignores its three arguments and only calls PENDING.
 */
#include "creatures/registry.h"

#include "state/pending.h"

namespace MOBS {
void DEKLARMOBY(LongInt, LongInt, bool) { PENDING("MOBS.DEKLARMOBY"); }
}  // namespace MOBS
