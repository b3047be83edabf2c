// Record kinds of the item catalogue, the profession skill lists and the
// effect catalogue for the record compiler:
//
// dat/obj.dat, the item catalogue, one block per item:
//     numer: 32              the item number 1..65535 (record numer-1)
//     nazwa: krótki miecz    at most 40 characters (stored scrambled)
//     opis: Prosta klinga.   at most 80 characters (stored scrambled; default empty)
//     cena: 60               price in gold (default 0)
//     level: 0               level needed to use it (default 0)
//     waga: 1200             weight in grams (default 0)
//     il: 1                  wear slot 0..28 (default 0: none)
//     typ: 11                item type 1..39
//     modyf: +3d             modifier list, "+5d+2a" (default none)
// A number without a block is an empty record that still carries its own
// number: the catalogue reads it as an item without name, type or weight.
//
// dat/prof1.dat .. dat/prof9.dat, a profession's skills, one block per slot:
//     nr: 3                  the skill slot 1..80 (slots 1..60 roll and unlock)
//     nazwa: kula ognia      at most 30 characters (stored scrambled)
//     poziom: 5              level that unlocks it (default 0)
//     proc: 25               starting percentage 0..100 (default 0)
//     mana: 12               mana cost; a skill with a cost is a spell (default 0)
//     klawisz: o             combat hot key, one printable character (default none)
// A skill is known from the start exactly when it unlocks at level 0. A slot
// without a block is free.
//
// dat/czary.dat, the effect catalogue, one block per effect:
//     numer: 154             the effect number 1..65535
//     nazwa: światło         at most 30 characters (stored scrambled); a spell
//                            of the same name gives this effect
//     okres: 200             time units; 0 at once, -1 while its source lasts, -2 for good
//     poczatek: ...          text when it begins, at most 80 (stored scrambled; default empty)
//     koniec: ...            text when it ends, at most 80 (stored scrambled; default empty)
//     modyf: +1l             modifier list in force while it lasts (default none)
// The records stand in number order; numbers without a block are left out.
#pragma once

#include <string>
#include <vector>

#include "character/modifiers.h"
#include "character/effects.h"
#include "character/skills.h"
#include "items/catalogue.h"
#include "state/effects.h"
#include "state/item.h"
#include "state/skills.h"
#include "tools/recc.h"

namespace recc::catalogues {

// The text form of a modifier list, checked strictly: pairs of a sign, one to
// eight digits and a code letter, at most ten of them (blanks between pairs
// are allowed). The game's own reader is lenient; a slip in the content
// would silently become a pair without effect, so it is refused here.
inline TMODYF modifiers(const Block& b, Field& f) {
  std::string text;
  for (char c : f.value)
    if (c != ' ') text += c;
  std::size_t at = 0;
  int pairs = 0;
  while (at < text.size()) {
    const std::string where = "pair " + std::to_string(pairs + 1) + " of '" + f.value + "'";
    if (text[at] != '+' && text[at] != '-') b.fail(f, where + " does not begin with + or -");
    std::size_t digits = 0;
    for (++at; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) ++digits;
    if (digits == 0) b.fail(f, where + " has no amount");
    if (digits > 8) b.fail(f, where + " has more than 8 digits");
    if (at == text.size()) b.fail(f, where + " has no code letter");
    if (COMMON::KODMODYF(text[at]) == 0)
      b.fail(f, where + ": '" + std::string(1, text[at]) + "' is no modifier code");
    ++at;
    if (++pairs > 10) b.fail(f, "more than 10 pairs in '" + f.value + "'");
  }
  TMODYF m;
  COMMON::CIAGTOTMODYF(text, m);
  return m;
}

inline TMODYF modifiers_or(Block& b, std::string_view key) {
  Field* f = b.field(key, false);
  return f ? modifiers(b, *f) : TMODYF{};
}

// A text that must not be empty.
template <std::size_t N>
void name(Block& b, std::string_view key, PStr<N>& out) {
  Field* f = b.field(key);
  std::string t = b.text(*f, N);
  if (t.empty()) b.fail(*f, "the name is empty");
  out = t;
}

inline void fill_item(Block& b, TOBJ& o) {
  o.NUMER = static_cast<Word>(b.number);
  name(b, "nazwa", o.NAZWA);
  b.str_or("opis", o.OPIS);
  o.CENA = b.integer_or<LongInt>("cena", 0, 0);
  o.LEVEL = b.integer_or<Byte>("level", 0);
  o.WAGA = b.integer_or<Word>("waga", 0);
  o.IL = b.integer_or<Byte>("il", 0, 0, TOBJ::MAX_IL);
  o.TYP = b.integer<Byte>("typ", 1, TOBJ::MAX_TYP);
  o.MODYF = modifiers_or(b, "modyf");
}

// The hot keys the fight itself reads: "+" and "-" pace the round, the grave
// accent flees; a skill bound to them would fire at every such key.
inline bool hot_key_allowed(char c) { return c > ' ' && c < '~' && c != '+' && c != '-' && c != '`'; }

inline void fill_skill(Block& b, TUMI& u) {
  name(b, "nazwa", u.NAZWA);
  u.LEV = b.integer_or<Byte>("poziom", 0);
  u.PROC = b.integer_or<Byte>("proc", 0, 0, 100);
  u.MANAREQ = b.integer_or<LongInt>("mana", 0, 0);
  // Casting asks the cost, the roll asks the flag: the two go together.
  u.CZAR = u.MANAREQ > 0;
  u.CZY = u.LEV == 0;
  if (Field* k = b.field("klawisz", false)) {
    if (k->value.size() != 1 || !hot_key_allowed(k->value[0]))
      b.fail(*k, "'" + k->value + "' is not one printable character other than + - `");
    u.KEY = k->value[0];
  }
}

inline void fill_effect(Block& b, TCZAR& c) {
  c.NUMER = static_cast<LongInt>(b.number);
  name(b, "nazwa", c.NAZWA);
  c.OKRES = b.integer<LongInt>("okres", -2);
  b.str_or("poczatek", c.CZARIN);
  b.str_or("koniec", c.CZAROUT);
  c.MODYF = modifiers_or(b, "modyf");
}

inline Kind catalogue_kind() {
  Kind k;
  k.name = "obj";
  k.about = "item catalogue (dat/obj.dat)";
  k.record_size = ::items::RECORD_SIZE;
  k.placement = Placement::kNumbered;
  k.number_key = "numer";
  k.encode = [](Block& b) {
    TOBJ o{};
    fill_item(b, o);
    std::vector<Byte> bytes = ::items::encode_record(o);
    ::items::decode_record(bytes);  // the reader's own checks
    return bytes;
  };
  k.reencode = [](std::span<const Byte> image) {
    return ::items::encode_record(::items::decode_record(image));
  };
  k.gap = [](long long number) {
    TOBJ o{};
    o.NUMER = static_cast<Word>(number);
    return ::items::encode_record(o);
  };
  return k;
}

inline Kind skill_kind() {
  Kind k;
  k.name = "prof";
  k.about = "skills of a profession (dat/prof1.dat .. dat/prof9.dat)";
  k.record_size = skills::RECORD_SIZE;
  k.placement = Placement::kNumbered;
  k.max_records = 80;
  k.encode = [](Block& b) {
    TUMI u{};
    fill_skill(b, u);
    std::vector<Byte> bytes = skills::encode_record(u);
    skills::decode_record(bytes);
    return bytes;
  };
  k.reencode = [](std::span<const Byte> image) {
    return skills::encode_record(skills::decode_record(image));
  };
  return k;
}

inline Kind effect_kind() {
  Kind k;
  k.name = "czary";
  k.about = "effect catalogue (dat/czary.dat)";
  k.record_size = effects::RECORD_SIZE;
  k.placement = Placement::kNumbered;
  k.number_key = "numer";
  k.encode = [](Block& b) {
    TCZAR c{};
    fill_effect(b, c);
    std::vector<Byte> bytes = effects::encode_record(c);
    effects::decode_record(bytes);
    return bytes;
  };
  k.reencode = [](std::span<const Byte> image) {
    return effects::encode_record(effects::decode_record(image));
  };
  k.gap = [](long long) { return std::vector<Byte>(); };
  return k;
}

}  // namespace recc::catalogues
