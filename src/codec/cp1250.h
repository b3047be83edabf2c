// Game text literals. Sources are UTF-8; game text is Windows-1250. The literal
//     "Nie masz takiego przedmiotu."_w
// is converted at compile time, and a literal holding any non-ASCII character
// other than the eighteen Polish letters does not compile.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace cp1250 {

struct Letter {
  unsigned char u1, u2;  // UTF-8 pair
  unsigned char w;       // Windows-1250 byte
};

// ą ć ę ł ń ó ś ź ż Ą Ć Ę Ł Ń Ó Ś Ź Ż
inline constexpr Letter kLetters[18] = {
    {0xC4, 0x85, 0xB9}, {0xC4, 0x87, 0xE6}, {0xC4, 0x99, 0xEA}, {0xC5, 0x82, 0xB3},
    {0xC5, 0x84, 0xF1}, {0xC3, 0xB3, 0xF3}, {0xC5, 0x9B, 0x9C}, {0xC5, 0xBA, 0x9F},
    {0xC5, 0xBC, 0xBF}, {0xC4, 0x84, 0xA5}, {0xC4, 0x86, 0xC6}, {0xC4, 0x98, 0xCA},
    {0xC5, 0x81, 0xA3}, {0xC5, 0x83, 0xD1}, {0xC3, 0x93, 0xD3}, {0xC5, 0x9A, 0x8C},
    {0xC5, 0xB9, 0x8F}, {0xC5, 0xBB, 0xAF},
};

template <std::size_t N>
struct Utf8Lit {
  char s[N]{};
  constexpr Utf8Lit(const char (&a)[N]) {
    for (std::size_t i = 0; i < N; ++i) s[i] = a[i];
  }
};

// Converts a UTF-8 literal; returns the Windows-1250 length, or throws (which
// in a constant expression is a compile error) on any other non-ASCII text.
template <std::size_t N, class Out>
constexpr std::size_t convert(const char (&s)[N], Out out) {
  std::size_t n = 0;
  for (std::size_t i = 0; i + 1 < N; ++i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      out(n++, static_cast<char>(c));
      continue;
    }
    if (i + 2 >= N) throw "a game text literal ends inside a UTF-8 letter";
    unsigned char d = static_cast<unsigned char>(s[i + 1]);
    bool found = false;
    for (const Letter& l : kLetters) {
      if (l.u1 == c && l.u2 == d) {
        out(n++, static_cast<char>(l.w));
        found = true;
        break;
      }
    }
    if (!found) throw "a game text literal holds a non-ASCII character other than a Polish letter";
    ++i;
  }
  return n;
}

template <Utf8Lit L>
struct Converted {
  static constexpr std::size_t size = convert(L.s, [](std::size_t, char) {});
  struct Buf {
    char b[size + 1]{};
  };
  static constexpr Buf buf = [] {
    Buf r{};
    convert(L.s, [&r](std::size_t i, char c) { r.b[i] = c; });
    return r;
  }();
};

}  // namespace cp1250

template <cp1250::Utf8Lit L>
inline const std::string& operator""_w() {
  using C = cp1250::Converted<L>;
  static const std::string s(C::buf.b, C::size);
  return s;
}

// The same text as a string_view usable in constant expressions.
template <cp1250::Utf8Lit L>
constexpr std::string_view operator""_wv() {
  using C = cp1250::Converted<L>;
  return std::string_view(C::buf.b, C::size);
}
