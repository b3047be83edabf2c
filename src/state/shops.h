// The shops: the stock of each trader creature, declared from
// dat/shopinit.dat at start-up and carried whole in every save.
#pragma once

#include "codec/le.h"
#include "state/itemlist.h"

struct TSHOP {
  TOBJLIST LIST;      // the stock; in dat/shopinit.dat each count is the target count
  Word MOBIK = 0;     // the trader creature 1..1500; 0 = no shop
  Byte TYP = 0;       // what the shop buys; 0 = nothing
  bool CZYRES = false;  // the shop takes part in the daily turnover
  friend constexpr bool operator==(const TSHOP&, const TSHOP&) = default;
};

template <class IO>
constexpr void transfer(IO& io, TSHOP& v) {
  transfer(io, v.LIST);
  io.u16(v.MOBIK);
  io.u8(v.TYP);
  io.boolean(v.CZYRES);
}
static_assert(codec::size_of<TSHOP>() == 368);

inline constexpr int SHOP_MAX = 100;
using TSHOPY = Arr<TSHOP, 1, 100>;
inline TSHOPY SHOP;
