// Creature records shared by the registry, the area lists, the quest slots
// and the saves.
#pragma once

#include "codec/le.h"
#include "state/location.h"

// The static record of one creature (dat/mobyinit.dat, quest slots, the
// creature lists).
struct TSMOB {
  Word NUMER = 0;        // creature number
  ShortInt REPUT = 0;    // reputation
  Byte RASA = 0;         // race 1..51
  ShortInt MORALE = 0;   // alignment
  Arr<Byte, 1, 10> PARAM;  // attribute codes, 0 = empty entry
  friend constexpr bool operator==(const TSMOB&, const TSMOB&) = default;
};

template <class IO>
constexpr void transfer(IO& io, TSMOB& v) {
  io.u16(v.NUMER);
  io.i8(v.REPUT);
  io.u8(v.RASA);
  io.i8(v.MORALE);
  for (auto& p : v.PARAM) io.u8(p);
  io.pad(1);
}
static_assert(codec::size_of<TSMOB>() == 16);

// The state record of one creature (dat/mobydekl.dat, the live table, saves).
struct TMOBIK {
  LongInt NIECHEC = 0;  // standing attitude toward the player
  LongInt LEVELM = 0;   // level; maximum hit points are 15 x LEVELM
  LongInt COMA1 = 0;    // weapon item, 0 = none
  TLOKWSP LOKACMOB;     // (0,0,0) = not placed in the world
  friend constexpr bool operator==(const TMOBIK&, const TMOBIK&) = default;
};

template <class IO>
constexpr void transfer(IO& io, TMOBIK& v) {
  io.i32(v.NIECHEC);
  io.i32(v.LEVELM);
  io.i32(v.COMA1);
  transfer(io, v.LOKACMOB);
}
static_assert(codec::size_of<TMOBIK>() == 18);

inline Arr<TMOBIK, 1, 1500> MOBY;
