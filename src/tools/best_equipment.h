// How strong a character of a level could be with the best equipment the
// world offers. The TESTY searches go through the catalogue copy of
// tools/reports.h and set a character's damage bonus and armour straight to
// the best values among the items that are available; the NEWGAD routines
// put real items on the character: the best armour of every wear slot from
// the shops' stock, and the best weapon of a type from the whole catalogue.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "character/modifiers.h"
#include "codec/le.h"
#include "codec/types.h"
#include "items/catalogue.h"
#include "items/itemlist.h"
#include "platform/files.h"
#include "state/player.h"
#include "state/shops.h"
#include "text/screen.h"
#include "text/strings.h"
#include "text/writers.h"
#include "tools/reports.h"

namespace TESTY {

inline constexpr int SLOTS = 25;  // the wear slots the searches go through

struct ILTAB_ENTRY {
  LongInt M = 0;       // the best armour found for the slot
  LongInt NUMER = 0;   // the item that gave it
};

inline Word POZIOM_WYBR = 0;  // only items of this level or below count
inline Arr<ILTAB_ENTRY, 1, SLOTS> ILTAB;

// Which items a search may choose (the switches, in the order the searches take them).
struct Switches {
  bool SKLEP_OK = false;  // items a shop stocks
  bool MOBY_OK = false;   // items a creature carries
  bool GOOD_OK = false;   // items with a positive code-22 modifier may be used
  bool BAD_OK = false;    // items with a positive code-23 modifier may be used
  bool ALL_OK = false;    // every item
};

// The weapon type a character of the profession fights with; 0 outside 1..9.
inline Word weapon_type(Byte profession) {
  static constexpr Word types[10] = {0, 12, 12, 11, 33, 33, 13, 11, 12, 12};
  return profession <= 9 ? types[profession] : 0;
}

inline bool available(Word n, const TOBJK& o, const Switches& s) {
  const bool offered = (s.SKLEP_OK && OBJ_SKLEPY[n] > 0) || (s.MOBY_OK && OBJ_MOBY[n] > 0) || s.ALL_OK;
  return offered && !(COMMON::ILEWTMODYF(22, o.MODYF) > 0 && !s.GOOD_OK) &&
         !(COMMON::ILEWTMODYF(23, o.MODYF) > 0 && !s.BAD_OK);
}

// Clears the tables, then loads the catalogue copy, the shops' and the
// creatures' items. Runs before the other searches.
inline void GET_BEST_LOADDATA() {
  for (auto& v : OBJ_SKLEPY) v = 0;
  for (auto& v : OBJ_MOBY) v = 0;
  LOADOBJE();
  CHECKSHOP();
  CHECKMOBY();
}

// The best total armour of the available items of level POZIOM_WYBR or
// below, one per wear slot (the weapon hands, slots 1 and 23, do not count),
// cut to 16 bits; ILTAB holds the best value and item of every slot (of
// equal values the lower item number). The table is filled afresh on every
// call. GT is not read.
inline Word GET_BEST_AC(TGRACZ& GT, Switches s) {
  (void)GT;
  for (auto& e : ILTAB) e = ILTAB_ENTRY{};
  for (int slot = 1; slot <= SLOTS; ++slot) {
    if (slot == 1 || slot == 23) continue;
    for (Word n = 1; n <= MAX_OBJ; ++n) {
      const auto& o = PRZEDMIOTY[n];
      if (!o || o->LEVEL > POZIOM_WYBR || o->IL != slot || !available(n, *o, s)) continue;
      const LongInt a = COMMON::ILEWTMODYF(5, o->MODYF);
      if (a > ILTAB[slot].M) ILTAB[slot] = ILTAB_ENTRY{a, n};
    }
  }
  std::int64_t sum = 0;
  for (const auto& e : ILTAB) sum += e.M;
  return static_cast<Word>(sum);
}

// The best damage bonus (16 bits) among the available items of type
// BRON_TYP and level POZIOM_WYBR or below; the item chosen is printed (0
// when none is).
inline Word GET_BEST_DAM(TGRACZ& GT, Switches s, Word BRON_TYP) {
  (void)GT;
  Word best = 0;
  Word nr = 0;
  for (Word n = 1; n <= MAX_OBJ; ++n) {
    const auto& o = PRZEDMIOTY[n];
    if (!o || o->LEVEL > POZIOM_WYBR || o->TYP != BRON_TYP || !available(n, *o, s)) continue;
    const LongInt d = COMMON::ILEWTMODYF(4, o->MODYF);
    if (d > best) {
      best = static_cast<Word>(d);
      nr = n;
    }
  }
  TARVIK::PISZLN(" ==GBQ:wybrano przedmiot " + COMMON::SES(nr));
  return best;
}

// Gives GT its profession's starting items and sets its damage bonus and
// armour to the best values for its level. FROMFILE has no effect.
inline void GET_BEST_EQ(TGRACZ& GT, Switches s, bool FROMFILE, Byte BRON) {
  (void)FROMFILE;
  switch (GT.PROFESJA) {
    case 4: KAVPN2::DOSTAJESZPRZEDMIOT(41, 1, GT.NASOBIE); break;
    case 7: KAVPN2::DOSTAJESZPRZEDMIOT(1, 1, GT.NASOBIE); break;
    case 9:
      KAVPN2::DOSTAJESZPRZEDMIOT(16, 1, GT.NASOBIE);
      KAVPN2::DOSTAJESZPRZEDMIOT(16, 8, GT.PRZYSOBIE);
      break;
    default: break;
  }
  if (GT.PROFESJA == 7 && GT.LEVEL > 65) KAVPN2::DOSTAJESZPRZEDMIOT(409, 1, GT.NASOBIE);
  POZIOM_WYBR = GT.LEVEL;
  GT.MODDAM = GET_BEST_DAM(GT, s, BRON);
  GT.AC = GET_BEST_AC(GT, s);
}

}  // namespace TESTY

namespace NEWGAD {

// Puts on GTT the best armour piece of every wear slot that the shops stock,
// of GTT's level or below (of equal values the first found), when GTT is
// strong enough to wear it: 3 x (weight div 100) below its strength.
inline void GET_BEST_EQ(TGRACZ& GTT) {
  for (int slot = 1; slot <= TESTY::SLOTS; ++slot) {
    screen::write_bytes(".");
    LongInt best = 0;
    TOBJ chosen{};
    for (int j = 1; j <= SHOP_MAX; ++j) {
      const TOBJLIST& stock = SHOP[j].LIST;
      const int last = stock.LAST <= TOBJLIST::MAX ? stock.LAST : TOBJLIST::MAX;
      for (int e = 1; e <= last; ++e) {
        TOBJ o{};
        if (!KAVPN2::DAWAJOBJ(stock.OBJ[e].NUMER, o)) continue;
        if (o.IL != slot || o.LEVEL > GTT.LEVEL) continue;
        const LongInt a = COMMON::ILEWTMODYF(5, o.MODYF);
        if (a > best) {
          best = a;
          chosen = o;
        }
      }
    }
    if (best > 0 && 3 * (chosen.WAGA / 100) < GTT.SILA) KAVPN2::DOSTAJESZPRZEDMIOT(chosen.NUMER, 1, GTT.NASOBIE);
  }
  screen::newline();
}

// Puts on GTT the catalogue's best weapon of type TYP and of GTT's level or
// below (of equal damage the first record).
inline void GET_BEST_DAM(TGRACZ& GTT, LongInt TYP) {
  const std::string name = items::CATALOGUE;
  auto bytes = platform::files::read_all(platform::files::game_path(name));
  if (!bytes) throw codec::DamagedData(name + ": the file cannot be read");
  const std::size_t size = items::RECORD_SIZE;
  if (bytes->size() % size != 0)
    throw codec::DamagedData(name + ": the last record is cut short");
  LongInt best = 0;
  std::optional<Word> chosen;
  for (std::size_t at = 0; at < bytes->size(); at += size) {
    const TOBJ o = items::decode_record(std::span<const Byte>(bytes->data() + at, size));
    if (o.TYP != TYP || o.LEVEL > GTT.LEVEL) continue;
    const LongInt d = COMMON::ILEWTMODYF(4, o.MODYF);
    if (d > best) {
      best = d;
      chosen = o.NUMER;
    }
  }
  if (chosen) KAVPN2::DOSTAJESZPRZEDMIOT(*chosen, 1, GTT.NASOBIE);
}

}  // namespace NEWGAD
