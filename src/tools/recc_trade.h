// Record kinds of the trade files for the record compiler:
//
// dat/shopinit.dat, the shops, one block per shop:
//     nr: 1                  the shop number 1..100 (record nr-1); numbers
//                            without a block are shops without a trader
//     kupiec: 25             the trader creature 1..1500 (it needs the
//                            trader's attribute code 5)
//     skupuje: 3             the item type the shop buys: 1..39, or 250 for
//                            bows and missiles; 0 or none: it buys nothing
//     obrot: tak             it takes part in the daily turnover (default tak)
//     towar: 299:9;746:0;    the stock of a new game; each count is also the
//                            target the restock fills up to, and 0 makes a
//                            rare item, which now and then comes back one
//                            piece at a time
// At most 100 shops.
//
// dat/karczmy.dat, the tavern's dishes, one block per dish, in the order
// an order looks for them (the first whose name begins with it wins):
//     kto: 23                the creature that serves it 1..1500
//     nazwa: pieczeń z kaszą  at most 35 characters (stored scrambled)
//     cena: 12               price in gold 0..65535
//     tekst: 1               its text, the block "txkarcz1" of dat/reszta.dat
//     modyf: -3000G-200S     what eating it does (default nothing)
#pragma once

#include <set>

#include "state/shops.h"
#include "state/tavern.h"
#include "tools/recc.h"
#include "tools/recc_items.h"
#include "tools/recc_world.h"

namespace recc::trade {

inline bool known_shop_type(long long t) { return t == 0 || (t >= 1 && t <= 39) || t == 250; }

inline void fill_shop(Block& b, TSHOP& s) {
  s.MOBIK = b.integer<Word>("kupiec", 1, 1500);
  Field* typ = b.field("skupuje", false);
  const long long t = typ ? b.integer<long long>(*typ, 0, 255) : 0;
  if (!known_shop_type(t)) b.fail(*typ, std::to_string(t) + " is no item type a shop buys (0, 1..39, 250)");
  s.TYP = static_cast<Byte>(t);
  s.CZYRES = b.flag_or("obrot", true);
  Field& stock = *b.field("towar");
  s.LIST = world::item_list(b, stock, 0);
  // The restock goes by the first entry of each item.
  std::set<Word> seen;
  for (int i = 1; i <= s.LIST.LAST; ++i)
    if (!seen.insert(s.LIST.OBJ[i].NUMER).second)
      b.fail(stock, "item " + std::to_string(s.LIST.OBJ[i].NUMER) + " is listed twice");
}

inline void fill_dish(Block& b, TKARCZMA& d) {
  d.KTO = b.integer<LongInt>("kto", 1, 1500);
  catalogues::name(b, "nazwa", d.NAZWA);
  d.NAZWA = COMMON::ZAKOD(true, d.NAZWA.str());
  d.CENA = b.integer<Word>("cena");
  d.NUMER = b.integer<Word>("tekst");
  d.MODYF = catalogues::modifiers_or(b, "modyf");
}

inline Kind shop_kind() {
  Kind k = make_kind<TSHOP>("shopinit", "shops of a new game (dat/shopinit.dat)", Placement::kNumbered, 0,
                            SHOP_MAX, fill_shop);
  return k;
}

inline Kind tavern_kind() {
  return make_kind<TKARCZMA>("karczmy", "tavern dishes (dat/karczmy.dat)", Placement::kInOrder, 0, 0, fill_dish);
}

}  // namespace recc::trade
