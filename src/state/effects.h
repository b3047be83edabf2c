// The effect catalogue: one record of dat/czary.dat per effect, found by its
// number (records stand in any order), and the name used to look one up.
#pragma once

#include "codec/le.h"
#include "state/modifiers.h"

struct TCZAR {
  LongInt NUMER = 0;  // effect number, 1 and up
  LongInt OKRES = 0;  // > 0 time units; 0 instantaneous; -1 while its source lasts; -2 permanent
  PStr<30> NAZWA;     // the three texts are stored scrambled
  PStr<80> CZARIN;    // shown when the effect begins
  PStr<80> CZAROUT;   // shown when it ends
  TMODYF MODYF;       // in force while the effect is active
  friend constexpr bool operator==(const TCZAR&, const TCZAR&) = default;
};

// The slot operations keep effect numbers in 16 bits and durations from -2
// up; a record outside that is a damaged catalogue, not an effect.
template <class IO>
constexpr void transfer(IO& io, TCZAR& v) {
  io.i32(v.NUMER);
  io.check(v.NUMER >= 1 && v.NUMER <= 65535, "effect number outside 1..65535");
  io.i32(v.OKRES);
  io.check(v.OKRES >= -2, "effect duration below -2");
  io.str(v.NAZWA);
  io.str(v.CZARIN);
  io.str(v.CZAROUT);
  io.pad(1);
  transfer(io, v.MODYF);
}
static_assert(codec::size_of<TCZAR>() == 262);

// The effect name for a lookup by name (a spell gives the effect it names).
inline PStr<50> GLOB_CZAR;
