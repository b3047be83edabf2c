// Potion brewing: a vial picked with "warz", up to six ingredients added with
// "dodaj", the mix looked up in the recipes with "mieszaj", or poured away
// with "wylej".
#include "items/brewing.h"

#include <algorithm>

#include "character/skills.h"
#include "codec/cp1250.h"
#include "items/catalogue.h"
#include "items/identify.h"
#include "items/itemlist.h"
#include "state/brewing.h"
#include "state/flags.h"
#include "state/player.h"
#include "text/btf.h"
#include "text/strings.h"
#include "text/writers.h"

namespace {

constexpr Byte kVial = 24, kIngredient = 8;
constexpr const char* kBook = "dat/book.dat";
constexpr const char* kRecipesEnd = "przepisy::";

bool any_ingredient() {
  return std::any_of(ELIK.MIKSTURA.begin(), ELIK.MIKSTURA.end(), [](Word w) { return w != 0; });
}

void pour_out() { ELIK.MIKSTURA = Arr<Word, 1, 8>{}; }

// The carried item the object word names, with its record; 0 when none.
Word carried(const std::string& czym, TOBJ& o) {
  std::string name = czym;
  const Word nr = KAVPN2::STRTONR(name, G1.PRZYSOBIE);
  if (nr == 0 || !KAVPN2::DAWAJOBJ(nr, o)) return 0;
  return nr;
}

void pick_vial(const std::string& czym) {
  TOBJ o{};
  const Word nr = carried(czym, o);
  if (nr == 0) return;
  if (o.TYP != kVial) {
    TARVIK::PISZLN("To nie nadaje się jako fiolka na miksturę"_w);
    return;
  }
  ELIK.POJ = nr;
  BOOLE[FLAG::WARZENIE] = 1;
  TARVIK::PISZLN("Bierzesz się za warzenie mikstury."_w);
}

void add_ingredient(const std::string& czym) {
  if (ELIK.MIKSTURA[TELIK::INGREDIENTS] != 0) {
    TARVIK::PISZLN("Więcej składników nie wejdzie."_w);
    return;
  }
  TOBJ o{};
  const Word nr = carried(czym, o);
  if (nr == 0) {
    TARVIK::PISZLN("Nie masz takiego składnika."_w);
    return;
  }
  if (o.TYP != kIngredient) {
    TARVIK::PISZLN("Niestety to nie jest składnik."_w);
    return;
  }
  KAVPN2::TRACISZPRZEDMIOT(nr, 1, G1.PRZYSOBIE);
  TARVIK::PISZLN("Dodajesz do fiolki "_w + o.NAZWA.str());
  for (Word& place : ELIK.MIKSTURA)
    if (place == 0) {
      place = nr;
      break;
    }
}

// The result of the first recipe line whose ingredient list begins with the
// key; 0 when the recipes hold none.
Word recipe_for(const std::string& key) {
  for (const std::string& line : btf::read_all_lines(kBook)) {
    if (line == kRecipesEnd) break;
    if (line.find(key) != 4) continue;
    const LongInt result = COMMON::LICZB(line.substr(0, 3));
    return result > 0 && result <= 65535 ? static_cast<Word>(result) : 0;
  }
  return 0;
}

void mix() {
  if (!any_ingredient()) {
    TARVIK::PISZLN("Powietrze będziesz mieszał? Fiolka jest pusta!"_w);
    return;
  }
  // The vial may have been sold or put down since it was picked: the mix
  // waits, ingredients and all, for another one.
  if (ELIK.POJ == 0 || KAVPN2::ILEPRZEDM(ELIK.POJ, G1.PRZYSOBIE) < 1) {
    TARVIK::PISZLN("Nie masz już fiolki, w której warzysz miksturę."_w);
    return;
  }
  Word result = recipe_for(items::recipe_key(ELIK.MIKSTURA));
  if (result != 0 && !PROFF2::UMI(0, "eliksiry")) result = 0;
  if (result == 0) {
    Word sum = 0;
    for (Word w : ELIK.MIKSTURA) sum = static_cast<Word>(sum + w);
    result = items::failed_brew(sum);
  }
  KAVPN2::TRACISZPRZEDMIOT(ELIK.POJ, 1, G1.PRZYSOBIE);
  KAVPN2::DOSTAJESZPRZEDMIOT(result, 1, G1.PRZYSOBIE);
  pour_out();
  ELIK.POJ = 0;
  BOOLE[FLAG::WARZENIE] = 0;
}

}  // namespace

namespace items {

Word failed_brew(Word sum) {
  const Word r = sum % 18;
  return static_cast<Word>(FAILED_BREW + (r < 9 ? r : 0));
}

std::string recipe_key(Arr<Word, 1, 8> mix) {
  std::sort(mix.begin(), mix.end());
  std::string key;
  for (Word w : mix)
    if (w != 0) key += COMMON::SES(w) + ";";
  return cut(key, 30);
}

}  // namespace items

namespace TARVIK {

void ELIKSIR(const std::string& co, const std::string& czym) {
  if (czym.empty() && (co == "warz" || co == "dodaj")) {
    PISZLN2(co == "warz" ? "W czym chcesz warzyć miksturę?"_w : "Co chcesz dodać do mikstury?"_w);
    return;
  }
  if (co == "warz") pick_vial(czym);
  if (!BOOLE[FLAG::WARZENIE]) {
    PISZLN("Nie rozpocząłeś tworzenia mikstury."_w);
    return;
  }
  if (co == "dodaj") add_ingredient(czym);
  if (co == "mieszaj") mix();
  if (co == "wylej") {
    if (any_ingredient()) pour_out();
    else PISZLN("Nie masz czego wylać."_w);
  }
}

}  // namespace TARVIK
