#include "text/scrambler.h"

#include "text/random.h"

namespace COMMON {

void ZAKODNEW(bool encode, const std::string& s, std::string& out) {
  std::string r = s.size() > 255 ? s.substr(0, 255) : s;
  const int len = static_cast<int>(r.size());
  for (int i = 1; i <= len; ++i) {
    int d = (i * len) % kZakodModulus;
    int shift = encode ? kZakodOffset - d : d - kZakodOffset;
    r[static_cast<std::size_t>(i - 1)] =
        static_cast<char>(static_cast<Byte>(static_cast<Byte>(r[static_cast<std::size_t>(i - 1)]) + shift));
  }
  // The shift draws nothing: the game's generator goes on as if the field
  // had not been read.
  out = r;
}

void ZAKOD(bool encode, const std::string& s, std::string& out) { ZAKODNEW(encode, s, out); }

std::string ZAKOD(bool encode, const std::string& s) {
  std::string out;
  ZAKODNEW(encode, s, out);
  return out;
}

}  // namespace COMMON

namespace KAVPN2 {

void LZAKOD(bool encode, const std::string& s, std::string& out) {
  // Its draws come from a generator of its own, started from its seed each
  // time, so that the two directions undo each other.
  OwnGenerator g(0x5A4B4F44u);
  std::string r = s;
  for (char& c : r) {
    Byte d = static_cast<Byte>(g.random(17));
    c = static_cast<char>(static_cast<Byte>(encode ? static_cast<Byte>(c) + d : static_cast<Byte>(c) - d));
  }
  out = r;
}

}  // namespace KAVPN2
