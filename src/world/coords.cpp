#include "world/coords.h"

#include "text/strings.h"

namespace COMMON {

std::string KONWTLOKWSPTOSTR(const TLOKWSP& l) {
  return "(" + std::to_string(l.X) + "," + std::to_string(l.Y) + "," + std::to_string(l.Z) + ")";
}

// The first character is dropped whatever it is; a part that is not a number
// reads as 0; each value is kept in 16 bits.
TLOKWSP KONWSTRTOTLOKWSP(const std::string& s) {
  TLOKWSP l;
  std::string t = s.empty() ? s : s.substr(1);
  std::size_t c1 = t.find(',');
  if (c1 == std::string::npos) {
    std::size_t close = t.find(')');
    (void)close;
    return l;
  }
  l.X = static_cast<Word>(LICZB(t.substr(0, c1)));
  t.erase(0, c1 + 1);
  std::size_t c2 = t.find(',');
  if (c2 == std::string::npos) return l;
  l.Y = static_cast<Word>(LICZB(t.substr(0, c2)));
  t.erase(0, c2 + 1);
  std::size_t close = t.find(')');
  l.Z = static_cast<Word>(LICZB(close == std::string::npos ? t : t.substr(0, close)));
  return l;
}

bool CZYLOKROWNE(Word x, Word y, Word z, const TLOKWSP& l) { return l.X == x && l.Y == y && l.Z == z; }

}  // namespace COMMON
