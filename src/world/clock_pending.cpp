#include "world/clock.h"

#include "state/pending.h"

namespace KAVPN2 {
void CZASJ(LongInt) { PENDING("KAVPN2.CZASJ"); }
}  // namespace KAVPN2
