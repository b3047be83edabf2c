// The current area's creature list and the wound table.
#pragma once

#include "codec/le.h"

// One record of dat/tkm.dat; also the type of the current area's list.
struct TKRAINAMOBY {
  PStr<8> KRAINA;  // area name without ".are" (scrambled in the file)
  Arr<Word, 1, 100> MOBY;
  Word LAST = 1;  // next free index; 1 = empty
  friend constexpr bool operator==(const TKRAINAMOBY&, const TKRAINAMOBY&) = default;
};

template <class IO>
constexpr void transfer(IO& io, TKRAINAMOBY& v) {
  io.str(v.KRAINA);
  io.pad(1);
  for (auto& m : v.MOBY) io.u16(m);
  io.u16(v.LAST);
  io.check(v.LAST >= 1 && v.LAST <= 101, "area creature list count outside 0..100");
}
static_assert(codec::size_of<TKRAINAMOBY>() == 212);

inline TKRAINAMOBY MOBYWK;

// One wound record: the current hit points of a hurt creature.
struct MOBIK2 {
  Real HAP = 0;
  Word DAMROLL = 0;
  Byte AC = 0;
  LongInt MOBNR = 0;  // 0 = free record
  bool REMOVAL = false;
  friend constexpr bool operator==(const MOBIK2&, const MOBIK2&) = default;
};

template <class IO>
constexpr void transfer(IO& io, MOBIK2& v) {
  io.f64(v.HAP);
  io.u16(v.DAMROLL);
  io.u8(v.AC);
  io.pad(1);
  io.i32(v.MOBNR);
  io.boolean(v.REMOVAL);
  io.pad(7);
}
static_assert(codec::size_of<MOBIK2>() == 24);

inline Arr<MOBIK2, 1, 40> MMM;
