#include "text/codepage.h"

namespace COMMON {

const Arr<Arr<Byte, 1, 18>, 1, 5> KODOWANIE = {{
    // ISO-8859-2
    {{0xB1, 0xE6, 0xEA, 0xB3, 0xF1, 0xF3, 0xB6, 0xBC, 0xBF,
      0xA1, 0xC6, 0xCA, 0xA3, 0xD1, 0xD3, 0xA6, 0xAC, 0xAF}},
    // Windows-1250
    {{0xB9, 0xE6, 0xEA, 0xB3, 0xF1, 0xF3, 0x9C, 0x9F, 0xBF,
      0xA5, 0xC6, 0xCA, 0xA3, 0xD1, 0xD3, 0x8C, 0x8F, 0xAF}},
    // plain ASCII
    {{'a', 'c', 'e', 'l', 'n', 'o', 's', 'z', 'z',
      'A', 'C', 'E', 'L', 'N', 'O', 'S', 'Z', 'Z'}},
    // CP852
    {{0xA5, 0x86, 0xA9, 0x88, 0xE4, 0xA2, 0x98, 0xAB, 0xBE,
      0xA4, 0x8F, 0xA8, 0x9D, 0xE3, 0xE0, 0x97, 0x8D, 0xBD}},
    // UTF-8, second byte
    {{0x85, 0x87, 0x99, 0x82, 0x84, 0xB3, 0x9B, 0xBA, 0xBC,
      0x84, 0x86, 0x98, 0x81, 0x83, 0x93, 0x9A, 0xB9, 0xBB}},
}};

const Arr<Byte, 1, 18> UTF8_LEAD = {{0xC4, 0xC4, 0xC4, 0xC5, 0xC5, 0xC3, 0xC5, 0xC5, 0xC5,
                                     0xC4, 0xC4, 0xC4, 0xC5, 0xC5, 0xC3, 0xC5, 0xC5, 0xC5}};

namespace {

bool ascii_letter(Byte c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool valid_cp(Byte cp) { return cp >= 1 && cp <= 5; }

// Column 1..18 of byte c in row `row`, the first in from..to; 0 when absent.
int scan_column(Byte row, Byte c, int from, int to) {
  for (int j = from; j <= to; ++j)
    if (KODOWANIE[row][j] == c) return j;
  return 0;
}

// The same answers for every byte, worked out once: every conversion asks
// them for each byte of every line written.
struct Columns {
  enum Range { ALL, SMALL, CAPITAL };
  Byte at[6][3][256];
  Columns() : at{} {
    for (Byte row = 1; row <= 5; ++row)
      for (int c = 0; c < 256; ++c) {
        const Byte b = static_cast<Byte>(c);
        at[row][ALL][c] = static_cast<Byte>(scan_column(row, b, 1, 18));
        at[row][SMALL][c] = static_cast<Byte>(scan_column(row, b, 1, 9));
        at[row][CAPITAL][c] = static_cast<Byte>(scan_column(row, b, 10, 18));
      }
  }
};

int column(Byte row, Byte c, int from = 1, int to = 18) {
  static const Columns t;
  if (row < 1 || row > 5) return 0;
  if (from == 1 && to == 18) return t.at[row][Columns::ALL][c];
  if (from == 1 && to == 9) return t.at[row][Columns::SMALL][c];
  if (from == 10 && to == 18) return t.at[row][Columns::CAPITAL][c];
  return scan_column(row, c, from, to);
}

// Column of the UTF-8 pair (a, b), 0 when it is none of the eighteen letters.
int utf8_column(Byte a, Byte b, int from = 1, int to = 18) {
  for (int j = from; j <= to; ++j)
    if (UTF8_LEAD[j] == a && KODOWANIE[5][j] == b) return j;
  return 0;
}

bool utf8_lead(Byte c) { return c == 0xC3 || c == 0xC4 || c == 0xC5; }

}  // namespace

std::string KONWERT_OUT(const std::string& s, Byte cp) {
  if (cp == 2 || !valid_cp(cp)) return s;
  std::string r;
  r.reserve(s.size() + s.size() / 4);
  for (char ch : s) {
    Byte c = static_cast<Byte>(ch);
    int j = ascii_letter(c) ? 0 : column(2, c);
    if (j == 0) {
      r += ch;
    } else if (cp == 5) {
      r += static_cast<char>(UTF8_LEAD[j]);
      r += static_cast<char>(KODOWANIE[5][j]);
    } else {
      r += static_cast<char>(KODOWANIE[cp][j]);
    }
  }
  return r;
}

void KONWERT(std::string& s, Byte cp) {
  s = KONWERT_OUT(s, cp);
  if (s.size() > 255) s.resize(255);
}

std::string KONWERT_F(const std::string& s, Byte cp) {
  std::string r = s;
  KONWERT(r, cp);
  return r;
}

void KONWERT_ZDO(std::string& s, Byte from, Byte to) {
  if (!valid_cp(from) || !valid_cp(to)) return;
  std::string r;
  if (from == 5) {
    for (std::size_t i = 0; i < s.size();) {
      Byte c = static_cast<Byte>(s[i]);
      if (utf8_lead(c)) {
        Byte d = i + 1 < s.size() ? static_cast<Byte>(s[i + 1]) : 0;
        int j = utf8_column(c, d);
        if (j != 0) r += static_cast<char>(KODOWANIE[to][j]);
        i += 2;
      } else {
        r += s[i];
        ++i;
      }
    }
  } else {
    for (char ch : s) {
      Byte c = static_cast<Byte>(ch);
      int j = ascii_letter(c) ? 0 : column(from, c);
      r += j ? static_cast<char>(KODOWANIE[to][j]) : ch;
    }
  }
  if (r.size() > 255) r.resize(255);
  s = r;
}

// The first letter capitalised: the small letters of ISO-8859-2, Windows-1250,
// ASCII and CP852 are tried in this order. Game text is Windows-1250, so a
// byte that is already a Windows-1250 capital is left alone: the Windows-1250
// "Ą" shares its byte with the CP852 "ą" and would otherwise turn into "¤".
std::string ZDUZEJ(const std::string& s) {
  if (s.empty()) return s;
  std::string r = s;
  Byte c = static_cast<Byte>(r[0]);
  if (c >= 'a' && c <= 'z') {
    r[0] = static_cast<char>(c - 32);
    return r;
  }
  if (column(2, c, 10, 18)) return r;
  for (Byte row : {Byte(1), Byte(2), Byte(3), Byte(4)}) {
    int j = column(row, c, 1, 9);
    if (j) {
      r[0] = static_cast<char>(KODOWANIE[row][j + 9]);
      break;
    }
  }
  return r;
}

std::string UPCASEPL(const std::string& s, Byte cp) {
  std::string r = s;
  if (cp == 5) {
    // Each UTF-8 pair changes as a whole, so "Ą" (C4 84) is not taken for "ń" (C5 84).
    for (std::size_t i = 0; i < r.size(); ++i) {
      Byte c = static_cast<Byte>(r[i]);
      if (c >= 'a' && c <= 'z') {
        r[i] = static_cast<char>(c - 32);
      } else if (utf8_lead(c) && i + 1 < r.size()) {
        int j = utf8_column(c, static_cast<Byte>(r[i + 1]), 1, 9);
        if (j) {
          r[i] = static_cast<char>(UTF8_LEAD[j + 9]);
          r[i + 1] = static_cast<char>(KODOWANIE[5][j + 9]);
        }
        ++i;
      }
    }
    return r;
  }
  for (char& ch : r) {
    Byte c = static_cast<Byte>(ch);
    if (c >= 'a' && c <= 'z') {
      ch = static_cast<char>(c - 32);
    } else if (valid_cp(cp) && !ascii_letter(c)) {
      int j = column(cp, c, 1, 9);
      if (j) ch = static_cast<char>(KODOWANIE[cp][j + 9]);
    }
  }
  return r;
}

std::string DOWNCASE(const std::string& s, Byte cp) {
  std::string r = s;
  if (cp == 5) {
    // Only the nine Polish capitals change; other two-byte letters stay.
    for (std::size_t i = 0; i < r.size(); ++i) {
      Byte c = static_cast<Byte>(r[i]);
      if (c >= 'A' && c <= 'Z') {
        r[i] = static_cast<char>(c + 32);
      } else if (utf8_lead(c) && i + 1 < r.size()) {
        int j = utf8_column(c, static_cast<Byte>(r[i + 1]), 10, 18);
        if (j) {
          r[i] = static_cast<char>(UTF8_LEAD[j - 9]);
          r[i + 1] = static_cast<char>(KODOWANIE[5][j - 9]);
        }
        ++i;
      }
    }
    return r;
  }
  for (char& ch : r) {
    Byte c = static_cast<Byte>(ch);
    if (c >= 'A' && c <= 'Z') {
      ch = static_cast<char>(c + 32);
    } else if (valid_cp(cp) && !ascii_letter(c)) {
      int j = column(cp, c, 10, 18);
      if (j) ch = static_cast<char>(KODOWANIE[cp][j - 9]);
    }
  }
  return r;
}

std::string OBETNIJ_INP(const std::string& s) {
  std::string r = s;
  for (char& ch : r) {
    Byte c = static_cast<Byte>(ch);
    if (ascii_letter(c)) continue;
    int j = column(4, c);
    if (j) ch = static_cast<char>(KODOWANIE[3][j]);
  }
  return r;
}

// Typed words arrive in the terminal's code page: UTF-8 Polish letters are
// stripped as well as Windows-1250 and CP852 ones, so a name typed with its
// diacritics in UTF-8 matches the game's text. (No Polish text in the other
// code pages holds the lead bytes C3..C5 followed by such a second byte.)
std::string OBETNIJ(const std::string& s) {
  std::string r;
  r.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    Byte c = static_cast<Byte>(s[i]);
    int j = utf8_lead(c) && i + 1 < s.size() ? utf8_column(c, static_cast<Byte>(s[i + 1])) : 0;
    if (j) {
      r += static_cast<char>(KODOWANIE[3][j]);
      ++i;
    } else {
      r += s[i];
    }
  }
  for (char& ch : r) {
    Byte c = static_cast<Byte>(ch);
    if (ascii_letter(c)) continue;
    int j = column(2, c);
    if (j) ch = static_cast<char>(KODOWANIE[3][j]);
  }
  return OBETNIJ_INP(r);
}

LongInt LENGTH_REAL(Byte cp, const std::string& s) {
  if (cp != 5) return static_cast<LongInt>(s.size());
  LongInt n = 0;
  for (char ch : s) {
    Byte c = static_cast<Byte>(ch);
    if (c < 0x80 || c >= 0xC0) ++n;
  }
  return n;
}

}  // namespace COMMON
