#include "world/coords.h"

#include "text/strings.h"

namespace COMMON {

std::string KONWTLOKWSPTOSTR(const TLOKWSP& l) {
  return "(" + std::to_string(l.X) + "," + std::to_string(l.Y) + "," + std::to_string(l.Z) + ")";
}

// The first character is dropped whatever it is. Each part is the number
// before its separator: a missing separator gives 0 and drops nothing, so
// "(5)" reads as (0,0,5). A part that is not a number reads as 0; each value
// is kept in 16 bits (-1 becomes 65535).
TLOKWSP KONWSTRTOTLOKWSP(const std::string& s) {
  std::string t = s.empty() ? s : s.substr(1);
  auto part = [&t](char sep, bool drop) -> Word {
    std::size_t at = t.find(sep);
    if (at == std::string::npos) return 0;
    const Word v = static_cast<Word>(LICZB(t.substr(0, at)));
    if (drop) t.erase(0, at + 1);
    return v;
  };
  TLOKWSP l;
  l.X = part(',', true);
  l.Y = part(',', true);
  l.Z = part(')', false);
  return l;
}

bool CZYLOKROWNE(Word x, Word y, Word z, const TLOKWSP& l) { return l.X == x && l.Y == y && l.Z == z; }

}  // namespace COMMON
