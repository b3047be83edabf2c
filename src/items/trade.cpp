// Trading at the trader who stands on the player's square: his list, buying
// from his stock and selling to him, at prices set by his attitude and
// haggled over with the skill "targowanie".
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "character/skills.h"
#include "codec/cp1250.h"
#include "creatures/attitude.h"
#include "creatures/registry.h"
#include "items/catalogue.h"
#include "items/identify.h"
#include "items/itemlist.h"
#include "items/money.h"
#include "items/shops.h"
#include "platform/keys.h"
#include "platform/terminal.h"
#include "state/command.h"
#include "state/creatures.h"
#include "state/flags.h"
#include "state/player.h"
#include "text/codepage.h"
#include "text/keyed.h"
#include "text/random.h"
#include "text/strings.h"
#include "text/writers.h"

namespace {

struct Trader {
  Word mob = 0;   // the creature
  int shop = 0;   // its shop, 1..100; 0 when none is here
  explicit operator bool() const { return shop != 0; }
};

// The lowest-numbered trader standing at `at` who has a shop (for selling:
// a shop that buys something).
Trader trader_at(const TLOKWSP& at, bool buying_from_player) {
  for (Word n = 1; n <= MOBY_MAX; ++n) {
    if (!(MOBY[n].LOKACMOB == at) || !G1.BOOLE_MOBY[n] || !PROFF2::CZY(MOBCODE::KUPIEC, n)) continue;
    for (int j = 1; j <= SHOP_MAX; ++j) {
      if (SHOP[j].MOBIK != n) continue;
      if (!buying_from_player || SHOP[j].TYP > 0) return Trader{n, j};
      break;
    }
  }
  return Trader{};
}

LongInt attitude_of(Word mob) {
  TSMOB m{};
  if (!MOBS::DAWAJMOB(mob, m)) return 0;
  return TARVIK::WYLICZNIECHEC(m);
}

std::string trader_name(Word mob) {
  std::string s;
  KAVPN2::DAWAJTXT(COMMON::SES(mob), 1, 2, s);
  return COMMON::ZDUZEJ(s);
}

void trader_says(Word mob, const std::string& verb, const std::string& words, const std::string& end = "") {
  TARVIK::PISZLN(trader_name(mob) + verb + "\"" + words + "\"" + end);
}

// The object of "kup" and "sprzedaj": "[count*]name". The count is read from
// the word table's element 10, the name from the words as typed.
struct Order {
  LongInt count = 1;
  std::string name;
};

Order order() {
  Order o;
  const std::string counted = ROZKAZ[10].str();
  o.name = ROZKAZ_OB[10].str();
  const std::size_t star = counted.find('*');
  if (star == std::string::npos) return o;
  const std::string number = counted.substr(0, star);
  // No number, or none worth a piece: one piece. A count past what any list
  // holds is refused further on, as any count too large.
  if (KAVPN2::CZYLICZBA(number)) o.count = std::clamp<LongInt>(COMMON::LICZB(number), 1, 65535);
  const std::size_t typed_star = o.name.find('*');
  if (typed_star != std::string::npos) o.name.erase(0, typed_star + 1);
  return o;
}

std::string counted_name(LongInt n, const TOBJ& o) { return (n > 1 ? COMMON::SES(n) + "*" : "") + o.NAZWA.str(); }

// The haggle of "targowanie": a success takes off (buying) or puts on
// (selling) up to a tenth of the total. No line without the skill.
std::int64_t haggle(std::int64_t total, int direction, const std::string& failure) {
  bool knows = false, succeeded = false;
  PROFF2::SPRUMI("targowanie", knows, succeeded);
  if (!knows) return total;
  if (!succeeded) {
    TARVIK::PISZLN(failure);
    return total;
  }
  const Word t = static_cast<Word>(static_cast<std::int64_t>(std::trunc(static_cast<Extended>(total) * 0.1L)));
  const std::int64_t r = t > 0 ? COMMON::RAND(t) : 0;
  TARVIK::PISZLN("Targujesz się do upadłego."_w);
  return total + direction * (r + 1);
}

std::string right_aligned(const std::string& s, std::size_t width) {
  return s.size() < width ? std::string(width - s.size(), ' ') + s : s;
}

}  // namespace

namespace items {

LongInt trader_price(LongInt cena, LongInt attitude) {
  if (cena <= 100) return cena;
  const std::int64_t off = static_cast<std::int64_t>(cena) * (attitude / 500) / 100;
  return static_cast<LongInt>(std::clamp<std::int64_t>(cena - off, std::numeric_limits<LongInt>::min(),
                                                       std::numeric_limits<LongInt>::max()));
}

std::vector<LongInt> sale_prices(LongInt cena, Byte shop_typ, LongInt held, LongInt n) {
  // A stock count below zero (a hand-written shop file) is no stock at all:
  // it must not raise the price above the base.
  held = std::max<LongInt>(held, 0);
  const Extended share = shop_typ == 34 ? 0.8L : 0.3L;
  const Extended b = static_cast<Extended>(cena) - std::trunc(static_cast<Extended>(cena) * share);
  const Extended floor = nearbyintl(b * 0.09L);
  std::vector<LongInt> prices;
  for (LongInt u = 0; u < n; ++u) {
    // Every piece the shop holds, those of this sale included, lowers the
    // next one's price by a tenth of the base, down to 9 % of it.
    const Extended s = static_cast<Extended>(held) + static_cast<Extended>(u);
    Extended unit = std::max(b - nearbyintl(b * 0.1L * s), 0.0L);
    if (unit < floor) unit = floor;
    const LongInt price = static_cast<LongInt>(std::clamp<Extended>(unit, 0, std::numeric_limits<LongInt>::max()));
    prices.push_back(price);
    if (price == 0) break;
  }
  return prices;
}

}  // namespace items

namespace KAVPN2 {

void LISTY(const TLOKWSP& LS) {
  const Trader t = trader_at(LS, false);
  if (!t) {
    TARVIK::PISZLN("Nikt nie ma tu niczego Ci do sprzedania."_w);
    return;
  }
  const LongInt attitude = attitude_of(t.mob);
  TARVIK::PISZLN("A oto co możesz nabyć:"_w);
  TARVIK::PISZLN("[ Cena      Poz  Waga ] Nazwa");
  const TOBJLIST& stock = SHOP[t.shop].LIST;
  const int paged_after = platform::term::rows() - 2;
  bool paged = false;
  for (int i = 1; i <= std::min<int>(stock.LAST, TOBJLIST::MAX); ++i) {
    const Word nr = stock.OBJ[i].NUMER;
    TOBJ o{};
    if (nr == 0 || !DAWAJOBJ(nr, o)) continue;
    const LongInt price = items::trader_price(o.CENA, attitude);
    const bool dear = !TARVIK::CZYG(price);
    const bool above_level = o.LEVEL > G1.LEVEL;
    const bool heavy = (o.WAGA / 1000) * 3 > G1.SILA;
    const std::string p = COMMON::SES(price);
    NORM();
    TARVIK::PISZ("[ ");
    TARVIK::KOLOR(dear ? 4 : 7);
    TARVIK::PISZ(p + COMMON::SPACJEDOX(p, 9));
    TARVIK::KOLOR(above_level ? 4 : 7);
    TARVIK::PISZ(right_aligned(COMMON::SES(o.LEVEL), 4) + " ");
    if (heavy) TARVIK::KOLOR(4);
    TARVIK::PISZ((o.WAGA / 1000 < 10 ? " " : "") + items::kilograms(o.WAGA));
    NORM();
    TARVIK::PISZ(" ] ");
    TARVIK::KOLOR(dear || above_level || heavy ? 4 : 7);
    if (BOOLE[FLAG::DEV_NUMERY_TOWAROW])
      TARVIK::PISZ(" =" + COMMON::SES(nr) + " (" + COMMON::SES(stock.OBJ[i].ILOSC) + " sztuk) ");
    TARVIK::PISZ(COMMON::ZDUZEJ(o.NAZWA.str()));
    NORM();
    std::string id;
    IDENT(nr, true, id);
    TARVIK::PISZ2(id);
    TARVIK::PISZLN("");
    if (i == paged_after && !paged) {
      paged = true;
      TARVIK::PISZLN("Dalej...");
      platform::keys::discard_key();
    }
  }
  NORM();
}

void KUP() {
  const Trader t = trader_at(G1.LOKAC, false);
  if (!t) return;
  Order o = order();
  TOBJLIST& stock = SHOP[t.shop].LIST;
  const Word nr = STRTONR(o.name, stock);
  if (nr == 0) {
    trader_says(t.mob, " mówi: "_w, "Nie mam czegoś takiego."_w);
    return;
  }
  if (ILEPRZEDM(nr, stock) < o.count) {
    trader_says(t.mob, " mówi: "_w, "Nie mam aż takiej ilości."_w);
    return;
  }
  const Word n = static_cast<Word>(o.count);
  if (!OBJNSR(nr, n, G1.PRZYSOBIE)) return;
  TOBJ item{};
  if (!DAWAJOBJ(nr, item)) return;
  std::int64_t total = static_cast<std::int64_t>(o.count) * items::trader_price(item.CENA, attitude_of(t.mob));
  if (total > TARVIK::ILEG()) {
    PROFF2::NOCASH();
    return;
  }
  total = haggle(total, -1, "Nic nie wytargowałes."_w);
  if (total < 1) total = 1;
  TARVIK::PISZLN("Kupujesz "_w + counted_name(o.count, item) + " za " + COMMON::SES(static_cast<LongInt>(total)) +
                 " złotych monet."_w);
  COMMON::REMOBJ(nr, n, stock);
  TARVIK::REMGOLD(static_cast<LongInt>(total));
  DOSTAJESZPRZEDMIOT(nr, n, G1.PRZYSOBIE);
}

void SPRZEDAJ() {
  const Trader t = trader_at(G1.LOKAC, true);
  if (!t) {
    TARVIK::PISZLN("Nikt tu niczym nie handluje."_w);
    return;
  }
  Order o = order();
  const Word nr = STRTONR(o.name, G1.PRZYSOBIE);
  if (nr == 0) {
    TARVIK::NIEMASZOBJ();
    return;
  }
  if (ILEPRZEDM(nr, G1.PRZYSOBIE) < o.count) {
    TARVIK::PISZLN("Nie masz tego tyle.");
    return;
  }
  TOBJ item{};
  if (!DAWAJOBJ(nr, item) || NOREM(item)) return;
  TSHOP& shop = SHOP[t.shop];
  if (!items::shop_buys(shop.TYP, item.TYP)) {
    trader_says(t.mob, " stwierdza: ", "Ja bym tego nie kupił"_w, ".");
    return;
  }
  const std::vector<LongInt> prices = items::sale_prices(item.CENA, shop.TYP, ILEPRZEDM(nr, shop.LIST), o.count);
  if (prices.empty() || prices.back() == 0) {
    trader_says(t.mob, " mówi: "_w, "Nie jestem tym zainteresowany", ".");
    return;
  }
  std::int64_t total = 0;
  for (LongInt p : prices) total += p;
  // A sale the purse cannot take whole is refused before anything moves;
  // the haggle then adds no more than still fits.
  const LongInt room = items::purse_room();
  if (total > room) {
    items::say_purse_room(room);
    return;
  }
  total = std::min<std::int64_t>(haggle(total, +1, "Nic nie wytargowałeś."_w), room);
  TARVIK::PISZLN("Sprzedajesz "_w + counted_name(o.count, item) + " za " +
                 COMMON::SES(static_cast<LongInt>(total)) + " złotych monet."_w);
  const Word n = static_cast<Word>(o.count);
  COMMON::ADDOBJ(nr, n, shop.LIST);
  TRACISZPRZEDMIOT(nr, n, G1.PRZYSOBIE);
  TARVIK::ADDGOLD(static_cast<LongInt>(total));
}

}  // namespace KAVPN2
