/*
 * Splits lines into word tables, converts between numbers and text, and matches typed words
 * against names. Both PORZNIJ variants share split and differ only in how many single fields they
 * cut. The number tests share to_longint, which reports success separately from the value. TEST
 * and GETSEC also depend on the clock, and TEST reseeds the random generator.
 */
#include "text/strings.h"

#include <cmath>
#include <cstdint>

#include "platform/clock.h"
#include "platform/terminal.h"
#include "text/random.h"

namespace {

// Splits s into t: `fields` single fields, then the whole rest of the line in
// the next element; t[9] collects the text from field 3 on (and so replaces a
// rest that would stand in it).
void split(std::string s, const std::string& sep, TSTRTAB& t, int fields) {
  for (int i = 1; i <= 10; ++i) t[i].clear();
  // Without a separator the whole text is field 1 and t[9] stays empty. This also ensures that the
  // first search in the loop succeeds.
  if (sep.empty() || s.find(sep) == std::string::npos) {
    t[1] = s;
    return;
  }
  std::string nine;
  int i = 0;
  while (true) {
    ++i;
    std::size_t at = s.find(sep);
    std::string field = s.substr(0, at);
    s.erase(0, at + sep.size());
    t[i] = field;
    if (i >= 3) nine += field + sep;
    // Stops when no separator is left, so at is always a real position. With fields = 7, the
    // eighth element takes what remains, separators included.
    if (s.find(sep) == std::string::npos || i >= fields) break;
  }
  if (!s.empty()) {
    ++i;
    t[i] = s;
    nine += s;
  }
  t[9] = nine;
}

// The standard text-to-integer conversion: optional blanks, optional sign,
// decimal digits (or $ and hex digits), all of it; within 32 bits.
bool to_longint(const std::string& s, LongInt& out, LongInt& errpos) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  bool neg = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
  int base = 10;
  if (i < s.size() && s[i] == '$') {
    base = 16;
    ++i;
  }
  // A blank text or a lone sign or $ fails just past its end.
  if (i >= s.size()) {
    errpos = static_cast<LongInt>(i + 1);
    return false;
  }
  std::int64_t v = 0;
  for (; i < s.size(); ++i) {
    int d;
    char c = s[i];
    if (c >= '0' && c <= '9') d = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
    else {
      // Error positions count from 1: "12a" fails at 3. Trailing blanks fail too.
      errpos = static_cast<LongInt>(i + 1);
      return false;
    }
    v = v * base + d;
    // Checked after every digit, so v cannot overflow its 64 bits however long the text is.
    if (v > 0xFFFFFFFFLL) {
      errpos = static_cast<LongInt>(i + 1);
      return false;
    }
  }
  if (neg) v = -v;
  // Tested after the sign is applied, so -2147483648 passes and 2147483648 does not. Hex may use
  // all 32 bits: $FFFFFFFF becomes -1.
  if (base == 10 && (v > INT32_MAX || v < INT32_MIN)) {
    errpos = static_cast<LongInt>(s.size());
    return false;
  }
  out = static_cast<LongInt>(static_cast<std::uint32_t>(v));
  errpos = 0;
  return true;
}

}  // namespace

namespace MOBS {

// Cuts eight single fields, one more than the COMMON variant, so element 8 holds one field and not
// the rest of the line.
void PORZNIJ(std::string s, const std::string& sep, TSTRTAB& t) { split(std::move(s), sep, t, 8); }

void PORZNIJ_SHORT(std::string s, const std::string& sep, TSTRTAB_SHORT& t) {
  TSTRTAB full;
  PORZNIJ(std::move(s), sep, full);
  for (int i = 1; i <= 10; ++i) t[i] = full[i];
}

void CLEANTSTRTAB(TSTRTAB& t) {
  for (int i = 1; i <= 10; ++i) t[i].clear();
}

void CLEANTSTRTAB_SHORT(TSTRTAB_SHORT& t) {
  for (int i = 1; i <= 10; ++i) t[i].clear();
}

}  // namespace MOBS

namespace COMMON {

// Seven single fields; the eighth element holds the whole rest of the line.
void PORZNIJ(std::string s, const std::string& sep, TSTRTAB& t) { split(std::move(s), sep, t, 7); }

void CLEANTSTRTAB(TSTRTAB& t) { MOBS::CLEANTSTRTAB(t); }

std::string SES(LongInt n) { return std::to_string(n); }

// Gives 0 for unreadable text as well as for "0"; CZYLICZB tells the two apart.
LongInt LICZB(const std::string& s) {
  LongInt v = 0, e = 0;
  return to_longint(s, v, e) ? v : 0;
}

bool CZYLICZB(const std::string& s) {
  if (!s.empty() && s[0] == 'x') return false;
  LongInt v = 0, e = 0;
  return to_longint(s, v, e);
}

std::string SESB(bool b) { return b ? "T" : "F"; }
std::string BTOSTR(bool b) { return b ? "Tak" : "Nie"; }
// Rounds to a whole number, with halves going to the even neighbour in the default rounding mode:
// 2.5 gives "2", 3.5 gives "4".
std::string SESR(Extended x) { return std::to_string(static_cast<long long>(std::nearbyint(x))); }

std::string LEADINGZERO(Word w) {
  std::string s = std::to_string(w);
  return s.size() == 1 ? "0" + s : s;
}

std::string IFS(bool b, const std::string& s) { return b ? s : std::string(); }
LongInt IFW(bool b, LongInt n) { return b ? n : 0; }
// A bit outside the 16-bit result leaves x as it is.
Word SETBIT(Word x, int b) { return b < 0 || b > 15 ? x : static_cast<Word>(x | (1u << b)); }
Word CLEARBIT(Word x, int b) { return b < 0 || b > 15 ? x : static_cast<Word>(x & ~(1u << b)); }

// Returns only the padding, not s: "abc" with x = 5 gives two blanks, and a text already that long
// gives none.
std::string SPACJEDOX(const std::string& s, LongInt x) {
  LongInt n = x - static_cast<LongInt>(s.size());
  return n > 0 ? std::string(static_cast<std::size_t>(n), ' ') : std::string();
}

// Pads from the cursor column: at column 10 with x = 15 it gives five blanks, and never more than
// 80.
std::string SPACJEDOX_INT(LongInt x) {
  LongInt n = x - platform::term::wherex();
  if (n > 80) n = 80;
  return n > 0 ? std::string(static_cast<std::size_t>(n), ' ') : std::string();
}

std::string REMCUDZ(const std::string& s) {
  std::string r;
  for (char c : s)
    if (c != '"') r += c;
  return r;
}

// Replaces the first occurrence only and keeps at most 100 characters of the text after it.
std::string ZAMIENSTRING(const std::string& s, const std::string& old_, const std::string& new_) {
  std::size_t at = s.find(old_);
  if (old_.empty() || at == std::string::npos) return s;
  return s.substr(0, at) + new_ + s.substr(at + old_.size(), 100);
}

}  // namespace COMMON

namespace MAIN {

// Trims blanks at both ends and reduces inner runs to one. A blank is written only when another
// character follows, so "  a   b " becomes "a b".
void OBROBKA(std::string& s) {
  std::string r;
  bool blank = false;
  for (char c : s) {
    if (c == ' ') {
      blank = true;
      continue;
    }
    if (blank && !r.empty()) r += ' ';
    blank = false;
    r += c;
  }
  s = r;
}

}  // namespace MAIN

namespace KAVPN2 {

// The answer is in found; the return value is true on every path. A match is a prefix of the name,
// a prefix starting at a later word, or a word-by-word prefix match.
bool DETECTCIAG(const std::string& typed, const std::string& name, bool& found) {
  found = false;
  // An empty typed word is no prefix; it still finds a name with a blank below.
  if (!typed.empty() && CZYZAW(typed, name)) {
    found = true;
    return true;
  }
  if (name.find(" " + typed) != std::string::npos) {
    found = true;
    return true;
  }
  if (typed.find(' ') != std::string::npos && name.find(' ') != std::string::npos) {
    // The added blank ends the last word like the others, so each search for a word end succeeds.
    std::string a = typed + " ", b = name + " ";
    std::size_t pa = 0, pb = 0;
    while (pa < a.size()) {
      if (pb >= b.size()) return true;  // more typed words than the name has
      std::size_t ea = a.find(' ', pa), eb = b.find(' ', pb);
      std::string wa = a.substr(pa, ea - pa), wb = b.substr(pb, eb - pb);
      // Each typed word must begin the name's word in the same place: "ma mi" matches "maly
      // miecz", while "mi ma" does not.
      if (wb.compare(0, wa.size(), wa) != 0 || wa.size() > wb.size()) return true;
      pa = ea + 1;
      pb = eb + 1;
    }
    found = true;
  }
  return true;
}

bool CZYZAW(const std::string& a, const std::string& b) {
  return a.size() <= b.size() && b.compare(0, a.size(), a) == 0;
}

// Unlike CZYLICZB, it also leaves the error position in CODE, 0 on success.
bool CZYLICZBA(const std::string& s) {
  LongInt v = 0, e = 0;
  bool ok = to_longint(s, v, e);
  CODE = e;
  return ok;
}

void SKASUJCIAG(const std::string& item, const std::string& list, std::string& out) {
  // Set first, so every early exit returns the list unchanged.
  out = list;
  std::string key = item + ";";
  if (key.size() > 5) return;  // only entries of up to four characters can be found
  std::size_t pos = 0;
  while (pos < list.size()) {
    std::size_t end = list.find(';', pos);
    if (end == std::string::npos) break;
    // Compares whole entries with their semicolon, so "a" does not remove "ab;". Only the first
    // match goes: "cd" taken from "ab;cd;ef;" leaves "ab;ef;".
    if (list.compare(pos, end + 1 - pos, key) == 0) {
      out = list.substr(0, pos) + list.substr(end + 1);
      return;
    }
    pos = end + 1;
  }
}

Word LICZZNAK(const std::string& ch, const std::string& s) {
  // Anything but a single byte counts as absent.
  if (ch.size() != 1) return 0;
  Word n = 0;
  for (char c : s)
    if (c == ch[0]) ++n;
  return n;
}

// Succeeds with a chance of p percent: r is 1..100, so 0 never succeeds and 100 always does.
bool(TEST)(LongInt p) {
  if (p < 0) p = 0;
  Randomize();
  LongInt r = COMMON::RAND2R(100) + 1;
  return r <= p;
}

// Returns hundredths of a second since midnight, not seconds: 12:00:01.50 gives 4320150. HH, MM
// and SS keep the time it read.
LongInt GETSEC() {
  auto t = platform::clock::now();
  HH = static_cast<Word>(t.hour);
  MM = static_cast<Word>(t.minute);
  SS = static_cast<Word>(t.second);
  return (t.hour * 3600 + t.minute * 60 + t.second) * 100 + t.hundredths;
}

void INICJACJA() {}
void RESETWALKA() {}

}  // namespace KAVPN2
