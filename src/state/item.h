// Item template: one record of the item catalogue dat/obj.dat. Record k
// (counting from 0) holds item number k+1; the name and the description are
// stored scrambled in the file and held plain in memory.
#pragma once

#include "codec/le.h"
#include "state/modifiers.h"

struct TOBJ {
  static constexpr Byte MAX_IL = 28;   // wear slots 1..28, 0 = not worn
  static constexpr Byte MAX_TYP = 39;  // item types 1..39, 0 in an unused record

  PStr<40> NAZWA;
  PStr<80> OPIS;
  Word NUMER = 0;   // the item number (record index + 1)
  LongInt CENA = 0; // price in gold
  Byte LEVEL = 0;   // character level needed to use it
  Word WAGA = 0;    // weight in grams
  Byte IL = 0;      // wear slot
  Byte TYP = 0;     // item type
  TMODYF MODYF;
  friend constexpr bool operator==(const TOBJ&, const TOBJ&) = default;
};

template <class IO>
constexpr void transfer(IO& io, TOBJ& v) {
  io.str(v.NAZWA);
  io.str(v.OPIS);
  io.u16(v.NUMER);
  io.i32(v.CENA);
  io.u8(v.LEVEL);
  io.pad(1);
  io.u16(v.WAGA);
  // A wear slot above 28 or a type above 39 has a meaning (worn nowhere, of
  // no listed kind): such an item is carried and left out of the lists.
  io.u8(v.IL);
  io.u8(v.TYP);
  transfer(io, v.MODYF);
}
static_assert(codec::size_of<TOBJ>() == 194);
