// Modifier lists and effect slots.
#pragma once

#include "codec/le.h"

struct TMODYF_PAIR {
  LongInt OILE = 0;  // signed amount
  Byte PARAM = 0;    // code 1..31, 0 = unused pair
  friend constexpr bool operator==(const TMODYF_PAIR&, const TMODYF_PAIR&) = default;
};

// Ten pairs, applied in order 1..10; PARAM 0 marks an empty pair.
struct TMODYF : Arr<TMODYF_PAIR, 1, 10> {
  friend constexpr bool operator==(const TMODYF&, const TMODYF&) = default;
};

template <class IO>
constexpr void transfer(IO& io, TMODYF& v) {
  for (auto& p : v) {
    io.i32(p.OILE);
    io.u8(p.PARAM);
    io.pad(1);
  }
}
static_assert(codec::size_of<TMODYF>() == 60);

// One active timed effect of the player.
struct TCZARSLOT {
  LongInt NUMER = 0;
  LongInt TRWANIE = 0;
  LongInt ILERAZY = 0;
  friend constexpr bool operator==(const TCZARSLOT&, const TCZARSLOT&) = default;
};

template <class IO>
constexpr void transfer(IO& io, TCZARSLOT& v) {
  io.i32(v.NUMER);
  io.i32(v.TRWANIE);
  io.i32(v.ILERAZY);
}
static_assert(codec::size_of<TCZARSLOT>() == 12);
