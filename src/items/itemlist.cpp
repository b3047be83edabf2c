#include "items/itemlist.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "character/modifiers.h"
#include "codec/cp1250.h"
#include "items/catalogue.h"
#include "items/commands.h"
#include "items/money.h"
#include "state/player.h"
#include "text/screen.h"
#include "text/strings.h"
#include "text/writers.h"
#include "world/ground.h"

namespace {

// Entries 1..LAST, bounded by the array even if LAST was damaged in memory.
int used(const TOBJLIST& OL) { return std::min<int>(OL.LAST, TOBJLIST::MAX); }

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// A run of decimal digits as a number; values past `cap` come back as cap + 1.
std::int64_t digits_value(const std::string& s, std::int64_t cap) {
  std::int64_t v = 0;
  for (char c : s) {
    v = v * 10 + (c - '0');
    if (v > cap) return cap + 1;
  }
  return v;
}

// A count: an optional minus sign and digits. False when malformed.
bool count_value(const std::string& s, std::int64_t cap, std::int64_t& v) {
  std::size_t i = 0;
  bool minus = false;
  if (i < s.size() && s[i] == '-') {
    minus = true;
    ++i;
  }
  if (i == s.size()) return false;
  for (std::size_t k = i; k < s.size(); ++k)
    if (!is_digit(s[k])) return false;
  v = digits_value(s.substr(i), cap);
  if (minus) v = -v;
  return true;
}

// One entry of the text form, read from position p on.
struct Entry {
  bool well_formed = true;
  std::int64_t number = 0;
  std::int64_t count = 1;
};

Entry read_entry(const std::string& s, std::size_t& p) {
  Entry e;
  const std::size_t n = s.size();
  std::size_t start = p;
  while (p < n && is_digit(s[p])) ++p;
  if (p == start) e.well_formed = false;
  e.number = digits_value(s.substr(start, p - start), 65535);
  if (p < n && s[p] == ':') {
    ++p;
    start = p;
    while (p < n && (is_digit(s[p]) || s[p] == '-')) ++p;
    if (!count_value(s.substr(start, p - start), 1'000'000, e.count)) e.well_formed = false;
  }
  if (p < n && s[p] == ';') {
    ++p;
  } else {
    // Another character, or the text ends without ";": the entry is lost
    // up to and including the next ";".
    e.well_formed = false;
    while (p < n && s[p] != ';') ++p;
    if (p < n) ++p;
  }
  return e;
}

void report_bad_list(const std::string& text) {
  screen::writeln("Blad - niepoprawna lista przedmiotow: " + text);
}

// Whether the item's modifiers act while it is in the list. Food, drink and
// potions act once, when they are consumed, and never while worn: wearing
// one does not apply them, so losing it must not revert them either.
bool acts(const TOBJLIST& OL, const TOBJ& o) { return OL.CZYP == 1 && !items::consumable(o); }

bool listed(Word nr, const TOBJLIST& OL) {
  if (nr == 0) return false;
  for (int i = 1; i <= used(OL); ++i)
    if (OL.OBJ[i].NUMER == nr) return true;
  return false;
}

}  // namespace

namespace items {

// The carried weight never wraps, however wild the catalogue's weights.
bool weight_fits(std::int64_t grams) {
  const std::int64_t w = static_cast<std::int64_t>(G1.UDZWIG) + grams;
  return w <= std::numeric_limits<LongInt>::max() && w >= std::numeric_limits<LongInt>::min();
}

void say_too_heavy() { TARVIK::PISZLN("Tyle nie udźwigniesz."_w); }

void add_weight(std::int64_t grams) {
  std::int64_t w = static_cast<std::int64_t>(G1.UDZWIG) + grams;
  w = std::clamp<std::int64_t>(w, std::numeric_limits<LongInt>::min(),
                               std::numeric_limits<LongInt>::max());
  G1.UDZWIG = static_cast<LongInt>(w);
}

}  // namespace items

namespace COMMON {

void ADDOBJ(Word CCO, Word ILE, TOBJLIST& OL) {
  if (ILE == 0 || CCO == 0) return;
  // The item's own entry first, so that a number never occurs twice.
  for (auto& e : OL.OBJ) {
    if (e.NUMER == CCO) {
      e.ILOSC = static_cast<LongInt>(static_cast<LongWord>(e.ILOSC) + ILE);
      OL.SUMA = static_cast<Word>(OL.SUMA + ILE);
      return;
    }
  }
  for (auto& e : OL.OBJ) {
    if (e.NUMER == 0) {
      e.NUMER = CCO;
      e.ILOSC = ILE;
      if (OL.LAST < TOBJLIST::MAX) OL.LAST = static_cast<Byte>(OL.LAST + 1);
      OL.SUMA = static_cast<Word>(OL.SUMA + ILE);
      return;
    }
  }
}

bool REMOBJ(Word CCO, Word ILE, TOBJLIST& OL) {
  if (CCO == 0) return false;
  for (int i = 1; i <= TOBJLIST::MAX; ++i) {
    auto& e = OL.OBJ[i];
    if (e.NUMER != CCO) continue;
    // Asked for more than the stack holds: the whole stack goes.
    const bool enough = ILE <= e.ILOSC;
    const LongInt take = enough ? ILE : e.ILOSC;
    e.ILOSC = enough ? e.ILOSC - ILE : 0;
    OL.SUMA = static_cast<Word>(static_cast<LongWord>(OL.SUMA) - static_cast<LongWord>(take));
    if (e.ILOSC == 0) {
      for (int k = i; k < TOBJLIST::MAX; ++k) OL.OBJ[k] = OL.OBJ[k + 1];
      OL.OBJ[TOBJLIST::MAX] = TOBJLIST_ENTRY{};
      if (OL.LAST > 0) OL.LAST = static_cast<Byte>(OL.LAST - 1);
    }
    return enough;
  }
  return false;
}

bool CIAGTOTOBJLIST(const std::string& CIAG, TOBJLIST& OL) {
  const Byte czyp = OL.CZYP;
  OL = TOBJLIST{};
  OL.CZYP = czyp;
  bool ok = true;
  int i = 1;
  std::int64_t total = 0;
  std::size_t p = 0;
  while (p < CIAG.size()) {
    Entry e = read_entry(CIAG, p);
    if (!e.well_formed || e.number > 65535 || e.count < 0) {
      ok = false;
      continue;
    }
    if (e.number == 0 || e.count == 0) continue;  // "0;" is the empty list
    if (total + e.count > items::MAX_PIECES) {
      ok = false;
      continue;
    }
    if (i > TOBJLIST::MAX) {
      ok = false;
      break;
    }
    OL.OBJ[i].NUMER = static_cast<Word>(e.number);
    OL.OBJ[i].ILOSC = static_cast<LongInt>(e.count);
    total += e.count;
    ++i;
  }
  OL.LAST = static_cast<Byte>(i - 1);
  OL.SUMA = static_cast<Word>(total);
  if (!ok) report_bad_list(CIAG);
  return ok;
}

void TOBJLISTTOCIAG(const TOBJLIST& OL, std::string& CIAG) {
  std::string s;
  for (int i = 1; i <= used(OL); ++i) {
    const auto& e = OL.OBJ[i];
    s += SES(e.NUMER);
    if (e.ILOSC > 1) s += ":" + SES(e.ILOSC);
    s += ";";
  }
  if (s.empty()) s = "0;";
  CIAG = cut(s, 255);
}

void SUMUJOBJLIST(TOBJLIST& OL1, const TOBJLIST& OL2) {
  for (const auto& e : OL2.OBJ) ADDOBJ(e.NUMER, static_cast<Word>(e.ILOSC), OL1);
}

void CLEAN_TOBJLIST(TOBJLIST& OL) { OL = TOBJLIST{}; }

}  // namespace COMMON

namespace KAVPN2 {

LongInt ILEPRZEDM(Word NUMER, const TOBJLIST& OL) {
  for (int i = 1; i <= used(OL); ++i)
    if (OL.OBJ[i].NUMER == NUMER) return OL.OBJ[i].ILOSC;
  return 0;
}

bool OBJNSR(Word, Word ILE, const TOBJLIST& GDZIE) {
  // A new entry counts against the total as much as a grown one: the total
  // is a 16-bit number and must never wrap.
  if (GDZIE.SUMA + ILE > items::MAX_PIECES || GDZIE.LAST >= TOBJLIST::MAX) {
    TARVIK::PISZLN("Więcej rzeczy nie pomieścisz."_w);
    return false;
  }
  return true;
}

bool CZYMASZ(Word CO, LongInt ILE, bool NASOBIEONLY) {
  auto has = [&](const TOBJLIST& OL) {
    for (int i = 1; i <= used(OL); ++i)
      if (OL.OBJ[i].NUMER == CO && OL.OBJ[i].ILOSC >= ILE) return true;
    return false;
  };
  if (has(G1.NASOBIE)) return true;
  return !NASOBIEONLY && has(G1.PRZYSOBIE);
}

void CZYMASZCOS(bool, bool NORS, Word R, bool& MAM) {
  MAM = listed(R, NORS ? G1.NASOBIE : G1.PRZYSOBIE);
}

bool CZYMASZOBJ(Word NUMER, Byte GDZIE) {
  switch (GDZIE) {
    case 1: return listed(NUMER, G1.PRZYSOBIE);
    case 2: return listed(NUMER, G1.NASOBIE);
    case 3: return listed(NUMER, G1.PRZYSOBIE) || listed(NUMER, G1.NASOBIE);
    default: return false;
  }
}

void OBJNAPOS(const std::string& CIAG, Word POZ, Word& NUMEROBJA, LongInt& ILEOBJA) {
  std::size_t p = 0;
  for (Word k = 1; p < CIAG.size(); ++k) {
    Entry e = read_entry(CIAG, p);
    if (k != POZ) continue;
    NUMEROBJA = e.well_formed && e.number <= 65535 ? static_cast<Word>(e.number) : 0;
    ILEOBJA = e.well_formed ? static_cast<LongInt>(e.count) : 0;
    return;
  }
  NUMEROBJA = 0;
}

void MODOBJSTR(bool, const std::string&) {}

Word DOSTAJESZPRZEDMIOT(Word JAKI, Word ILE, TOBJLIST& OL) {
  // Nothing to give: no refusal line and no empty pile on the ground.
  if (JAKI == 0 || ILE == 0) return 0;
  TOBJ o{};
  if (!DAWAJOBJ(JAKI, o)) return 0;
  // Pieces whose weight the counter cannot hold, or coins the purse cannot,
  // fall to the ground as pieces without room do: nothing is lost.
  const std::int64_t grams = static_cast<std::int64_t>(ILE) * o.WAGA;
  const LongInt coin = &OL == &G1.PRZYSOBIE ? items::coin_value(JAKI) : 0;
  const LongInt room = coin > 0 ? items::purse_room() : 0;
  if (!items::weight_fits(grams)) {
    items::say_too_heavy();
    EARTH(JAKI, ILE, G1.LOKAC, false);
  } else if (coin > 0 && static_cast<std::int64_t>(ILE) * coin > room) {
    items::say_purse_room(room);
    EARTH(JAKI, ILE, G1.LOKAC, false);
  } else if (OBJNSR(JAKI, ILE, OL)) {
    if (acts(OL, o))
      for (Word k = 0; k < ILE; ++k) CZYTMOD(true, o.MODYF);
    COMMON::ADDOBJ(JAKI, ILE, OL);
    items::add_weight(grams);
  } else {
    EARTH(JAKI, ILE, G1.LOKAC, false);
  }
  return 0;
}

Word TRACISZPRZEDMIOT(LongInt R, Word ILE, TOBJLIST& OL) {
  if (ILE == 0 || R < 1 || R > 65535) return 0;
  const Word nr = static_cast<Word>(R);
  TOBJ o{};
  if (!DAWAJOBJ(nr, o)) return 0;
  Word removed = 0;
  for (Word k = 0; k < ILE; ++k) {
    if (!COMMON::REMOBJ(nr, 1, OL)) break;
    if (acts(OL, o)) CZYTMOD(false, o.MODYF);
    ++removed;
  }
  // What actually left the list, not what was asked for.
  items::add_weight(-static_cast<std::int64_t>(removed) * o.WAGA);
  return removed;
}

}  // namespace KAVPN2
