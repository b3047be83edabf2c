/*
 * Turns levels, skills, spells and equipment into the numbers that the strike routines combine:
 * chance to hit, dodge, armour, damage and blows per round. Number 0 is the player, whose values
 * come from G1; other numbers are creatures, whose values are derived mainly from their level in
 * MOBY. The functions build on each other, with strength feeding damage and dexterity feeding the
 * chance to hit. The number of blows is drawn at random, so a caller should keep the result for
 * the round.
 */
#include "creatures/formulas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "character/effects.h"
#include "character/skills.h"
#include "codec/cp1250.h"
#include "creatures/registry.h"
#include "items/catalogue.h"
#include "state/flags.h"
#include "state/player.h"
#include "creatures/draws.h"

namespace WALKAU {
namespace {

// Halves go to the even neighbour.
LongInt round_even(Extended x) { return static_cast<LongInt>(std::nearbyint(x)); }

// A byte result keeps the low 8 bits of its value.
Byte low8(LongInt v) { return static_cast<Byte>(v); }

// The level of creature n; a number outside the table counts as level 0.
LongInt level(Word n) { return n >= 1 && n <= MOBY_MAX ? MOBY[n].LEVELM : 0; }

bool skill(Word kto, const std::string& name) { return PROFF2::UMI(kto, name); }

}  // namespace

// Level 50 gives 10 + 17 = 27. The result is a byte, so a level of 1193 would reach 256 and wrap
// to 0.
Byte GETSILA(Word CZYJA) {
  if (CZYJA == 0) return G1.SILA;
  return low8(round_even(0.2L * level(CZYJA)) + 17);
}

Byte GETZRE(Word CZYJA) {
  if (CZYJA == 0) return G1.ZRECZNOSC;
  return low8(round_even(0.3L * level(CZYJA)) + 10);
}

Byte GETZRETRAFIENIA(Word KTO) { return KTO == 0 ? G1.ZRECZNOSC : GETZRE(KTO); }

Byte GETPTRAFIENIA(Word KTO) {
  LongInt p = GETZRE(KTO);
  if (KTO == 0 && KAVPN2::CZYCZAR(0, CZAR::CELNE_OKO)) p += 4;
  if (skill(KTO, "szermierka")) p += 4;
  return low8(p);
}

// The player dodges with full dexterity, a creature with only a tenth of its level: level 30 gives
// 3.
Byte GETZREUNIKU(Word KTO) {
  if (KTO == 0) {
    LongInt p = G1.ZRECZNOSC;
    if (skill(KTO, "uniki")) p += 10;
    return low8(p);
  }
  return low8(round_even(0.1L * level(KTO)));
}

Real GETAC(Word KTO) {
  Extended ac = KTO == 0 ? 0.8L * G1.AC + 2 : (level(KTO) <= 40 ? 1.9L : 2.3L);
  if (skill(KTO, "zwiększona odporność"_w)) ac += 8;
  return static_cast<Real>(ac);
}

Real GETACMOBA(const TSMOB& MOB) {
  Extended ac = GETAC(MOB.NUMER);
  // Relies on the codes being consecutive, each worth 10 more than the one before. They add up:
  // the first and third together give 40.
  for (Byte code = MOBCODE::PANCERZ_10; code <= MOBCODE::PANCERZ_40; ++code)
    if (PROFF2::CZY2(code, MOB)) ac += 10 * (code - MOBCODE::PANCERZ_10 + 1);
  return static_cast<Real>(ac);
}

// Strength is looked up by KTO but level and weapon by MOB.NUMER, so for a creature both must name
// the same one. Level 20 without an item or bonuses gives 54 x 1.05 + 4 = 60.7.
Real GETDAM(Word KTO, const TSMOB& MOB) {
  const Extended mod_sila = GETSILA(KTO) * 0.05L;
  Extended tdam;
  if (KTO == 0) {
    tdam = G1.MODDAM * mod_sila + 5;
  } else {
    const Word n = MOB.NUMER;
    const LongInt L = level(n);
    const Extended factor = L <= 60 ? 2.7L : 2.3L;
    Extended weapon = 0;
    if (n >= 1 && n <= MOBY_MAX && MOBY[n].COMA1 > 0 && MOBY[n].COMA1 <= 0xFFFF)
      weapon = 0.3L * KAVPN2::OBJINFO(static_cast<Word>(MOBY[n].COMA1), 9);
    const LongInt base = L >= 0 && L <= 3 ? L : 4;
    tdam = (L * factor + weapon) * mod_sila + base;
    for (Byte code = MOBCODE::OBRAZENIA_10; code <= MOBCODE::OBRAZENIA_40; ++code)
      if (PROFF2::CZY2(code, MOB)) tdam += 10 * (code - MOBCODE::OBRAZENIA_10 + 1);
  }
  // Bonuses are summed before multiplying, so all three skills give 1.6, not 1.2 cubed.
  Extended mnoz = 1;
  if (KTO == 0 && BOOLE[FLAG::SZAL]) mnoz += 0.12L;
  if (skill(KTO, "zwiększone obrażenia"_w)) mnoz += 0.2L;
  if (skill(KTO, "rzeźnickie obrażenia"_w)) mnoz += 0.2L;
  if (skill(KTO, "szermierka")) mnoz += 0.2L;
  return static_cast<Real>(mnoz * tdam);
}

Byte GETATAKIMOBA(const TSMOB& MOB) {
  // Levels below 25 get one blow, 25 to 49 up to two, and 50 upwards up to three; each extra blow
  // has its own draw.
  const LongInt maxatak = std::min<LongInt>(level(MOB.NUMER) / 25 + 1, 3);
  LongInt akt = 1;
  for (LongInt i = 1; i < maxatak; ++i)
    if (fight::random(100) < 90) ++akt;
  return low8(akt);
}

Byte GETMODDEX(Word KTO, Word TYPBRONI) {
  if (KTO != 0) return 18;
  switch (TYPBRONI) {
    case 11: return 13;
    case 12: return 20;
    case 13: return 5;
    case 20: return 5;
    case 23: return 5;
    case 25: return 21;
    case 27: return 10;
    case 28: return 5;
    case 29: return 13;
    case 33: return 10;
    // Bare hands and anything that is no weapon of the table strike as
    // clumsily as the clumsiest weapon.
    default: return 5;
  }
}

Real GETHP(Word KTO) {
  if (KTO == 0) return G1.HP;
  // Widened to 64 bits before multiplying, so a huge level can't overflow; level 10 gives 70.
  return static_cast<Real>(6 * std::int64_t{level(KTO)} + 10);
}

}  // namespace WALKAU
