// A skill or spell of the player.
#pragma once

#include "codec/le.h"

struct TUMI {
  Byte LEV = 0;
  Byte PROC = 0;
  PStr<30> NAZWA;
  bool CZY = false;
  bool CZAR = false;
  LongInt MANAREQ = 0;
  char KEY = 0;
  friend constexpr bool operator==(const TUMI&, const TUMI&) = default;
};

template <class IO>
constexpr void transfer(IO& io, TUMI& v) {
  io.u8(v.LEV);
  io.u8(v.PROC);
  io.str(v.NAZWA);
  io.boolean(v.CZY);
  io.boolean(v.CZAR);
  // The fields above take 35 bytes, so this pad puts MANAREQ at offset 36.
  io.pad(1);
  io.i32(v.MANAREQ);
  io.chr(v.KEY);
  // Rounds the record up to 42 bytes, which keeps consecutive skills on even offsets.
  io.pad(1);
}
static_assert(codec::size_of<TUMI>() == 42);
