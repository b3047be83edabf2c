// Fixed-capacity Pascal-style string: a length byte and N bytes of text.
// Every assignment, concatenation and insertion is cut silently at N, as the
// game's rules expect; bytes past the length are kept zero so that records
// encode deterministically. Comparisons are byte-wise and unsigned.
#pragma once

#include <algorithm>
#include <compare>
#include <cstring>
#include <string>
#include <string_view>

#include "codec/types.h"

// Two rules hold between calls: len <= N, and data[len..N-1] is zero. The members are public, so
// code writing them directly must keep both. Text filling all N bytes has no terminator; read it
// through len, not as a C string.
template <std::size_t N>
struct PStr {
  // len is a single byte, hence the limit of 255.
  static_assert(N >= 1 && N <= 255, "a Pascal string holds 1..255 bytes");
  static constexpr std::size_t capacity = N;

  Byte len = 0;
  char data[N]{};

  constexpr PStr() = default;
  constexpr PStr(std::string_view s) { assign(s); }
  constexpr PStr(const char* s) { assign(std::string_view(s)); }
  constexpr PStr(const std::string& s) { assign(std::string_view(s)); }
  template <std::size_t M>
  constexpr PStr(const PStr<M>& o) { assign(o.view()); }

  constexpr PStr& operator=(std::string_view s) {
    assign(s);
    return *this;
  }
  constexpr PStr& operator=(const std::string& s) {
    assign(std::string_view(s));
    return *this;
  }
  constexpr PStr& operator=(const char* s) {
    assign(std::string_view(s));
    return *this;
  }
  template <std::size_t M>
  constexpr PStr& operator=(const PStr<M>& o) {
    assign(o.view());
    return *this;
  }

  // Zeroing the rest keeps a shorter text from leaving old bytes behind: PStr<4> holding "abcd"
  // and given "xy" ends as x, y, 0, 0 with len 2.
  constexpr void assign(std::string_view s) {
    std::size_t n = std::min(s.size(), N);
    for (std::size_t i = 0; i < n; ++i) data[i] = s[i];
    for (std::size_t i = n; i < N; ++i) data[i] = 0;
    len = static_cast<Byte>(n);
  }
  constexpr void clear() { assign(std::string_view()); }

  constexpr std::size_t size() const { return len; }
  constexpr bool empty() const { return len == 0; }
  // Points into this object: it dangles once the string is gone, and a later assignment changes
  // the bytes under it.
  constexpr std::string_view view() const { return std::string_view(data, len); }
  std::string str() const { return std::string(data, len); }
  operator std::string() const { return str(); }
  constexpr operator std::string_view() const { return view(); }

  // 0-based byte access within the length.
  constexpr char operator[](std::size_t i) const { return i < len ? data[i] : '\0'; }
  constexpr Byte byte(std::size_t i) const { return static_cast<Byte>((*this)[i]); }

  // PStr<5> holding "abc" and given "defg" takes min(4, 5 - 3) = 2 bytes and becomes "abcde". N -
  // len cannot wrap because len stays within N.
  constexpr PStr& operator+=(std::string_view s) {
    std::size_t n = std::min(s.size(), N - len);
    for (std::size_t i = 0; i < n; ++i) data[len + i] = s[i];
    len = static_cast<Byte>(len + n);
    return *this;
  }
  constexpr PStr& operator+=(char c) { return *this += std::string_view(&c, 1); }

  friend constexpr bool operator==(const PStr& a, const PStr& b) { return a.view() == b.view(); }
  // The right side is compared uncut: PStr<3> "abc" differs from "abcd", though converting that to
  // PStr<3> first would make them equal.
  friend constexpr bool operator==(const PStr& a, std::string_view b) { return a.view() == b; }
  friend bool operator==(const PStr& a, const std::string& b) { return a.view() == std::string_view(b); }
  friend constexpr bool operator==(const PStr& a, const char* b) { return a.view() == std::string_view(b); }
  friend constexpr std::strong_ordering operator<=>(const PStr& a, const PStr& b) {
    return a.view() <=> b.view();
  }
};

// The sum is a std::string and not held to N; cutting happens when it is assigned to a PStr.
template <std::size_t N>
inline std::string operator+(const std::string& a, const PStr<N>& b) {
  return a + b.str();
}
template <std::size_t N>
inline std::string operator+(const PStr<N>& a, const std::string& b) {
  return a.str() + b;
}
template <std::size_t N>
inline std::string operator+(const char* a, const PStr<N>& b) {
  return std::string(a) + b.str();
}
template <std::size_t N>
inline std::string operator+(const PStr<N>& a, const char* b) {
  return a.str() + b;
}

// Cut a temporary to a declared maximum length.
inline std::string cut(std::string s, std::size_t n) {
  // Without the test, resize would pad a shorter string with zero bytes.
  if (s.size() > n) s.resize(n);
  return s;
}
