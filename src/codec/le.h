// Little-endian record codec. A record type T describes its file image once,
// field by field, in a function
//     template <class IO> constexpr void transfer(IO& io, T& v);
// which the encoder, the decoder and the size counter all walk. Padding and
// the bytes past a string's length are written as zeros, so files are
// deterministic; the decoder validates string lengths and whatever the record
// checks with io.check(), and reports a damaged image instead of reading past it.
#pragma once

#include <bit>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "codec/pstr.h"
#include "codec/types.h"

namespace codec {

struct DamagedData : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Counts the bytes of a record image; usable in constant expressions, so each
// record's published size is checked at compile time.
struct Counter {
  static constexpr bool reading = false;
  std::size_t n = 0;
  constexpr void u8(const Byte&) { n += 1; }
  constexpr void i8(const ShortInt&) { n += 1; }
  constexpr void boolean(const bool&) { n += 1; }
  constexpr void chr(const char&) { n += 1; }
  constexpr void u16(const Word&) { n += 2; }
  constexpr void i16(const SmallInt&) { n += 2; }
  constexpr void u32(const LongWord&) { n += 4; }
  constexpr void i32(const LongInt&) { n += 4; }
  constexpr void f64(const Real&) { n += 8; }
  constexpr void pad(std::size_t k) { n += k; }
  constexpr void raw(const Byte*, std::size_t k) { n += k; }
  template <std::size_t N>
  constexpr void str(const PStr<N>&) { n += N + 1; }
  constexpr void check(bool, const char*) {}
};

class Encoder {
 public:
  static constexpr bool reading = false;
  explicit Encoder(std::vector<Byte>& out) : out_(out) {}

  void u8(const Byte& v) { out_.push_back(v); }
  void i8(const ShortInt& v) { out_.push_back(static_cast<Byte>(v)); }
  void boolean(const bool& v) { out_.push_back(v ? 1 : 0); }
  void chr(const char& v) { out_.push_back(static_cast<Byte>(v)); }
  void u16(const Word& v) { put(v, 2); }
  void i16(const SmallInt& v) { put(static_cast<Word>(v), 2); }
  void u32(const LongWord& v) { put(v, 4); }
  void i32(const LongInt& v) { put(static_cast<LongWord>(v), 4); }
  void f64(const Real& v) { put(std::bit_cast<std::uint64_t>(v), 8); }
  void pad(std::size_t k) { out_.insert(out_.end(), k, 0); }
  void raw(const Byte* p, std::size_t k) { out_.insert(out_.end(), p, p + k); }
  template <std::size_t N>
  void str(const PStr<N>& s) {
    out_.push_back(s.len);
    for (std::size_t i = 0; i < N; ++i)
      out_.push_back(i < s.len ? static_cast<Byte>(s.data[i]) : 0);
  }
  void check(bool, const char*) {}

 private:
  void put(std::uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out_.push_back(static_cast<Byte>(v >> (8 * i)));
  }
  std::vector<Byte>& out_;
};

class Decoder {
 public:
  static constexpr bool reading = true;
  explicit Decoder(std::span<const Byte> in, std::string what = "record")
      : in_(in), what_(std::move(what)) {}

  void u8(Byte& v) { v = take(1)[0]; }
  void i8(ShortInt& v) { v = static_cast<ShortInt>(take(1)[0]); }
  void boolean(bool& v) { v = take(1)[0] != 0; }
  void chr(char& v) { v = static_cast<char>(take(1)[0]); }
  void u16(Word& v) { v = static_cast<Word>(get(2)); }
  void i16(SmallInt& v) { v = static_cast<SmallInt>(static_cast<Word>(get(2))); }
  void u32(LongWord& v) { v = static_cast<LongWord>(get(4)); }
  void i32(LongInt& v) { v = static_cast<LongInt>(static_cast<LongWord>(get(4))); }
  void f64(Real& v) { v = std::bit_cast<double>(get(8)); }
  void pad(std::size_t k) { take(k); }
  void raw(Byte* p, std::size_t k) {
    const Byte* s = take(k);
    std::memcpy(p, s, k);
  }
  template <std::size_t N>
  void str(PStr<N>& s) {
    std::size_t at = pos_;
    const Byte* p = take(N + 1);
    if (p[0] > N) fail("string length " + std::to_string(p[0]) + " above " + std::to_string(N), at);
    s.assign(std::string_view(reinterpret_cast<const char*>(p + 1), p[0]));
  }
  void check(bool ok, const char* what) {
    if (!ok) fail(what, pos_);
  }

  std::size_t pos() const { return pos_; }
  std::size_t remaining() const { return in_.size() - pos_; }

 private:
  [[noreturn]] void fail(const std::string& why, std::size_t at) const {
    throw DamagedData(what_ + ": " + why + " (byte " + std::to_string(at) + ")");
  }
  const Byte* take(std::size_t k) {
    if (k > in_.size() - pos_) fail("image ends early", pos_);
    const Byte* p = in_.data() + pos_;
    pos_ += k;
    return p;
  }
  std::uint64_t get(int bytes) {
    const Byte* p = take(static_cast<std::size_t>(bytes));
    std::uint64_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= std::uint64_t(p[i]) << (8 * i);
    return v;
  }
  std::span<const Byte> in_;
  std::size_t pos_ = 0;
  std::string what_;
};

// Transfer of a fixed array of records or values, element by element.
template <class IO, class T, long long LO, long long HI, class F>
constexpr void each(IO& io, Arr<T, LO, HI>& a, F&& f) {
  for (auto& e : a.v) f(io, e);
}

template <class T>
constexpr std::size_t size_of() {
  Counter c;
  T v{};
  transfer(c, v);
  return c.n;
}

template <class T>
void encode(std::vector<Byte>& out, const T& v) {
  Encoder e(out);
  transfer(e, const_cast<T&>(v));
}

template <class T>
std::vector<Byte> encode(const T& v) {
  std::vector<Byte> out;
  out.reserve(size_of<T>());
  encode(out, v);
  return out;
}

// Decodes one record from the front of `in`; throws DamagedData.
template <class T>
void decode(Decoder& d, T& v) {
  transfer(d, v);
}

template <class T>
T decode(std::span<const Byte> in, const std::string& what = "record") {
  Decoder d(in, what);
  T v{};
  transfer(d, v);
  return v;
}

}  // namespace codec
