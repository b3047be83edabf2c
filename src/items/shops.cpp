/*
 * Loads the shop table from its template file and keeps the stock moving. SHOPDEKLAR copies
 * templates into SHOP; later RANDOMSELL takes pieces out and CHECKSTOCK2 reads the templates again
 * to refill towards them. Both pick shops with CZYRES set by their number modulo 4 against
 * G1.DZIEN, two steps apart, so on a given day no shop is in both.
 */
#include "items/shops.h"

#include <algorithm>

#include "items/itemlist.h"
#include "items/record_file.h"
#include "state/player.h"
#include "text/random.h"
#include "text/screen.h"
#include "text/strings.h"

namespace {

// A count as a number of pieces one call may add.
Word pieces(LongInt n) { return static_cast<Word>(std::clamp<LongInt>(n, 0, items::MAX_PIECES)); }

}  // namespace

namespace items {

std::vector<TSHOP> read_shop_file() { return read_record_file<TSHOP>(SHOP_FILE, SHOP_MAX); }

// Type 0 is tested first, so such a shop buys nothing, not even items of type 0. The extra types
// run one way: shop type 34 takes item type 1, but shop type 1 takes no type 34.
bool shop_buys(Byte shop_typ, Byte item_typ) {
  if (shop_typ == 0) return false;
  if (shop_typ == item_typ) return true;
  auto any_of = [item_typ](std::initializer_list<Byte> types) {
    return std::find(types.begin(), types.end(), item_typ) != types.end();
  };
  switch (shop_typ) {
    case 3: return any_of({11, 12, 13, 20, 23, 25});
    case 9: return any_of({33});
    case 10: return any_of({15, 19});
    case 34: return any_of({1});
    case 250: return any_of({27, 28, 29, 30, 31, 32, 35});
    default: return false;
  }
}

LongInt restock(LongInt target, LongInt held) {
  if (target <= 0 || held >= target) return 0;
  // A third of the target per turnover, but at least one piece: a target of
  // one or two pieces would never be refilled otherwise.
  // Counts from the shop file may be anything: the gap is taken wide.
  const LongInt step = std::max<LongInt>(target / 3, 1);
  // With target 10, a stock of 0 gains 3 but a stock of 8 only 2, so a restock never passes the
  // target.
  const std::int64_t gap = std::int64_t{target} - held;
  return step > gap ? static_cast<LongInt>(gap) : step;
}

}  // namespace items

namespace KAVPN2 {

void SHOPDEKLAR(int od, int doo) {
  COMMON::WIATRAK();
  // Read before the loop writes to SHOP: a read that throws leaves the shops as they were.
  const std::vector<TSHOP> file = items::read_shop_file();
  const int first = od > 0 ? od : 1;
  const int last = doo > 0 ? std::min(doo, SHOP_MAX) : SHOP_MAX;
  for (int k = first; k <= last; ++k)
    SHOP[k] = static_cast<std::size_t>(k) <= file.size() ? file[static_cast<std::size_t>(k - 1)] : TSHOP{};
  COMMON::WIATRAK();
}

void UPDATE_SHOP(LongInt KTORY, Word CO, LongInt OILE) {
  if (KTORY < 1 || KTORY > SHOP_MAX) return;
  COMMON::ADDOBJ(CO, static_cast<Word>(OILE), SHOP[KTORY].LIST);
}

void RANDOMSELL() {
  Randomize();
  for (int j = 1; j <= SHOP_MAX; ++j) {
    TSHOP& shop = SHOP[j];
    if (j % 4 != (G1.DZIEN + 2) % 4 || !shop.CZYRES) continue;
    for (int tries = 0; tries < 9 && shop.LIST.LAST > 0; ++tries) {
      // LAST is taken afresh on each try and capped at the array's size, so k is a valid entry
      // counted from 1.
      const LongWord used = std::min<LongWord>(shop.LIST.LAST, TOBJLIST::MAX);
      const long long k = 1 + static_cast<long long>(Random(used));
      if (COMMON::RAND(9) < 3) COMMON::REMOBJ(shop.LIST.OBJ[k].NUMER, 1, shop.LIST);
    }
  }
}

void CHECKSTOCK2() {
  const std::vector<TSHOP> templates = items::read_shop_file();
  Randomize();
  for (std::size_t t = 0; t < templates.size(); ++t) {
    const int i = static_cast<int>(t + 1);
    const TSHOP& tmpl = templates[t];
    if (i % 4 != G1.DZIEN % 4 || !tmpl.CZYRES) continue;
    TOBJLIST& stock = SHOP[i].LIST;
    for (int e = 1; e <= std::min<int>(tmpl.LIST.LAST, TOBJLIST::MAX); ++e) {
      const Word item = tmpl.LIST.OBJ[e].NUMER;
      const LongInt target = tmpl.LIST.OBJ[e].ILOSC;
      if (item == 0) continue;
      const LongInt held = ILEPRZEDM(item, stock);
      // Entries with a target of 0 or less are not topped up: one piece is drawn for only while
      // the shop holds none.
      if (target > 0) {
        COMMON::ADDOBJ(item, pieces(items::restock(target, held)), stock);
      } else if (held < 1 && COMMON::RAND2R(4) == 0) {
        COMMON::ADDOBJ(item, 1, stock);  // a rare item comes back now and then
      }
    }
  }
}

void show_shop() {
  for (int j = 1; j <= SHOP_MAX; ++j) {
    const TOBJLIST& l = SHOP[j].LIST;
    if (l.OBJ[1].NUMER == 0) continue;
    std::string line = COMMON::SES(j) + ": ";
    // Six entries are printed whatever LAST says.
    for (int k = 1; k <= 6; ++k) line += COMMON::SES(l.OBJ[k].NUMER) + ":" + COMMON::SES(l.OBJ[k].ILOSC) + ", ";
    screen::writeln(line + "...");
  }
}

}  // namespace KAVPN2
