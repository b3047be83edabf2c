#include "commands/water.h"

#include <cstdint>
#include <string>

#include "character/skills.h"
#include "codec/cp1250.h"
#include "items/catalogue.h"
#include "items/identify.h"
#include "items/itemlist.h"
#include "scripts/blocks.h"
#include "state/command.h"
#include "state/flags.h"
#include "state/player.h"
#include "text/codepage.h"
#include "text/keyed.h"
#include "text/random.h"
#include "text/strings.h"
#include "text/writers.h"

namespace {

constexpr Byte kBook = 16;
constexpr Word kFullSkin = 380;

// The carried item named by words 2..4 as typed; 0 (and the refusal) when none.
Word carried_named() {
  std::string name = ROZKAZ_OB[10].str();
  const Word nr = KAVPN2::STRTONR(name, G1.PRZYSOBIE);
  if (nr == 0) TARVIK::NIEMASZOBJ();
  return nr;
}

}  // namespace

namespace MAIN {

void wycen() {
  const Word nr = carried_named();
  if (nr == 0) return;
  std::string name;
  KAVPN2::DAWAJTXT(COMMON::SES(nr), 1, 1, name);
  bool known = false, good = false;
  PROFF2::SPRUMI("wycena", known, good);
  const LongInt price = KAVPN2::OBJINFO(nr, 1);
  // A failed estimate lies between half and one and a half of the price
  // (reckoned wide: one and a half of the largest price passes 32 bits).
  std::int64_t v = price;
  if (!good) {
    const std::int64_t r = price > 0 ? Random(static_cast<LongWord>(price)) : 0;
    v = v + v / 2 - r;
  }
  TARVIK::PISZLN("Wartość przedmiotu:"_w + name + " wynosi około "_w + std::to_string(v));
}

void czytaj() {
  const Word nr = carried_named();
  if (nr == 0) return;
  if (KAVPN2::OBJINFO(nr, 5) == kBook) KAVPN2::OPISTN("czyt:" + COMMON::SES(nr), 2);
}

void pij() {
  if (!BOOLE[FLAG::ZRODLO]) {
    TARVIK::PISZLN("Tu nie ma źródła wody."_w);
  } else if (G1.LICZS > 100) {
    TARVIK::PISZLN("Gasisz pragnienie świeżą wodą."_w);
    G1.LICZS = 0;
  } else {
    TARVIK::PISZLN("Nie chce ci się pić."_w);
  }
}

void napelnij() {
  if (!BOOLE[FLAG::ZRODLO]) {
    TARVIK::PISZLN("Tu nie ma źródła wody!"_w);
    return;
  }
  Word skin = 0;
  for (Word nr = kFullSkin + 1; nr <= kFullSkin + 4 && skin == 0; ++nr) {
    bool has = false;
    KAVPN2::CZYMASZCOS(false, false, nr, has);
    if (has) skin = nr;
  }
  // The typed words must be a part of the word "bukłak".
  const std::string typed = COMMON::DOWNCASE(COMMON::OBETNIJ(ROZKAZ[10].str()), G1.TRYB);
  if (skin == 0 || COMMON::OBETNIJ("bukłak"_w).find(typed) == std::string::npos) return;
  TARVIK::PISZLN("Napełniasz bukłak na wodę."_w);
  KAVPN2::TRACISZPRZEDMIOT(skin, 1, G1.PRZYSOBIE);
  KAVPN2::DOSTAJESZPRZEDMIOT(kFullSkin, 1, G1.PRZYSOBIE);
}

}  // namespace MAIN
