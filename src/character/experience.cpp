/*
 * Turns experience into levels. GAINEXP changes G1.EXPE and hands over to LEVTEST, which compares
 * it with the thresholds from EXPDOLEV and calls ZDOBLEV for each one passed; ZDOBLEV raises the
 * level and with it the maxima and practices. The new experience must be stored before LEVTEST
 * runs, as the test reads it from G1.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "character/levels.h"
#include "character/skills.h"
#include "codec/cp1250.h"
#include "platform/clock.h"
#include "scripts/events.h"
#include "state/player.h"
#include "text/random.h"
#include "text/strings.h"
#include "text/writers.h"

static_assert(std::numeric_limits<Extended>::digits == 64, "the thresholds need 80-bit reals");

namespace TARVIK {

// Sums the rounded products f * i * 77.14 for i from 0 to lev + 1. Level 0 has f = 1 and gives 77;
// level 1 has f = 31/30 and gives 80 + 159 = 239.
LongInt EXPDOLEV(LongInt lev) {
  constexpr Extended kTop = std::numeric_limits<LongInt>::max();
  const Extended f = static_cast<Extended>(lev) / 30 + 1;
  // The terms are whole numbers, so the sum stays exact; it stops once past
  // the top of the field, which also bounds the loop for a wild level.
  Extended sum = 0;
  for (std::int64_t i = 0; i <= static_cast<std::int64_t>(lev) + 1; ++i) {
    const Extended step = static_cast<Extended>(i) * 77.14L;
    sum += std::nearbyint(f * step);
    if (sum > kTop) return std::numeric_limits<LongInt>::max();
  }
  return static_cast<LongInt>(sum);
}

}  // namespace TARVIK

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

void LEVTEST() {
  const LongInt floor = TARVIK::EXPDOLEV(static_cast<LongInt>(G1.LEVEL) - 1);
  if (floor > G1.EXPE) G1.EXPE = floor;
  // The comparison is strict: at level 1 an experience of 239 changes nothing, while 240 gains
  // level 2. The loop moves on because ZDOBLEV raises G1.LEVEL, and one large gain can pass
  // several levels.
  while (G1.LEVEL < levels::MAX_LEVEL && TARVIK::EXPDOLEV(G1.LEVEL) < G1.EXPE) {
    PROFF2::ZDOBLEV(G1);
    NEWGAD::RUN_SKRYPT(1, "", "");
  }
}

}  // namespace MAIN

namespace PROFF2 {
namespace {

Byte add_byte(Byte a, LongInt b) { return static_cast<Byte>(std::min<LongInt>(255, a + b)); }

}  // namespace

void ZDOBLEV(TGRACZ& GT) {
  GT.LEVEL = add_byte(GT.LEVEL, 1);
  // Both thresholds depend on the level just raised, and they match the floor and the limit that
  // LEVTEST works out.
  GT.MINEXP = TARVIK::EXPDOLEV(static_cast<LongInt>(GT.LEVEL) - 1);
  GT.EXPLIMIT = TARVIK::EXPDOLEV(GT.LEVEL);
  KAVPN2::WSP();
  TARVIK::PISZLN("*******      Zdobywasz " + COMMON::SES(GT.LEVEL) + " poziom!    *******");
  KAVPN2::NORM();

  // Fractions are cut off, not rounded: a KONDYCJA of 15 gives 12 hp, from 12.5.
  const auto hp = static_cast<LongInt>(std::trunc(static_cast<Extended>(GT.KONDYCJA) / 1.2L));
  const bool caster = GT.PROFESJA >= 1 && GT.PROFESJA <= 5;
  const auto mana =
      caster ? static_cast<LongInt>(std::trunc(static_cast<Extended>(GT.INTELIGENCJA) / 2.5L)) : 0;
  const LongInt mv = GT.KONDYCJA / 4;
  LongInt prak = GT.MADROSC / 5;
  // The remainder of the division becomes a chance of one more practice: MADROSC 13 gives 2, and a
  // third when the roll is below 3.
  if (COMMON::RAND(5) < GT.MADROSC % 5) ++prak;

  TARVIK::PISZLN("");
  TARVIK::PISZLN("Zyskujesz " + COMMON::SES(hp) + " hp do " + COMMON::SES(GT.HPS) + " hp");
  TARVIK::PISZLN("Zyskujesz " + COMMON::SES(mana) + " mana do " + COMMON::SES(GT.MANAS) + " mana");
  TARVIK::PISZLN("Zyskujesz " + COMMON::SES(mv) + " mv do " + COMMON::SES(GT.MVS) + " mv");
  std::string line = "Zyskujesz " + COMMON::SES(prak) + " praktyk do " + COMMON::SES(GT.PRAK) + " praktyk";
  if (GT.LEVEL < 50) {
    line += " oraz 1 sesję trenowania."_w;
    GT.TRENS = add_byte(GT.TRENS, 1);
  } else {
    line += ".";
  }
  TARVIK::PISZLN(line);
  TARVIK::PISZLN("");

  // The maxima grow only after the messages, which print the values held before the gain.
  GT.HPS += hp;
  GT.MANAS += mana;
  GT.MVS += mv;
  GT.PRAK = add_byte(GT.PRAK, prak);
  TRUEUM(GT, GT.LEVEL);
  if (GT.LEVEL == 2) {
    KAVPN2::WSP();
    TARVIK::PISZLN("Teraz na drugim poziomie powinieneś być lepiej opancerzony."_w);
    TARVIK::PISZLN("Opancerzyć się możesz u płatnerza."_w);
    KAVPN2::NORM();
  }
  platform::clock::delay(500);
}

}  // namespace PROFF2
