// The player's aliases and the command history; both are saved with the game.
#pragma once

#include "codec/le.h"

struct ALIE {
  PStr<10> CO;      // the alias name; empty marks a free slot
  PStr<100> DALEJ;  // commands separated by ";", always ending with ";"
  friend constexpr bool operator==(const ALIE&, const ALIE&) = default;
};

template <class IO>
constexpr void transfer(IO& io, ALIE& v) {
  io.str(v.CO);
  io.str(v.DALEJ);
}
static_assert(codec::size_of<ALIE>() == 112);

using TALIASY = Arr<ALIE, 1, 40>;
inline TALIASY ALIAS;

template <class IO>
constexpr void transfer(IO& io, TALIASY& v) {
  for (auto& a : v) transfer(io, a);
}
static_assert(codec::size_of<TALIASY>() == 4480);

// The history ring: slots 0..9, AKT the newest; slot 10 is never used.
struct TROZKHIST {
  Arr<PStr<80>, 0, 10> ROZKAZY;
  ShortInt AKT = 0;
  friend constexpr bool operator==(const TROZKHIST&, const TROZKHIST&) = default;
};

template <class IO>
constexpr void transfer(IO& io, TROZKHIST& v) {
  for (auto& s : v.ROZKAZY) io.str(s);
  io.i8(v.AKT);
  io.check(v.AKT >= 0 && v.AKT <= 9, "history position outside 0..9");
  io.pad(4);
}
static_assert(codec::size_of<TROZKHIST>() == 896);

inline TROZKHIST ROZKHIST;
