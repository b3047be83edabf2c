// Shops: the stock of each trader creature, declared from dat/shopinit.dat;
// listing, buying and selling at the trader standing on the player's square;
// the daily turnover that sells some goods to nobody and restocks others.
#pragma once

#include <vector>

#include "codec/types.h"
#include "state/location.h"
#include "state/shops.h"

namespace KAVPN2 {
// Declares shops od..doo from their templates (od 0: from shop 1; doo 0: to
// shop 100). A shop of the range that the file does not hold is emptied;
// shops outside the range keep their state. A file that cannot be read, is
// not made of whole records or holds more than 100 of them ends the program
// (codec::DamagedData).
void SHOPDEKLAR(int od, int doo);
// Adds OILE pieces (cut to 16 bits) of item CO to shop KTORY's stock; a shop
// number outside 1..100 changes nothing.
void UPDATE_SHOP(LongInt KTORY, Word CO, LongInt OILE);
// The stock list of the trader at LS ("lista").
void LISTY(const TLOKWSP& LS);
void KUP();       // "kup [count*]name"
void SPRZEDAJ();  // "sprzedaj [count*]name"
// The daily turnover, at 06:00: a quarter of the shops sell some of their
// goods to nobody, and another quarter restock towards their templates.
void RANDOMSELL();
void CHECKSTOCK2();
// The developer listing of the shops' first stock entries.
void show_shop();
}  // namespace KAVPN2

namespace items {

inline constexpr const char* SHOP_FILE = "dat/shopinit.dat";

// The templates of dat/shopinit.dat, record k for shop k+1, each stock count
// the target of the restock (0 or less: a rare item). Throws
// codec::DamagedData as SHOPDEKLAR describes.
std::vector<TSHOP> read_shop_file();

// Whether a shop of type shop_typ buys items of type item_typ.
bool shop_buys(Byte shop_typ, Byte item_typ);

// The price a trader of attitude `attitude` (higher is friendlier) asks for
// an item of catalogue price cena.
LongInt trader_price(LongInt cena, LongInt attitude);

// The unit prices a shop of type shop_typ pays, piece after piece, for n
// pieces of an item of catalogue price cena while it holds `held` of them
// (a count below 0 counts as 0).
// The list ends early with a 0 when the shop would pay nothing for a piece.
std::vector<LongInt> sale_prices(LongInt cena, Byte shop_typ, LongInt held, LongInt n);

// The pieces the restock adds to a stock of `held` toward its target (above 0).
LongInt restock(LongInt target, LongInt held);

}  // namespace items
