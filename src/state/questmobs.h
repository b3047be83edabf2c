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

// One record of dat/mobyqdek.dat: a named creature a script can create in a
// slot without a template.
struct TSMOBQ {
  PStr<40> NAZWA;  // the record's name, scrambled in the file
  TSMOB TTSMOB;    // the static record the slot gets
  TMOBIK TTMOBIK;  // its state record (level, square and attitude are then set anew)
  friend constexpr bool operator==(const TSMOBQ&, const TSMOBQ&) = default;
};

template <class IO>
constexpr void transfer(IO& io, TSMOBQ& v) {
  io.str(v.NAZWA);
  io.pad(1);
  transfer(io, v.TTSMOB);
  transfer(io, v.TTMOBIK);
}
static_assert(codec::size_of<TSMOBQ>() == 76);

inline constexpr Word MOBQ_FIRST = 240, MOBQ_LAST = 279;
inline Arr<RTYYT, MOBQ_FIRST, MOBQ_LAST> MOBQ;
