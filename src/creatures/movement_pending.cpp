#include "creatures/movement.h"

#include "state/pending.h"

namespace MOBS {
void RUCHMOB() { PENDING("MOBS.RUCHMOB"); }
void SCANMOB() { PENDING("MOBS.SCANMOB"); }
}  // namespace MOBS
