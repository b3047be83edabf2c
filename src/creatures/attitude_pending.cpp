#include "creatures/attitude.h"

#include "state/pending.h"

namespace MOBS {
void CHECKAGRESYW() { PENDING("MOBS.CHECKAGRESYW"); }
}  // namespace MOBS
