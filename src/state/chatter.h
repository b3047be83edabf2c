// One record of dat/gq.dat, the ambient lines of the creatures: sorted by
// creature, the lines of one creature in consecutive records, the first of
// them carrying how many there are; creature 9999 ends the file.
#pragma once

#include "codec/le.h"

struct TGQ {
  Word MOB = 0;  // the creature; 9999 the end of the file
  Byte MAX = 0;  // in the first record of a creature: its number of lines
  Word SKR = 0;  // not read by the game
  PStr<85> TEKST;  // the line, scrambled
  friend constexpr bool operator==(const TGQ&, const TGQ&) = default;
};

template <class IO>
constexpr void transfer(IO& io, TGQ& v) {
  io.u16(v.MOB);
  io.u8(v.MAX);
  io.pad(1);
  io.u16(v.SKR);
  io.str(v.TEKST);
}
static_assert(codec::size_of<TGQ>() == 92);

inline constexpr Word GQ_END = 9999;
