// Integer widths of the game's records, and the checked array that keeps the
// game's own numbering (1-based where the rules count from 1).
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>

using Byte = std::uint8_t;
using ShortInt = std::int8_t;
using Word = std::uint16_t;
using SmallInt = std::int16_t;
using LongInt = std::int32_t;
using LongWord = std::uint32_t;
using Real = double;           // what records store
using Extended = long double;  // what rules compute in

static_assert(std::numeric_limits<long double>::digits == 64,
              "the game's rules are evaluated in 80-bit extended precision");

// The one way a wide value is put into a record's width: held at the nearest
// end of Int's range instead of wrapping. Values from saves and scripts meet
// the game's arithmetic anywhere in their range, so a sum is computed wide
// (64 bits, or extended precision) and then held here. A real that is not a
// number gives 0.
template <class Int, class Wide>
constexpr Int saturate(Wide v) {
  static_assert(std::is_integral_v<Int> && sizeof(Int) <= 4, "for the record widths");
  constexpr Int lo = std::numeric_limits<Int>::min(), hi = std::numeric_limits<Int>::max();
  if constexpr (std::is_floating_point_v<Wide>) {
    static_assert(sizeof(Wide) >= 8, "a real wide enough to hold every Int");
    if (v != v) return 0;
    if (v >= static_cast<Wide>(hi)) return hi;
    if (v <= static_cast<Wide>(lo)) return lo;
    return static_cast<Int>(v);
  } else {
    static_assert(std::is_signed_v<Wide> && sizeof(Wide) == 8, "a sum computed in 64 bits");
    if (v > static_cast<Wide>(hi)) return hi;
    if (v < static_cast<Wide>(lo)) return lo;
    return static_cast<Int>(v);
  }
}

// a + b held within the range of Int: counters of the player record come
// from a save and may stand anywhere in their range.
template <class Int>
constexpr Int add_sat(Int a, long long b) {
  return saturate<Int>(static_cast<long long>(a) + b);
}

// An index that escaped every check on its way in. Callers check indexes from
// data, saves and typed input themselves; this is the backstop that turns a
// missed check into a reported fault instead of undefined behaviour.
struct IndexError : std::out_of_range {
  using std::out_of_range::out_of_range;
};

[[noreturn]] inline void throw_index_error(long long i, long long lo, long long hi) {
  throw IndexError("index " + std::to_string(i) + " outside " + std::to_string(lo) + ".." +
                   std::to_string(hi));
}

template <class T, long long LO, long long HI>
struct Arr {
  static_assert(HI >= LO);
  static constexpr long long lo = LO;
  static constexpr long long hi = HI;
  static constexpr std::size_t count = static_cast<std::size_t>(HI - LO + 1);

  T v[count]{};

  static constexpr bool in_range(long long i) { return i >= LO && i <= HI; }
  constexpr T& operator[](long long i) {
    if (!in_range(i)) throw_index_error(i, LO, HI);
    return v[i - LO];
  }
  constexpr const T& operator[](long long i) const {
    if (!in_range(i)) throw_index_error(i, LO, HI);
    return v[i - LO];
  }
  constexpr T* begin() { return v; }
  constexpr T* end() { return v + count; }
  constexpr const T* begin() const { return v; }
  constexpr const T* end() const { return v + count; }
  constexpr void fill(const T& x) {
    for (auto& e : v) e = x;
  }
  friend bool operator==(const Arr&, const Arr&) = default;
};
