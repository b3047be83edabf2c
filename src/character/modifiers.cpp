#include "character/modifiers.h"

#include <cstdint>

#include "character/effects.h"
#include "scripts/events.h"
#include "state/flags.h"
#include "state/player.h"
#include "text/screen.h"
#include "text/strings.h"

namespace {

// value + z x amount with the 32-bit wrap of the record's fields.
void add(LongInt& v, LongInt z, LongInt oile) {
  v = static_cast<LongInt>(static_cast<LongWord>(v) +
                           static_cast<LongWord>(z) * static_cast<LongWord>(oile));
}
// Attributes are bytes and wrap.
void add(Byte& v, LongInt z, LongInt oile) {
  v = static_cast<Byte>(static_cast<LongWord>(v) +
                        static_cast<LongWord>(z) * static_cast<LongWord>(oile));
}
void add(Real& v, LongInt z, LongInt oile) {
  v = static_cast<Real>(static_cast<Extended>(v) +
                        static_cast<Extended>(z) * static_cast<Extended>(oile));
}

// The codes that add to a value of the record, by the value's width.
template <class T>
struct Value {
  Byte code;
  T TGRACZ::*field;
};
constexpr Value<LongInt> kLongInts[] = {
    {MODYF::MANAS, &TGRACZ::MANAS},
    {MODYF::HPS, &TGRACZ::HPS},
    {MODYF::MVS, &TGRACZ::MVS},
    {MODYF::MODDAM, &TGRACZ::MODDAM},
    {MODYF::AC, &TGRACZ::AC},
    {MODYF::LICZG, &TGRACZ::LICZG},
    {MODYF::LICZS, &TGRACZ::LICZS},
    {MODYF::LICZP, &TGRACZ::LICZP},
    {MODYF::MANAMODER, &TGRACZ::MANAMODER},
    {MODYF::HPMODER, &TGRACZ::HPMODER},
    {MODYF::LIGHT, &TGRACZ::LIGHT},
    {MODYF::MVMODER, &TGRACZ::MVMODER},
    {MODYF::KOSZTMANY, &TGRACZ::KOSZTMANY},
    {MODYF::WSP_MAG_DAM, &TGRACZ::WSP_MAG_DAM},
};
constexpr Value<Byte> kBytes[] = {
    {MODYF::INTELIGENCJA, &TGRACZ::INTELIGENCJA}, {MODYF::MADROSC, &TGRACZ::MADROSC},
    {MODYF::ZRECZNOSC, &TGRACZ::ZRECZNOSC},       {MODYF::SILA, &TGRACZ::SILA},
    {MODYF::KONDYCJA, &TGRACZ::KONDYCJA},
};
constexpr Value<Real> kReals[] = {
    {MODYF::MANA, &TGRACZ::MANA},
    {MODYF::HP, &TGRACZ::HP},
    {MODYF::MV, &TGRACZ::MV},
};

template <class T, std::size_t N>
bool add_to_value(const Value<T> (&table)[N], LongInt z, const TMODYF_PAIR& p) {
  for (const Value<T>& v : table) {
    if (v.code == p.PARAM) {
      add(G1.*v.field, z, p.OILE);
      return true;
    }
  }
  return false;
}

void apply_pair(LongInt z, const TMODYF_PAIR& p) {
  if (add_to_value(kLongInts, z, p) || add_to_value(kBytes, z, p) || add_to_value(kReals, z, p))
    return;
  const bool ss = z > 0;
  const LongInt oile = p.OILE;
  switch (p.PARAM) {
    case MODYF::CZAR: {
      // "+n" gives effect n on apply and takes it on revert; "-n" the reverse.
      const std::int64_t n = oile < 0 ? -static_cast<std::int64_t>(oile) : oile;
      if (n == 0 || n > 65535) break;  // names no effect
      const LongInt sign = oile < 0 ? -1 : 1;
      PROFF2::DOSTAJESZCZAR(sign == z, static_cast<LongInt>(n), 1);
      break;
    }
    // Effect 0 would select the effect by the last spell's name: an amount
    // of 0 names no effect.
    case MODYF::CZAR_ZRODLO:
      if (oile != 0) PROFF2::DOSTAJESZCZAR(ss, oile, -1);
      break;
    case MODYF::CZAR_STALY:
      if (oile != 0) PROFF2::DOSTAJESZCZAR(ss, oile, -2);
      break;
    case MODYF::SKRYPT:  // on apply and on revert alike
      if (oile >= 1 && oile <= 65535) {
        NEWGAD::RUN_SKRYPT(static_cast<Word>(oile), "", "");
      } else {
        screen::writeln("Blad - zadanie nieistniejacego skryptu: " + COMMON::SES(oile));
      }
      break;
    case MODYF::TERMOD:  // set, not added; nothing on revert
      if (ss) G1.TERMOD = oile;
      break;
    default:
      break;  // 0, the item properties 22..25 and codes above 31
  }
}

}  // namespace

namespace KAVPN2 {

void CZYTMOD(bool ss, const TMODYF& modyf) {
  BOOLE[FLAG::PASKI] = 1;
  const LongInt z = ss ? 1 : -1;
  // A copy: an effect switched on by a pair may change the list's owner.
  const TMODYF list = modyf;
  for (const TMODYF_PAIR& p : list) apply_pair(z, p);
}

}  // namespace KAVPN2

namespace COMMON {

Byte KODMODYF(char letter) {
  for (Byte k = 1; k <= MODYF::MAX; ++k)
    if (MODYF::LITERY[k - 1] == letter) return k;
  return 0;
}

void CIAGTOTMODYF(const std::string& ciag, TMODYF& modyf) {
  for (auto& p : modyf) p = TMODYF_PAIR{};
  LongInt sign = 1;
  std::size_t at = 0;
  // The list holds ten pairs; the text of any further pair is not read.
  for (int i = 1; i <= 10 && at < ciag.size(); ++i) {
    if (ciag[at] == '+') sign = 1;
    if (ciag[at] == '-') sign = -1;
    ++at;
    LongInt number = 0;
    int digits = 0;
    while (at < ciag.size() && ciag[at] >= '0' && ciag[at] <= '9') {
      if (digits < 8) number = number * 10 + (ciag[at] - '0');
      ++digits;
      ++at;
    }
    Byte code = 0;
    if (at < ciag.size()) code = KODMODYF(ciag[at++]);
    modyf[i].OILE = number * sign;
    modyf[i].PARAM = code;
  }
}

LongInt ILEWTMODYF(Byte param, const TMODYF& modyf) {
  LongInt r = 0;
  for (const auto& p : modyf)
    if (p.PARAM == param) r = p.OILE;
  return r;
}

}  // namespace COMMON
