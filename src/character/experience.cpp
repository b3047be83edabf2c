#include <algorithm>
#include <cstdint>

#include "character/levels.h"
#include "codec/cp1250.h"
#include "state/player.h"
#include "text/strings.h"
#include "text/writers.h"

namespace MAIN {

void GAINEXP(LongInt n) {
  if (n >= 0) {
    TARVIK::PISZLN2("{k:7}Otrzymujesz {k:15}" + COMMON::SES(n) + "{k:7} punktów doświadczenia."_w);
  } else {
    // Negated in 64 bits: the lowest 32-bit amount has no 32-bit opposite.
    TARVIK::PISZLN2("{k:7}Tracisz {k:15}" + std::to_string(-static_cast<long long>(n)) +
                    "{k:7} punktów doświadczenia!"_w);
  }
  // Held at the limits of the field instead of wrapping round to a loss.
  const std::int64_t sum = static_cast<std::int64_t>(G1.EXPE) + n;
  G1.EXPE = static_cast<LongInt>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX));
  LEVTEST();
}

}  // namespace MAIN
