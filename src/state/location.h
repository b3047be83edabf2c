// Location coordinates: a square of the current area.
#pragma once

#include "codec/le.h"

struct TLOKWSP {
  Word X = 0;
  Word Y = 0;
  Word Z = 0;
  friend constexpr bool operator==(const TLOKWSP&, const TLOKWSP&) = default;
};

template <class IO>
constexpr void transfer(IO& io, TLOKWSP& v) {
  io.u16(v.X);
  io.u16(v.Y);
  io.u16(v.Z);
}
static_assert(codec::size_of<TLOKWSP>() == 6);

namespace TYPY {
constexpr bool TLOKWSP_ROWNE(const TLOKWSP& a, const TLOKWSP& b) { return a == b; }
}  // namespace TYPY
