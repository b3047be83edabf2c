// A tavern dish: one record of dat/karczmy.dat, which every order reads from
// its first record to its last. The name is stored scrambled in the file.
#pragma once

#include "codec/le.h"
#include "state/modifiers.h"

struct TKARCZMA {
  LongInt KTO = 0;  // the creature that serves it
  PStr<35> NAZWA;   // matched without diacritics against the order
  Word CENA = 0;    // price in gold
  Word NUMER = 0;   // its text: the keyed block "txkarcz" + NUMER of dat/reszta.dat
  TMODYF MODYF;     // what eating it does, once
  friend constexpr bool operator==(const TKARCZMA&, const TKARCZMA&) = default;
};

template <class IO>
constexpr void transfer(IO& io, TKARCZMA& v) {
  io.i32(v.KTO);
  io.str(v.NAZWA);
  io.u16(v.CENA);
  io.u16(v.NUMER);
  transfer(io, v.MODYF);
}
static_assert(codec::size_of<TKARCZMA>() == 104);
