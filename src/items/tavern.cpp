// Ordering a dish in a tavern ("zamów"): the first dish of dat/karczmy.dat
// whose server is here and whose name begins with what the player ordered.
#include <algorithm>

#include "character/modifiers.h"
#include "character/skills.h"
#include "codec/cp1250.h"
#include "creatures/seeing.h"
#include "items/bank.h"
#include "items/money.h"
#include "items/record_file.h"
#include "scripts/blocks.h"
#include "state/command.h"
#include "state/player.h"
#include "text/codepage.h"
#include "text/keyed.h"
#include "text/scrambler.h"
#include "text/strings.h"
#include "text/writers.h"

namespace {

constexpr LongInt kSated = 1000;  // hunger and thirst at most this: no room for more

// Text folded for matching a dish: plain letters, lower case.
std::string plain_lower(std::string s, Byte code_page) {
  COMMON::KONWERT_ZDO(s, code_page, 3);
  return COMMON::DOWNCASE(s, 3);
}

}  // namespace

namespace items {

std::vector<TKARCZMA> read_tavern_file() { return read_record_file<TKARCZMA>(TAVERN_FILE); }

}  // namespace items

namespace MAIN {

void CHECKKARCZMA() {
  if (G1.LICZG <= kSated && G1.LICZS <= kSated) {
    TARVIK::PISZLN("Jesteś zbyt napchany żeby coś jeszcze wcisnąć."_w);
    return;
  }
  const std::string wanted = cut(plain_lower(ROZKAZ_OB[10].str(), G1.TRYB), 70);
  bool server_here = false;
  for (const TKARCZMA& dish : items::read_tavern_file()) {
    if (!MOBS::MOB_KONTAKTOWNY(dish.KTO)) continue;
    server_here = true;
    const std::string name = plain_lower(COMMON::ZAKOD(false, dish.NAZWA.str()), 2);
    if (!KAVPN2::CZYZAW(wanted, name)) continue;
    if (!TARVIK::CZYG(dish.CENA)) {
      PROFF2::NOCASH();
      return;
    }
    TARVIK::REMGOLD(dish.CENA);
    KAVPN2::OPISTN("txkarcz" + COMMON::SES(dish.NUMER), 3);
    KAVPN2::CZYTMOD(true, dish.MODYF);
    // A meal fills the stomach; it does not make the player owe a meal.
    G1.LICZG = std::max<LongInt>(G1.LICZG, 0);
    G1.LICZS = std::max<LongInt>(G1.LICZS, 0);
    return;
  }
  TARVIK::PISZLN(server_here ? "Nie możesz tu takiej potrawy zamówić."_w : "Nikt tu niczego nie serwuje.");
}

}  // namespace MAIN
