/*
 * Turns an item's catalogue record into a description and decides when the player gets to see it.
 * Two commands first resolve the typed name among the carried items: one charges a fee when an
 * appraiser shares the player's location, the other tests a skill chosen by the item's type. Both
 * end in IDENT, which loads the record, prints the long form unless told to be quiet, and hands
 * back the short form. One table of modifier codes serves both forms, while effects are looked up
 * by number.
 */
#include "items/identify.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "character/effects.h"
#include "character/skills.h"
#include "codec/cp1250.h"
#include "creatures/registry.h"
#include "items/catalogue.h"
#include "items/money.h"
#include "platform/clock.h"
#include "state/command.h"
#include "state/creatures.h"
#include "state/flags.h"
#include "state/player.h"
#include "text/codepage.h"
#include "text/screen.h"
#include "text/strings.h"
#include "text/writers.h"

namespace {

// These four are compared with the PARAM of a modifier pair, whereas kStone below is compared with
// an item's type, a separate numbering.
constexpr Byte kCursed = 24, kLight = 21, kEffect = 9, kEffectWhileWorn = 20;
constexpr Byte kStone = 32;

// What identification calls a modifier code, long (printed) and short (the
// shop listing); "" when it does not describe the code.
struct Described {
  Byte code;
  std::string_view long_name;
  std::string_view short_name;
};
constexpr std::array<Described, 19> kDescribed = {{
      {1, "maksymalną energię mana"_wv, "maks. mana"_wv},
      {2, "maksymalne hp"_wv, "maks. hp"_wv},
      {3, "maksymalne punkty ruchu"_wv, "maks. mv"_wv},
      {4, "zadawane obrażenia"_wv, "obraż."_wv},
      {5, "klasę pancerza"_wv, "panc."_wv},
      {6, "aktualną energię mana"_wv, "akt. mana"_wv},
      {7, "aktualne hp"_wv, "akt. hp"_wv},
      {8, "aktualne punkty ruchu"_wv, "akt. mv"_wv},
      {13, "regenerację punktów mana"_wv, "reg. mana"_wv},
      {14, "regenerację punktów życia"_wv, "reg. hp"_wv},
      {15, "inteligencję"_wv, "int."_wv},
      {16, "mądrość"_wv, "mąd."_wv},
      {17, "zręczność"_wv, "zrę."_wv},
      {18, "siłę"_wv, "sił."_wv},
      {19, "kondycję"_wv, "kon."_wv},
      {25, "", "obr. strzel."_wv},
      {27, "regenerację punktów ruchu"_wv, "reg. mv"_wv},
      {30, "koszt many [%%]"_wv, "koszt many"_wv},
      {31, "zadawane obrażenia od magii [%%]"_wv, "obr. mag."_wv},
}};

// An empty result makes print_long skip the modifier. Code 25 has an entry but no long name, so it
// appears in the short form only.
std::string long_name(Byte code) {
  for (const Described& d : kDescribed)
    if (d.code == code) return std::string(d.long_name);
  return "";
}

std::string short_name(Byte code) {
  for (const Described& d : kDescribed)
    if (d.code == code) return std::string(d.short_name);
  return "";
}

// The effect an item gives or removes; false when the catalogue has no such
// effect (the catalogue reports it).
bool effect_name(LongInt amount, std::string& name) {
  // The sign only tells giving from removing; the magnitude is the effect's number, so 12 and -12
  // both look up effect 12. Zero and magnitudes above 65535 are refused before the lookup.
  const std::int64_t n = std::llabs(static_cast<long long>(amount));
  if (n == 0 || n > 65535) return false;
  TCZAR c{};
  c.NUMER = static_cast<LongInt>(n);
  if (PROFF2::GETCZAR(c) != 0) return false;
  name = c.NAZWA.str();
  return true;
}

bool is_effect(const TMODYF_PAIR& p) { return p.PARAM == kEffect || p.PARAM == kEffectWhileWorn; }

void print_long(const TOBJ& o) {
  TARVIK::PISZLN2("{k:15}" + COMMON::ZDUZEJ(o.NAZWA.str()) + "{k:7} jest typu {k:15}" +
                  std::string(items::type_name(o.TYP)) + "{k:7}.");
  TARVIK::PISZLN("Przedmiot ten jest wart "_w + COMMON::SES(o.CENA) + " złotych monet, waży "_w +
                 items::kilograms(o.WAGA) + " kg,");
  TARVIK::PISZLN("zaś Ty możesz go używać od "_w + COMMON::SES(o.LEVEL) + " poziomu.");
  for (const TMODYF_PAIR& p : o.MODYF) {
    const std::string name = long_name(p.PARAM);
    if (p.OILE != 0 && !name.empty())
      TARVIK::PISZLN2("Wpływa na "_w + name + " o {k:15}" + COMMON::SES(p.OILE) + "{k:7}.");
    if (p.PARAM == kCursed) TARVIK::PISZ2("Jest {k:2}przeklęty{k:7}"_w);
    if (p.PARAM == kLight) TARVIK::PISZ2("{k:3}Świeci{k:7}"_w);
  }
  // A second pass, so that effects come after the other modifiers whatever the order of the pairs.
  for (const TMODYF_PAIR& p : o.MODYF) {
    std::string name;
    if (!is_effect(p) || !effect_name(p.OILE, name)) continue;
    TARVIK::PISZLN((p.OILE < 0 ? "Usuwa czar: "_w : "Jest w nim zaklęty czar: "_w) + name);
  }
}

std::string short_form(const TOBJ& o) {
  std::string s = " (";
  bool described_any = false;
  for (const TMODYF_PAIR& p : o.MODYF) {
    const std::string name = short_name(p.PARAM);
    if (p.OILE == 0 || name.empty()) continue;
    s += name + " {k:15}" + (p.OILE > 0 ? "+" : "") + COMMON::SES(p.OILE) + "{k:7}, ";
    described_any = true;
  }
  // Each modifier ends in seven characters: colour reset, comma and space. Cutting the last seven
  // leaves no comma before the bracket, and the return line puts the reset back. The count must
  // follow any change to that ending.
  if (described_any) s.erase(s.size() - 7);  // the last "{k:7}, "
  bool effects = false;
  for (const TMODYF_PAIR& p : o.MODYF) {
    std::string name;
    if (!is_effect(p) || !effect_name(p.OILE, name)) continue;
    s += (p.OILE > 0 ? " Czar: {k:15}" : " Usuwa: {k:15}") + name + "{k:7},";
    effects = true;
  }
  if (effects && s.size() > 3) s.erase(s.size() - 6);  // the last "{k:7},"
  return s + "{k:7})";
}

// The carried item the command's words 2..4 name; 0 when none.
Word carried_named(std::string& name) {
  // STRTONR overwrites its argument with the item's full name on a match, so it gets a copy and
  // the command text stays as typed.
  name = ROZKAZ_OB[10].str();
  return KAVPN2::STRTONR(name, G1.PRZYSOBIE);
}

bool appraiser_here(Word n) {
  return MOBY[n].LOKACMOB == G1.LOKAC && G1.BOOLE_MOBY[n] && PROFF2::CZY(MOBCODE::SZACOWNIK, n);
}

std::string_view knowledge_skill(Byte typ) {
  switch (typ) {
    case 4: return "znajomość pancerzy"_wv;
    case 8: return "znajomość składników"_wv;
    case 11: return "znajomość mieczy"_wv;
    case 12: return "znajomość sztyletów"_wv;
    case 13: return "znajomość toporow"_wv;
    case 20: return "znajomość dzid"_wv;
    case 23: return "znajomość maczug"_wv;
    case 25: return "znajomość biczy"_wv;
    default: return {};
  }
}

}  // namespace

namespace items {

std::string kilograms(std::int64_t grams) {
  // Hundredths of a kilogram, rounded half away from zero.
  const bool negative = grams < 0;
  // Adding 5 before dividing by 10 does the rounding: 1234 grams give 123 and "1.23", 1235 give
  // 124 and "1.24". The sign is set aside first because integer division truncates towards zero;
  // -1235 thus gives "-1.24".
  const std::int64_t h = ((negative ? -grams : grams) + 5) / 10;
  std::string frac = std::to_string(h % 100);
  // 1050 grams make 105 hundredths with remainder 5, which needs the leading zero to read "1.05".
  if (frac.size() < 2) frac.insert(0, 1, '0');
  return (negative ? "-" : "") + std::to_string(h / 100) + "." + frac;
}

}  // namespace items

namespace KAVPN2 {

void IDENT(LongInt CO, bool CICHY, std::string& IDSTR) {
  IDSTR.clear();
  // Tested before the narrowing to Word, which would wrap 65537 to item 1. On this and the next
  // early return the caller is left with an empty IDSTR.
  if (CO < 1 || CO > 65535) {
    screen::writeln("Blad - zadanie nieistniejacego przedmiotu: " + COMMON::SES(CO));
    return;
  }
  TOBJ o{};
  if (!DAWAJOBJ(static_cast<Word>(CO), o)) return;
  if (!CICHY) print_long(o);
  IDSTR = short_form(o);
}

void OBCZAJOBJ() {
  std::string name;
  const Word nr = carried_named(name);
  if (nr == 0) {
    TARVIK::NIEMASZOBJ();
    return;
  }
  // The first appraiser found settles the matter, paid or not; the line after the loop is reached
  // only when none is here.
  for (Word n = 1; n <= MOBY_MAX; ++n) {
    if (!appraiser_here(n)) continue;
    // A value of 50 makes a fee of 200. The purse is tested before anything is taken.
    const LongInt fee = OBJINFO(nr, 2) * 2 + 100;
    if (!TARVIK::CZYG(fee)) {
      PROFF2::NOCASH();
      return;
    }
    TARVIK::REMGOLD(fee);
    std::string s;
    IDENT(nr, false, s);
    return;
  }
  TARVIK::PISZLN("Zielonego pojęcia nie masz co to jest."_w);
}

void ZBADAJOBJ() {
  std::string name;
  const Word nr = carried_named(name);
  if (nr == 0) return;
  platform::clock::delay(100);
  const Byte typ = static_cast<Byte>(OBJINFO(nr, 5));
  // Where nothing can be identified, no item has a knowledge skill.
  const bool here = !BOOLE[FLAG::BEZ_IDENTYFIKACJI];
  const std::string_view skill = here ? knowledge_skill(typ) : std::string_view();
  bool known = false;
  bool succeeded = here && typ == kStone;  // a stone needs no skill
  // The refusal line is for items without a usable skill; when a skill test fails, nothing is
  // printed here. With identification switched off even a stone ends in the refusal, since both
  // the skill and the stone's success depend on the flag.
  if (!skill.empty()) PROFF2::SPRUMI(std::string(skill), known, succeeded);
  else if (!succeeded) TARVIK::PISZLN("Zielonego pojęcia nie masz co to jest."_w);
  // A successful examination tells what identification would.
  if (succeeded) {
    std::string s;
    IDENT(nr, false, s);
  }
}

void SPRTYP(Word COMA, Byte& IL) { IL = static_cast<Byte>(OBJINFO(COMA, 4)); }

}  // namespace KAVPN2
