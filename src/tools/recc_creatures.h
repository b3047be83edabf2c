// Record kinds of the creature files for the record compiler:
//
// dat/mobyinit.dat, the creatures' static records, one block per creature:
//     nr: 12                 the creature number 1..1500 (its place in the file)
//     rasa: 11               race 1..54, or its race word: "rasa: ork"
//     reput: -3              reputation -128..127 (default 0)
//     morale: 5              alignment -128..127 (default 0)
//     cechy: 4 13 14 46      attribute codes 1..69 (default none)
//     znaki: a m h M         attribute codes by their code texts (default none);
//                            with "cechy" at most ten codes, those of "cechy" first
//
// The race words and the code texts are the converter's (tools/converters.h,
// "konwert rasa", "konwert cecha").
//
// dat/mobydekl.dat, the creatures' declared state, one block per creature:
//     nr: 12                 the creature number 1..1500
//     lokacja: (407,105,60)  its square (default (0,0,0): not in the world)
//     poziom: 5              level (default 0)
//     bron: 3                the item it wields (default 0: none)
//     niechec: -20           standing attitude toward the player (default 0)
//
// dat/tkm.dat, the creature lists of the areas, one block per area:
//     kraina: miasto         the area file's name without ".are" (stored scrambled)
//     moby: 7 8 9            up to 100 creature numbers 1..1500 (default none)
//
// dat/mobyqdek.dat, the named creatures scripts create in the quest slots,
// one block per record, in the order of the file:
//     nazwa: podróżnik       the name scripts give (stored scrambled)
//     rasa, reput, morale, cechy, znaki   the static record, as in dat/mobyinit.dat
//     bron: 3                the item it wields (default 0: none)
//     niechec, poziom, lokacja     accepted, but a creation sets them anew
//
// Both creature files always hold all 1500 records; a creature without a
// block is an all-zero record (no creature uses the number).
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "state/arealist.h"
#include "state/creatures.h"
#include "state/questmobs.h"
#include "tools/converters.h"
#include "tools/recc.h"

namespace recc::creatures {

// Whole numbers separated by blanks or commas, each within lo..hi, at most max of them.
inline std::vector<long long> numbers(const Block& b, Field& f, long long lo, long long hi, std::size_t max) {
  std::vector<long long> r;
  std::string v = f.value;
  for (char& c : v)
    if (c == ',' || c == '\t') c = ' ';
  std::size_t at = 0;
  while (at < v.size()) {
    if (v[at] == ' ') {
      ++at;
      continue;
    }
    std::size_t end = v.find(' ', at);
    if (end == std::string::npos) end = v.size();
    Field one = f;
    one.value = v.substr(at, end - at);
    r.push_back(b.integer<long long>(one, lo, hi));
    at = end;
  }
  if (r.size() > max)
    b.fail(f, std::to_string(r.size()) + " numbers, at most " + std::to_string(max));
  return r;
}

// A square "(x,y,z)" of three numbers 0..65535.
inline TLOKWSP square(const Block& b, Field& f) {
  const std::string& v = f.value;
  auto bad = [&] { b.fail(f, "'" + v + "' is not a square (x,y,z)"); };
  if (v.size() < 7 || v.front() != '(' || v.back() != ')') bad();
  std::string inner = v.substr(1, v.size() - 2);
  Word xyz[3] = {};
  std::size_t at = 0;
  for (int i = 0; i < 3; ++i) {
    std::size_t end = i < 2 ? inner.find(',', at) : inner.size();
    if (end == std::string::npos) bad();
    Field one = f;
    one.value = inner.substr(at, end - at);
    if (one.value.empty() || one.value.find_first_not_of("0123456789") != std::string::npos) bad();
    xyz[i] = b.integer<Word>(one);
    at = end + 1;
  }
  if (at != inner.size() + 1) bad();
  return TLOKWSP{xyz[0], xyz[1], xyz[2]};
}

// A race: its number 1..54 or its race word.
inline Byte race(const Block& b, Field& f) {
  const std::string& v = f.value;
  if (!v.empty() && v.find_first_not_of("0123456789+-") == std::string::npos) return b.integer<Byte>(f, 1, 54);
  const Word n = KONWERTY::GET_NUMER_RASY(b.text(f, 255));
  if (n == 0) b.fail(f, "'" + v + "' is no race word");
  return static_cast<Byte>(n);
}

inline void fill_static(Block& b, TSMOB& m) {
  m.NUMER = static_cast<Word>(b.number);
  m.RASA = race(b, *b.field("rasa"));
  m.REPUT = b.integer_or<ShortInt>("reput", 0);
  m.MORALE = b.integer_or<ShortInt>("morale", 0);
  std::vector<long long> codes;
  if (Field* f = b.field("cechy", false)) codes = numbers(b, *f, 1, 69, 10);
  if (Field* f = b.field("znaki", false)) {
    std::istringstream texts(f->value);
    for (std::string t; texts >> t;) {
      const Word c = KONWERTY::GET_NUMER_PARAM_MOBA(t);
      if (c == 0) b.fail(*f, "'" + t + "' is no attribute code text");
      codes.push_back(c);
    }
    if (codes.size() > 10) b.fail(*f, std::to_string(codes.size()) + " attribute codes with those of 'cechy', at most 10");
  }
  long long i = 1;
  for (long long c : codes) m.PARAM[i++] = static_cast<Byte>(c);
}

inline void fill_state(Block& b, TMOBIK& k) {
  if (Field* f = b.field("lokacja", false)) k.LOKACMOB = square(b, *f);
  k.LEVELM = b.integer_or<LongInt>("poziom", 0, 0, LEVELM_MAX);
  k.COMA1 = b.integer_or<LongInt>("bron", 0, 0);
  k.NIECHEC = b.integer_or<LongInt>("niechec", 0);
}

inline void fill_area_list(Block& b, TKRAINAMOBY& l) {
  b.str("kraina", l.KRAINA, Text::kScrambled);
  if (Field* f = b.field("moby", false))
    for (long long n : numbers(b, *f, 1, MOBY_MAX, TKRAINAMOBY::MAX)) l.MOBY[l.LAST++] = static_cast<Word>(n);
}

inline void fill_template(Block& b, TSMOBQ& r) {
  b.str("nazwa", r.NAZWA, Text::kScrambled);
  fill_static(b, r.TTSMOB);
  r.TTSMOB.NUMER = 0;  // a slot's record carries the slot's number
  fill_state(b, r.TTMOBIK);
}

inline Kind static_kind() {
  return make_kind<TSMOB>("mobyinit", "creatures' static records (dat/mobyinit.dat)", Placement::kNumbered,
                          MOBY_MAX, MOBY_MAX, fill_static);
}
inline Kind state_kind() {
  return make_kind<TMOBIK>("mobydekl", "creatures' declared state (dat/mobydekl.dat)", Placement::kNumbered,
                           MOBY_MAX, MOBY_MAX, fill_state);
}
inline Kind template_kind() {
  return make_kind<TSMOBQ>("mobyqdek", "named quest creatures (dat/mobyqdek.dat)", Placement::kInOrder, 0, 0,
                           fill_template);
}
inline Kind area_list_kind() {
  return make_kind<TKRAINAMOBY>("tkm", "creature lists of the areas (dat/tkm.dat)", Placement::kInOrder, 0, 0,
                                fill_area_list);
}

}  // namespace recc::creatures
