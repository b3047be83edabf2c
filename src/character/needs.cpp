// The player's regeneration, the needs report and the carried weight.
#include "character/needs.h"

#include <cstdint>
#include <limits>

#include "codec/cp1250.h"
#include "items/catalogue.h"
#include "platform/terminal.h"
#include "state/flags.h"
#include "state/item.h"
#include "state/player.h"
#include "text/writers.h"

namespace TARVIK {

void INCHPMANA() {
  constexpr Extended kDay = 4320;
  const Extended k = G1.KONDYCJA, i = G1.INTELIGENCJA;
  const Extended hpmoder = G1.HPMODER, manamoder = G1.MANAMODER, mvmoder = G1.MVMODER;

  // The multipliers of the states that speed regeneration up, each from 1.
  Extended mhp = 1, mmana = 1, mmv = 1;
  const auto on = [](int flag) { return BOOLE[flag] != 0; };
  if (on(FLAG::ODPOCZYWA)) mhp += 1, mmana += 3, mmv += 20;  // resting
  if (on(FLAG::SPI)) mhp += 2, mmana += 6, mmv += 30;        // asleep
  if (on(FLAG::OGNISKO)) mhp += 1, mmana += 2, mmv += 10;    // a fire here
  if (on(FLAG::OPATRZONY)) mhp += 2;                         // wounds dressed
  if (on(FLAG::REGENERACJA)) mhp += 1, mmana += 2;           // a healing square

  const Extended hp_base = k / kDay * 2;
  const Extended mana_base = 5 * i / kDay + manamoder / kDay;
  const Extended mv_base = mvmoder / kDay;
  G1.HP = static_cast<Real>(G1.HP + hp_base + (k / kDay + hpmoder / (2 * kDay)) * mhp);
  G1.MANA = static_cast<Real>(G1.MANA + mana_base + (i / kDay + manamoder / kDay) * mmana);
  G1.MV = static_cast<Real>(G1.MV + mv_base + (k / kDay + mvmoder / kDay) * mmv);
}

LongInt REFRESH_WAGA() {
  std::int64_t grams = 0;
  for (const TOBJLIST* l : {&G1.NASOBIE, &G1.PRZYSOBIE}) {
    for (int e = 1; e <= l->LAST && e <= TOBJLIST::MAX; ++e) {
      const TOBJLIST_ENTRY& o = l->OBJ[e];
      grams += static_cast<std::int64_t>(KAVPN2::OBJINFO(o.NUMER, 3)) * o.ILOSC;
    }
  }
  // Held at the limits of the field: a wild save must not wrap it round.
  if (grams > std::numeric_limits<LongInt>::max()) return std::numeric_limits<LongInt>::max();
  if (grams < std::numeric_limits<LongInt>::min()) return std::numeric_limits<LongInt>::min();
  return static_cast<LongInt>(grams);
}

}  // namespace TARVIK

namespace MAIN {
namespace {

// The line for one counter: hungry (or thirsty), terribly so, about to die.
void need(LongInt counter, const std::string& mild, const std::string& bad, const std::string& worst) {
  if (counter >= 3000 && counter <= 8000) TARVIK::PISZLN(mild);
  else if (counter >= 8001 && counter <= 16000) TARVIK::PISZLN(bad);
  else if (counter >= 16001 && counter <= 18000) TARVIK::PISZLN(worst);
}

}  // namespace

void SPRGLOD() {
  platform::term::set_color(12);
  need(G1.LICZG, "Jesteś głodny."_w, "Jesteś straszliwie głodny."_w, "Zaraz umrzesz z głodu!"_w);
  need(G1.LICZS, "Jesteś spragniony."_w, "Jesteś straszliwie spragniony."_w,
       "Zaraz umrzesz z pragnienia!"_w);
  if (G1.LICZP > 3000) TARVIK::PISZLN("Jesteś pijany."_w);
  platform::term::set_color(7);
  if (BOOLE[FLAG::WALKA]) return;  // starving in a fight waits for a report after it
  if (G1.LICZG > 17000) SMIERC(true);
  if (G1.LICZS > 17000) SMIERC(true);
}

}  // namespace MAIN
