#include "creatures/seeing.h"

#include "state/pending.h"

namespace MOBS {
void CHECKMOB() { PENDING("MOBS.CHECKMOB"); }
}  // namespace MOBS
