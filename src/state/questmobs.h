// The forty creature slots 240..279 that scripts, the bureau and summoning
// fill at run time; saved with the game.
#pragma once

#include "codec/le.h"
#include "state/creatures.h"

struct RTYYT {
  PStr<28> IMIE;      // the creature's name; empty = free slot
  Word ZMATRYCY = 0;  // template creature; 0 = made from dat/mobyqdek.dat
  PStr<5> ID;         // script identifier; empty = free slot
  TSMOB INF;          // the static record; its NUMER is the slot number
  friend constexpr bool operator==(const RTYYT&, const RTYYT&) = default;
};

template <class IO>
constexpr void transfer(IO& io, RTYYT& v) {
  io.str(v.IMIE);
  io.pad(1);
  io.u16(v.ZMATRYCY);
  io.str(v.ID);
  transfer(io, v.INF);
}
static_assert(codec::size_of<RTYYT>() == 54);

inline constexpr Word MOBQ_FIRST = 240, MOBQ_LAST = 279;
inline Arr<RTYYT, MOBQ_FIRST, MOBQ_LAST> MOBQ;
