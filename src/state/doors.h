// One record of dat/drzwi.dat: the five texts of a door. Record r is the
// r-th record of the file, counted from 1 (the door object's fourth number).
// The texts are stored scrambled with COMMON::ZAKOD.
#pragma once

#include "codec/le.h"
#include "codec/pstr.h"
#include "codec/types.h"

struct TDRZWI {
  LongInt ID = 0;      // not read by the game
  PStr<80> TXTCLOSED;  // a step runs into the closed door
  PStr<80> TXTO;       // opened with the key
  PStr<80> TXTC;       // closed with the key
  PStr<80> TXTWYW;     // forced open
  PStr<80> TXTWYTR;    // picked open
  friend constexpr bool operator==(const TDRZWI&, const TDRZWI&) = default;
};

template <class IO>
constexpr void transfer(IO& io, TDRZWI& v) {
  io.i32(v.ID);
  io.str(v.TXTCLOSED);
  io.str(v.TXTO);
  io.str(v.TXTC);
  io.str(v.TXTWYW);
  io.str(v.TXTWYTR);
  io.pad(1);
}
static_assert(codec::size_of<TDRZWI>() == 410);
