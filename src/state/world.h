// The world lists: containers and ground piles of every area.
#pragma once

#include "codec/le.h"
#include "state/itemlist.h"
#include "state/location.h"
#include "state/lists.h"

// A searchable container; its name stays scrambled in memory and in files.
struct TPOJEMNIK {
  PStr<30> NAZWA;
  TLOKWSP WSP;
  TOBJLIST OL;
  friend constexpr bool operator==(const TPOJEMNIK&, const TPOJEMNIK&) = default;
};

template <class IO>
constexpr void transfer(IO& io, TPOJEMNIK& v) {
  io.str(v.NAZWA);
  io.pad(1);
  transfer(io, v.WSP);
  transfer(io, v.OL);
}
static_assert(codec::size_of<TPOJEMNIK>() == 402);

// A pile of items lying on one square.
struct TLOKOBJLIST {
  TLOKWSP WSP;
  TOBJLIST OL;
  bool WOLNOKASOWAC = false;  // the pile may expire
  LongInt TIMER = 0;          // days left
  friend constexpr bool operator==(const TLOKOBJLIST&, const TLOKOBJLIST&) = default;
};

template <class IO>
constexpr void transfer(IO& io, TLOKOBJLIST& v) {
  transfer(io, v.WSP);
  transfer(io, v.OL);
  io.boolean(v.WOLNOKASOWAC);
  io.pad(1);
  io.i32(v.TIMER);
}
static_assert(codec::size_of<TLOKOBJLIST>() == 376);

using L_TPOJ_CELLTYPE = LCell<TPOJEMNIK>;
using L_TPOJ_POINTER = L_TPOJ_CELLTYPE*;
using L_TPOJ_POSITION = L_TPOJ_CELLTYPE*;
using L_TPOJ_LIST = LList<TPOJEMNIK>;
using L_TLOKOBJ_CELLTYPE = LCell<TLOKOBJLIST>;
using L_TLOKOBJ_POINTER = L_TLOKOBJ_CELLTYPE*;
using L_TLOKOBJ_POSITION = L_TLOKOBJ_CELLTYPE*;
using L_TLOKOBJ_LIST = LList<TLOKOBJLIST>;

struct TSWIAT {
  L_TPOJ_LIST POJEMNIKI;
  L_TLOKOBJ_LIST LOKOBJE;
};
inline TSWIAT SWIAT;

// The working copy of the pile on the player's square, which the item
// commands show and take from.
inline TLOKOBJLIST LOKOBJ;
