// Item tables for balance work: which shop stocks an item and which creature
// carries it (from the developers' text files dat/shopinit.dan and
// dat/moby.dan beside the game's data), and a copy of the first 800 records
// of the item catalogue that can be sorted by level and reported by damage.
//
// dat/shopinit.dan, one shop a line: "shop-kind-item list" ("#" starts a
// comment line, a leading "!" is dropped, the kind is read and not used);
// dat/moby.dan: a line of digits alone is a creature number, a line that
// begins with a digit and holds a ";" an item list of the creature above it,
// and every other line is ignored. Item lists have the text form of the
// game's lists ("12;7:30;").
#pragma once

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "codec/le.h"
#include "codec/pstr.h"
#include "codec/types.h"
#include "items/catalogue.h"
#include "items/itemlist.h"
#include "platform/files.h"
#include "platform/terminal.h"
#include "state/creatures.h"
#include "state/item.h"
#include "state/itemlist.h"
#include "text/btf.h"
#include "text/random.h"
#include "text/screen.h"
#include "text/strings.h"
#include "text/writers.h"

// The catalogue copy of one item.
struct TOBJK {
  PStr<35> NAZWA;  // unscrambled
  Word NUMER = 0;
  LongInt CENA = 0;
  LongInt NOWACENA = 0;  // a new price; always 0 here
  Byte LEVEL = 0;
  Word WAGA = 0;
  Byte IL = 0;
  Byte TYP = 0;
  TMODYF MODYF;
};

namespace TESTY {

inline constexpr int MAX_OBJ = 800;  // the tables cover items and records 1..800
// The highest item a shop's or a creature's list records; only a wielded
// weapon reaches the table's last entry.
inline constexpr int MAX_LISTED = MAX_OBJ - 1;
inline constexpr const char* SHOP_TEXT = "dat/shopinit.dan";
inline constexpr const char* CREATURE_TEXT = "dat/moby.dan";

inline Arr<LongInt, 1, MAX_OBJ> OBJ_SKLEPY;  // item n: a shop that stocks it, 0 none
inline Arr<LongInt, 1, MAX_OBJ> OBJ_MOBY;    // item n: a creature that carries it, 0 none
// Entry k holds catalogue record k after loading; empty: not loaded.
inline Arr<std::optional<TOBJK>, 1, MAX_OBJ> PRZEDMIOTY;
inline Word R = 0;  // records in use, as counted by the last load
// The report file: named by the tool before the report is written, which
// writes it whole.
inline std::string FOUT;

namespace detail {

inline std::vector<std::string> text_file(const char* name) {
  auto bytes = platform::files::read_all(platform::files::game_path(name));
  if (!bytes) throw codec::DamagedData(std::string(name) + ": the file cannot be read");
  return COMMON::TEXT_LINES(*bytes);
}

// Records the items of a list text for a shop or creature: every entry
// numbered 1..MAX_LISTED.
inline void record(const std::string& list, LongInt who, Arr<LongInt, 1, MAX_OBJ>& table) {
  TOBJLIST l;
  COMMON::CIAGTOTOBJLIST(list, l);
  for (int e = 1; e <= l.LAST; ++e) {
    const Word n = l.OBJ[e].NUMER;
    if (n >= 1 && n <= MAX_LISTED) table[n] = who;
  }
}

inline bool digit(char c) { return c >= '0' && c <= '9'; }

// The text up to the next "-", taken off s; all of s is left when it holds none.
inline std::string field(std::string& s) {
  const std::size_t at = s.find('-');
  if (at == std::string::npos) return std::string();
  std::string f = s.substr(0, at);
  s.erase(0, at + 1);
  return f;
}

}  // namespace detail

inline std::string SPACJEDOX(const std::string& SS, Byte X) { return COMMON::SPACJEDOX(SS, X); }

// Fills OBJ_SKLEPY from dat/shopinit.dan: the last line that lists an item wins.
inline void CHECKSHOP() {
  platform::term::set_color(15);
  TARVIK::PISZ("Ladowanie ze sklepow...");
  for (std::string line : detail::text_file(SHOP_TEXT)) {
    COMMON::WIATRAK();
    if (line.empty() || line[0] == '#') continue;
    if (line[0] == '!') line.erase(0, 1);
    const LongInt shop = COMMON::LICZB(detail::field(line));
    COMMON::LICZB(detail::field(line));  // the kind of shop, not used
    detail::record(line, shop, OBJ_SKLEPY);
  }
  TARVIK::PISZLN("gotowe.");
}

// Fills OBJ_MOBY from dat/moby.dan, then from the weapons of the declared
// creatures: the wielding creature with the highest number wins.
inline void CHECKMOBY() {
  platform::term::set_color(15);
  TARVIK::PISZ("Ladowanie z mobow...");
  LongInt creature = 0;  // none before the first creature line
  for (const std::string& line : detail::text_file(CREATURE_TEXT)) {
    COMMON::WIATRAK();
    if (line.empty() || !detail::digit(line[0])) continue;
    if (line.find(';') == std::string::npos) {
      creature = static_cast<Word>(COMMON::LICZB(line));
    } else {
      detail::record(line, creature, OBJ_MOBY);  // before the first creature: none
    }
  }
  screen::write_bytes("##");
  for (Word i = 1; i <= MOBY_MAX; ++i) {
    const LongInt w = MOBY[i].COMA1;
    if (w >= 1 && w <= MAX_OBJ) OBJ_MOBY[w] = i;
  }
  TARVIK::PISZLN("gotowe.");
}

// Loads the first 800 records of the item catalogue into PRZEDMIOTY and
// counts those in use (a number or a name) in R.
inline void LOADOBJE() {
  const std::string name = items::CATALOGUE;
  auto bytes = platform::files::read_all(platform::files::game_path(name));
  if (!bytes) throw codec::DamagedData(name + ": the file cannot be read");
  const std::size_t size = items::RECORD_SIZE;
  if (bytes->size() < size) throw codec::DamagedData(name + ": the catalogue holds no record");
  for (auto& p : PRZEDMIOTY) p.reset();
  R = 0;
  int k = 0;
  for (std::size_t at = 0; k < MAX_OBJ && at < bytes->size(); at += size) {
    if (bytes->size() - at < size)
      throw codec::DamagedData(name + ": record " + std::to_string(k + 1) + " is cut short");
    const TOBJ o = items::decode_record(std::span<const Byte>(bytes->data() + at, size));
    ++k;
    TOBJK& c = PRZEDMIOTY[k].emplace();
    c.NAZWA = o.NAZWA;
    c.NUMER = o.NUMER;
    c.CENA = o.CENA;
    c.LEVEL = o.LEVEL;
    c.WAGA = o.WAGA;
    c.IL = o.IL;
    c.TYP = o.TYP;
    c.MODYF = o.MODYF;
    if (o.NUMER != 0 || !o.NAZWA.empty()) R = static_cast<Word>(R + 1);
  }
  TARVIK::PISZLN("Przedmiotow: " + COMMON::SES(R) + " w " + COMMON::SES(k) + " rekordach");
}

// Sorts the loaded entries by level, keeping the order of equal levels; the
// entries not loaded (those past the end of a short catalogue) stay behind
// them. Entry k no longer holds item k afterwards.
inline void SORTUJ() {
  std::vector<int> loaded;
  for (int k = 1; k <= MAX_OBJ; ++k)
    if (PRZEDMIOTY[k]) loaded.push_back(k);
  const std::size_t n = loaded.size();
  for (std::size_t p = 1; p <= n; ++p)
    for (std::size_t j = 0; j + p < n; ++j) {
      auto& a = PRZEDMIOTY[loaded[j]];
      auto& b = PRZEDMIOTY[loaded[j + 1]];
      if (b->LEVEL < a->LEVEL) std::swap(*a, *b);
    }
}

// The report line of a loaded entry, or none: items of type 7, and those of
// types 12 and 25 with a damage modifier, with the level and then the
// absolute values of the damage modifiers run together.
inline std::optional<std::string> report_line(const TOBJK& o) {
  std::string mody;
  bool damage = false;
  for (const TMODYF_PAIR& p : o.MODYF)
    if (p.PARAM == 4) {
      damage = true;
      mody += std::to_string(std::llabs(static_cast<long long>(p.OILE)));
    }
  if (!(o.TYP == 7 || ((o.TYP == 12 || o.TYP == 25) && damage))) return std::nullopt;
  std::string line = COMMON::SES(o.LEVEL) + " " + mody;
  if (line.size() > 82) line.resize(82);  // the width of the report's line
  return line;
}

// Writes the damage report of the loaded entries, in table order, to the
// file FOUT; false, with the reason in `error`, when it cannot be written (an
// old file of that name is then left as it was).
inline bool RAPORT_DO_PLIKU(std::string* error = nullptr) {
  std::vector<Byte> out;
  for (int k = 1; k <= MAX_OBJ; ++k) {
    if (!PRZEDMIOTY[k]) continue;
    if (auto line = report_line(*PRZEDMIOTY[k])) {
      out.insert(out.end(), line->begin(), line->end());
      out.push_back('\n');
    }
  }
  if (FOUT.empty()) {
    if (error) *error = "no report file named";
    return false;
  }
  return platform::files::write_atomic(FOUT, out, error);
}

}  // namespace TESTY
