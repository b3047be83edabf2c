#include "text/keyed.h"

#include <cstdint>
#include <vector>

#include "platform/clock.h"
#include "platform/files.h"
#include "state/location_state.h"
#include "state/player.h"
#include "state/questmobs.h"
#include "state/seams.h"
#include "text/btf.h"
#include "text/codepage.h"
#include "text/random.h"
#include "text/screen.h"
#include "text/strings.h"
#include "text/textfile.h"
#include "text/writers.h"

namespace {

const char* const kEndOfList = "koniec pliku!";

// One text file open for one lookup.
using Text = btf::Reader;

constexpr std::size_t npos = btf::Lines::npos;

// Unsigned decimal digits only (an empty line is not a number); the value
// saturates instead of wrapping.
bool unsigned_decimal(const std::string& s, std::uint64_t* value = nullptr) {
  if (s.empty()) return false;
  std::uint64_t v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    v = v > 100000000000ull ? v : v * 10 + static_cast<std::uint64_t>(c - '0');
  }
  if (value) *value = v;
  return true;
}

// The code page is plain ASCII for the duration of a section lookup.
struct PlainAscii {
  Byte saved = G1.TRYB;
  PlainAscii() { G1.TRYB = 3; }
  ~PlainAscii() { G1.TRYB = saved; }
};

}  // namespace

namespace KAVPN2 {

const char* TEXT_FILE(int file) {
  static const char* const kFiles[] = {"", "dat/tn.dat", "dat/book.dat", "dat/reszta.dat",
                                       "dat/texts2.dat", "dat/d.dat"};
  return file >= 1 && file <= 5 ? kFiles[file] : "";
}

void DAWAJTXT(const std::string& key_in, LongInt n, Byte kind, std::string& s) {
  s.clear();
  std::uint64_t k = 0;
  if (!unsigned_decimal(key_in, &k)) k = 0;
  if (kind == 1) {
    if (seams::item_text) s = seams::item_text(k, n);
    return;
  }
  std::string key = key_in;
  const char* name = nullptr;
  switch (kind) {
    case 2:
      name = "dat/moby.dat";
      if (k >= MOBQ_FIRST && k <= MOBQ_LAST) {
        const RTYYT& q = MOBQ[static_cast<long long>(k)];
        if (q.ZMATRYCY == 0) {
          name = "dat/mobyq.dat";
          key = "*" + q.IMIE.str();
        } else {
          key = COMMON::SES(q.ZMATRYCY);
        }
      }
      break;
    case 3: name = "dat/tn.dat"; break;
    case 4: name = "dat/reszta.dat"; break;
    case 5: name = "dat/book.dat"; break;
    default: return;
  }
  Text t(name);
  std::string line;
  if (t.held) {
    // The walk ends at the end of the list and at the file's last line.
    std::size_t i = t.held->find(key);
    if (t.held->find(kEndOfList) <= i || !t.read_up_to(i, line) || t.at_end()) {
      t.close();
      return;
    }
  } else {
    for (;;) {
      if (!t.next(line) || line == kEndOfList || t.at_end()) {
        t.close();
        return;
      }
      if (line == key) break;
    }
  }
  // Numeric lines after the key line are skipped; the first other line is
  // text line 1, and lines 2 on follow whatever they hold.
  bool have = t.next(line);
  while (have && unsigned_decimal(line)) have = t.next(line);
  for (LongInt i = 2; have && i <= n; ++i) have = t.next(line);
  if (have) s = line;
  t.close();
}

void OBCZAJSTRINGA(const std::string& start, const std::string& stop, std::string s, std::string& full,
                   bool& found) {
  PlainAscii ascii;
  found = false;
  full.clear();
  Text t("dat/tn.dat");
  COMMON::KONWERT(s, 3);
  if (t.held) {
    // The first entry that begins with s, unless the location key stands
    // before it (it ends the walk); an empty s takes the first entry.
    const btf::Lines::Section& sec = t.held->section(start, stop);
    const std::size_t j = s.empty() ? (sec.entries.empty() ? npos : 0) : sec.first_ascii_prefix(s);
    if (sec.present && j != npos && j < sec.first_equal(SWQP.view())) {
      found = true;
      if (!s.empty()) full = cut(*sec.entries[j], 30);
    }
    t.close();
    return;
  }
  std::string line;
  bool in_section = false;
  while (!in_section && t.next(line)) in_section = line == start;
  while (in_section && t.next(line)) {
    // The location key never stands in a section: a section without its
    // end line stops there.
    if (line == stop || line == SWQP) break;
    if (s.empty()) {
      found = true;
      break;
    }
    if (line.size() >= s.size() && COMMON::KONWERT_F(line, 3).compare(0, s.size(), s) == 0) {
      found = true;
      full = cut(line, 30);
      break;
    }
  }
  t.close();
}

void OBCZAJESA(std::string s, std::string& full, bool& found) {
  found = false;
  Text t("dat/tn.dat");
  std::string line;
  if (t.held) {
    const btf::Lines::Section& sec = t.held->section("rozkazy:", "rozkazy::");
    const std::size_t j = s.empty() ? npos : sec.first_raw_prefix(s);
    if (sec.present && j != npos && j < sec.first_equal(SWQP.view())) {
      found = true;
      line = *sec.entries[j];
    }
  } else {
    bool in_section = false;
    while (!in_section && t.next(line)) in_section = line == "rozkazy:";
    while (in_section && !s.empty() && t.next(line)) {
      if (line == "rozkazy::" || line == SWQP) break;
      if (line.size() >= s.size() && line.compare(0, s.size(), s) == 0) {
        found = true;
        break;
      }
    }
  }
  t.close();
  // Callers pass their word as full: a word that names no command stays as
  // it was typed instead of turning into the line that ended the search.
  full = found ? line : s;
}

void PLIKV(const std::string& name, LongInt& n) {
  n = 0;
  auto bytes = platform::files::read_all(platform::files::game_path(name));
  if (!bytes) return;
  for (const std::string& line : COMMON::TEXT_LINES(*bytes)) {
    n = static_cast<LongInt>(static_cast<LongWord>(n) + static_cast<LongWord>(line.size()));
    if (line == kEndOfList) break;
  }
}

}  // namespace KAVPN2

namespace TARVIK {

std::string LOSTXT(const std::string& key, LongInt n) {
  platform::clock::delay(50);
  const LongWord r = (n > 0 ? Random(static_cast<LongWord>(n)) : 0) + 1;
  const std::string wanted = cut(key + COMMON::SES(static_cast<LongInt>(r)), 20);
  Text t("dat/book.dat");
  std::string line, result;
  bool have;
  if (t.held) {
    have = t.read_up_to(t.held->find(wanted), line);
  } else {
    while ((have = t.next(line)) && line != wanted) {
    }
  }
  if (have && t.next(line)) result = line;
  t.close();
  return result;
}

}  // namespace TARVIK
