/*
 * Adds a positive n to JEDNOSTKI, then calls PENDING.
 */
#include "world/clock.h"

#include "state/pending.h"

namespace KAVPN2 {
void CZASJ(LongInt n) {
  if (n > 0) JEDNOSTKI += static_cast<std::uint64_t>(n);
  PENDING("KAVPN2.CZASJ");
}
}  // namespace KAVPN2
