// Item list: up to 60 entries of an item number and a count.
#pragma once

#include "codec/le.h"

struct TOBJLIST_ENTRY {
  Word NUMER = 0;
  LongInt ILOSC = 0;
  friend constexpr bool operator==(const TOBJLIST_ENTRY&, const TOBJLIST_ENTRY&) = default;
};

struct TOBJLIST {
  static constexpr int MAX = 60;
  Arr<TOBJLIST_ENTRY, 1, 60> OBJ;
  Byte LAST = 0;  // entries in use
  Byte CZYP = 0;  // the list's items apply their modifiers
  Word SUMA = 0;  // total count of pieces
  friend constexpr bool operator==(const TOBJLIST&, const TOBJLIST&) = default;
};

template <class IO>
constexpr void transfer(IO& io, TOBJLIST& v) {
  for (auto& e : v.OBJ) {
    io.u16(e.NUMER);
    io.i32(e.ILOSC);
  }
  io.u8(v.LAST);
  io.check(v.LAST <= TOBJLIST::MAX, "item list holds more than 60 entries");
  io.u8(v.CZYP);
  io.u16(v.SUMA);
}
static_assert(codec::size_of<TOBJLIST>() == 364);
