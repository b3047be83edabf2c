// A harness for fight balance: a character raised by a number of levels the
// way a typical player of its profession spends the attribute points,
// equipped with the best gear the world offers (tools/best_equipment.h) and
// with every skill at 70%; and the combat hot key such a player would press
// at a level.
#pragma once

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "character/levels.h"
#include "codec/types.h"
#include "state/player.h"
#include "text/strings.h"
#include "text/writers.h"
#include "tools/best_equipment.h"

static_assert(std::numeric_limits<Extended>::digits == 64, "the level formulas need 80-bit reals");

namespace WALKAU {

inline constexpr char NO_KEY = static_cast<char>(241);

namespace detail {

// The attribute a level raises, by the new level modulo 5; none for a
// profession that raises none.
inline Byte* attribute(TGRACZ& GT, int mod5) {
  Byte* const INT = &GT.INTELIGENCJA;
  Byte* const KON = &GT.KONDYCJA;
  Byte* const ZRE = &GT.ZRECZNOSC;
  Byte* const SIL = &GT.SILA;
  // Columns: LEVEL mod 5 = 1, 2, 3, 4, 0.
  std::array<Byte*, 5> row{};
  switch (GT.PROFESJA) {
    case 1: case 2: case 4: case 5: row = {INT, INT, KON, SIL, ZRE}; break;
    case 3: row = {SIL, ZRE, KON, SIL, ZRE}; break;
    case 6: row = {SIL, SIL, KON, KON, ZRE}; break;
    case 8: row = {SIL, ZRE, SIL, KON, ZRE}; break;
    case 9: row = {SIL, ZRE, KON, KON, ZRE}; break;
    default: return nullptr;
  }
  return row[static_cast<std::size_t>((mod5 + 4) % 5)];
}

inline void add(Byte& a, int d) { a = static_cast<Byte>(a + d); }

inline LongInt round_even(Extended x) { return static_cast<LongInt>(std::nearbyint(x)); }

struct Band {
  int from, to;
  char key;
};

struct Keys {
  std::vector<std::pair<int, char>> bindings;  // skill slot and key
  std::vector<Band> bands;                     // the key by level
};

inline const Keys& keys_of(Byte profession) {
  static const std::array<Keys, 10> table = {{
      {},
      {{{3, 'd'}, {16, 'o'}, {21, 'l'}, {37, 's'}}, {{0, 20, 'd'}, {21, 30, 'o'}, {31, 79, 'l'}, {90, 120, 's'}}},
      {{{2, 'q'}, {33, 'e'}, {15, 'o'}, {25, 'l'}, {29, 'b'}}, {{20, 30, 'o'}, {31, 37, 'l'}, {38, 110, 'b'}}},
      {{{18, 'k'}}, {{18, 125, 'k'}}},
      {{{2, 'd'}, {7, 'm'}, {13, 'k'}, {19, 'l'}, {27, 'b'}, {34, 'c'}, {36, 'f'}, {41, 's'}},
       {{0, 8, 'd'}, {9, 17, 'm'}, {18, 29, 'k'}, {30, 41, 'l'}, {42, 50, 'b'}, {51, 58, 'c'}, {59, 84, 'f'},
        {85, 99, 's'}}},
      {{{3, 'm'}, {5, 't'}, {37, 'u'}}, {{0, 7, 'm'}, {8, 80, 't'}, {81, 120, 'u'}}},
      {{{9, 'k'}, {13, 'r'}}, {{20, 28, 'k'}, {29, 125, 'r'}}},
      {{{5, 'n'}, {7, 'l'}, {12, 's'}, {15, 'k'}, {20, 'o'}, {31, 'u'}},
       {{3, 8, 'n'}, {9, 21, 'l'}, {22, 27, 'k'}, {28, 64, 'o'}, {65, 125, 'u'}}},
      {{{8, 'l'}, {15, 'k'}, {17, 'o'}, {20, 'r'}}, {{9, 24, 'l'}, {25, 32, 'k'}, {33, 48, 'o'}, {49, 125, 'r'}}},
      {{{4, 'r'}, {19, 'o'}, {27, 'p'}}, {{1, 29, 'r'}, {30, 43, 'o'}, {44, 100, 'p'}}},
  }};
  return table[profession <= 9 ? profession : 0];
}

}  // namespace detail

// Equips GT through the best-equipment search (its profession's weapon type,
// items of shops and creatures, good and evil ones alike); with SYMULOWANE
// its damage bonus and armour are then set by formulas of its level instead.
// The tables of the search must be loaded (TESTY::GET_BEST_LOADDATA).
inline void GETBESTEQ(TGRACZ& GT, bool SYMULOWANE) {
  TARVIK::PISZ("Getbesteq:");
  const Word type = TESTY::weapon_type(GT.PROFESJA);
  if (type != 0) TESTY::GET_BEST_EQ(GT, {true, true, true, true, false}, false, static_cast<Byte>(type));
  if (SYMULOWANE) {
    const Extended L = GT.LEVEL;
    using detail::round_even;
    switch (GT.PROFESJA) {
      case 1: case 2: case 4: case 5: case 9:
        GT.MODDAM = round_even(L * 0.9L);
        GT.AC = round_even(L * 2.8L * 0.75L);
        break;
      case 3:
        GT.MODDAM = GT.LEVEL;
        GT.AC = round_even(L * 2.8L * 0.75L);
        break;
      case 6:
        GT.MODDAM = round_even(L * 1.2L);
        GT.AC = round_even(L * 2.8L);
        break;
      case 7:
        GT.MODDAM = GT.LEVEL;
        GT.AC = round_even(L * 2.8L);
        break;
      case 8:
        GT.MODDAM = round_even(L * 0.9L);
        GT.AC = round_even(L * 2.8L * 0.9L);
        break;
      default: break;
    }
  }
  TARVIK::PISZLN(" [dam: " + COMMON::SES(GT.MODDAM) + "  ac: " + COMMON::SES(GT.AC) + "]");
}

// Raises GT by TEST_POZ levels, with its profession's starting bonus and
// one attribute point a level on the first 59 levels, its points full after
// every level; then equips it and sets every skill to 70%.
inline void TEST_ADVANCE(TGRACZ& GT, Byte TEST_POZ) {
  using detail::add;
  switch (GT.PROFESJA) {
    case 7: add(GT.SILA, 2), add(GT.KONDYCJA, 2), add(GT.ZRECZNOSC, 1); break;
    case 4: add(GT.INTELIGENCJA, 2), add(GT.KONDYCJA, 2), add(GT.ZRECZNOSC, 1); break;
    case 9: add(GT.KONDYCJA, 2), add(GT.ZRECZNOSC, 2), add(GT.SILA, 1); break;
    default: break;
  }
  for (int i = 1; i <= TEST_POZ; ++i) {
    PROFF2::ZDOBLEV(GT);
    if (i < 60)
      if (Byte* a = detail::attribute(GT, GT.LEVEL % 5)) add(*a, 1);
    GT.HP = GT.HPS;
    GT.MANA = GT.MANAS;
    GT.MV = GT.MVS;
  }
  GETBESTEQ(GT, false);
  for (TUMI& u : GT.UMI) u.PROC = 70;
}

// Binds GT's profession's combat hot keys to its skill slots and returns the
// key to press at GT's level, or NO_KEY. A profession 2 character low on
// health (below 30% of its maximum) presses its healing key instead.
inline char GETKLAWWALKA(TGRACZ& GT) {
  const detail::Keys& k = detail::keys_of(GT.PROFESJA);
  for (const auto& [slot, key] : k.bindings) GT.UMI[slot].KEY = key;
  const int L = GT.LEVEL;
  char result = NO_KEY;
  for (const detail::Band& b : k.bands)
    if (L >= b.from && L <= b.to) result = b.key;
  if (GT.PROFESJA == 2 && static_cast<Extended>(GT.HP) < 0.3L * static_cast<Extended>(GT.HPS)) {
    if (L <= 44) result = 'q';
    else if (L <= 110) result = 'e';
  }
  return result;
}

// Does nothing.
inline void RUN_TEST_SKRYPT() {}

}  // namespace WALKAU
