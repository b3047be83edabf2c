// The text-record converters: an item record filled from the text fields a
// developer writes for it, and the words and letters of the creatures' text
// descriptions mapped to race numbers and creature attribute codes. The
// tables fix the words and letters those descriptions use; every comparison
// is exact and case-sensitive.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "codec/types.h"
#include "state/command.h"
#include "state/item.h"
#include "text/strings.h"

namespace KONWERTY {

namespace detail {

struct Entry {
  std::string_view text;
  Word number;
};

// Modifier codes 1..30 by their letters (code 31 has no letter here).
inline constexpr std::string_view kModifierLetters = "mhrdaMHRBGSPNJiwzscblDZpo@Ctvx";

inline constexpr std::array<Entry, 52> kRaces = {{
    {"czlowiek", 1},     {"krasnolud", 2},    {"hobbit", 3},        {"elf", 4},
    {"gnoll", 5},        {"gnom", 6},         {"golem", 7},         {"goblin", 9},
    {"driada", 10},      {"ork", 11},         {"ogr", 12},          {"troll", 13},
    {"skorpion", 14},    {"pajak", 15},       {"szczur", 16},       {"roslina", 17},
    {"ptak", 18},        {"jaszczur", 19},    {"nietoperz", 20},    {"wilk", 21},
    {"pantera", 22},     {"elemental", 23},   {"lis", 24},          {"waz", 25},
    {"zaba", 26},        {"kot", 27},         {"owad", 28},         {"smok", 29},
    {"pies", 30},        {"ryba", 31},        {"non", 32},          {"stwor chaosu", 33},
    {"maszyna", 34},     {"dzik", 35},        {"bagniak", 36},      {"centaur", 37},
    {"demon", 38},       {"duch", 39},        {"el_pow", 40},       {"el_ognia", 42},
    {"el_ziemi", 43},    {"niedzwiedz", 44},  {"artefakt", 45},     {"robak", 46},
    {"krowa", 47},       {"kon", 48},         {"swinia", 49},       {"krab", 50},
    {"malpa", 51},       {"artefakt_om", 52}, {"artefakt_ot", 53},  {"artefakt_od", 54},
}};

// Creature attribute codes 1..49 by their code texts, in code order.
inline constexpr std::string_view kCreatureCodes = "pbBaszuwk12PmhHGKrRTtcFfSOWVAJCU*#(@&^)$%MQiXY34q";
static_assert(kCreatureCodes.size() == 49);

}  // namespace detail

// The race number of a race word; 0 for a word that is none.
inline Word GET_NUMER_RASY(const std::string& RASA) {
  for (const detail::Entry& r : detail::kRaces)
    if (r.text == RASA) return r.number;
  return 0;
}

// The creature attribute code of a one-character code text; 0 for any other text.
inline Word GET_NUMER_PARAM_MOBA(const std::string& PARAM) {
  if (PARAM.size() != 1) return 0;
  const std::size_t at = detail::kCreatureCodes.find(PARAM[0]);
  return at == std::string_view::npos ? 0 : static_cast<Word>(at + 1);
}

// The race word of a race number; empty for a number no word gives.
inline std::string_view race_word(Word number) {
  for (const detail::Entry& r : detail::kRaces)
    if (r.number == number) return r.text;
  return {};
}

// The modifier code of a whole code text; 0 for any text but one code letter.
inline Byte modifier_code(std::string_view text) {
  if (text.size() != 1) return 0;
  const std::size_t at = detail::kModifierLetters.find(text[0]);
  return at == std::string_view::npos ? 0 : static_cast<Byte>(at + 1);
}

// What the modifier reader left behind: the pairs of a text past the tenth,
// which a record has no room for, are not read.
struct Reading {
  int pairs = 0;           // pairs read into the record
  bool cut_short = false;  // text was left after the tenth pair
};

// Reads a modifier text, a run of pairs of a sign, a number and a code
// letter ("+5d-2a"), into the ten pairs of m (which it clears first).
inline Reading read_modifiers(std::string text, TMODYF& m) {
  for (auto& p : m) p = TMODYF_PAIR{};
  Reading r;
  LongInt sign = 1;  // a first pair without a sign counts as positive
  while (!text.empty()) {
    if (r.pairs == 10) {
      r.cut_short = true;
      break;
    }
    if (text[0] == '+') sign = 1;
    if (text[0] == '-') sign = -1;
    text.erase(0, 1);
    std::size_t at = 0;
    std::string number, c;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
      if (number.size() < 10) number += text[at];  // the number text holds 10 characters
    for (; at < text.size() && !(text[at] >= '0' && text[at] <= '9'); ++at)
      if (c.size() < 20) c += text[at];  // and the code text 20
    text.erase(0, at);
    if (!c.empty() && (c.back() == '+' || c.back() == '-')) {
      text.insert(text.begin(), c.back());
      c.pop_back();
    }
    ++r.pairs;
    const LongInt amount = COMMON::LICZB(number);
    // In 64 bits: the lowest amount has no 32-bit opposite, so it wraps.
    m[r.pairs].OILE = static_cast<LongInt>(static_cast<std::int64_t>(amount) * sign);
    m[r.pairs].PARAM = amount == 0 ? 0 : modifier_code(c);
  }
  return r;
}

// Fills OBJ from the item number text S1, the name S2, the numeric fields S3
// (price, level, weight, wear slot and type separated by ";"), the
// description S4 and the modifier text S5. The name and the description are
// held as given (the catalogue's writer scrambles them).
inline Reading KONWERTSTRTOTOBJ(const std::string& S1, const std::string& S2, const std::string& S3,
                                const std::string& S4, const std::string& S5, TOBJ& OBJ) {
  OBJ = TOBJ{};
  OBJ.NUMER = static_cast<Word>(COMMON::LICZB(S1));
  OBJ.NAZWA = S2;
  OBJ.OPIS = S4;
  TSTRTAB t;
  COMMON::PORZNIJ(S3, ";", t);
  OBJ.CENA = COMMON::LICZB(t[1].str());
  OBJ.LEVEL = static_cast<Byte>(COMMON::LICZB(t[2].str()));
  OBJ.WAGA = static_cast<Word>(COMMON::LICZB(t[3].str()));
  OBJ.IL = static_cast<Byte>(COMMON::LICZB(t[4].str()));
  OBJ.TYP = static_cast<Byte>(COMMON::LICZB(t[5].str()));
  return read_modifiers(S5, OBJ.MODYF);
}

}  // namespace KONWERTY
