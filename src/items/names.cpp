#include <algorithm>

#include "items/catalogue.h"
#include "items/identify.h"
#include "state/player.h"
#include "text/codepage.h"
#include "text/strings.h"

namespace {

// A name as matching sees it: no diacritics, no quotes, lower case.
std::string folded(const std::string& s) {
  return COMMON::DOWNCASE(COMMON::REMCUDZ(COMMON::OBETNIJ(s)), G1.TRYB);
}

bool all_digits(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

namespace KAVPN2 {

Word STRTONR(std::string& SSR, const TOBJLIST& SRC) {
  std::string typed = SSR;
  // "2.miecz": the second match. Only a number before the dot is an
  // ordinal, so a name that itself holds a dot can be typed in full.
  LongInt wanted = 0;
  const std::size_t dot = typed.find('.');
  if (dot != std::string::npos && all_digits(typed.substr(0, dot))) {
    // More digits than any list has matches: the last match.
    wanted = dot > 5 ? 99999 : COMMON::LICZB(typed.substr(0, dot));
    typed.erase(0, dot + 1);
  }
  typed = folded(typed);

  Word result = 0;
  LongInt matches = 0;
  for (int i = 1; i <= std::min<int>(SRC.LAST, TOBJLIST::MAX); ++i) {
    const Word nr = SRC.OBJ[i].NUMER;
    TOBJ o{};
    if (nr == 0 || !DAWAJOBJ(nr, o)) continue;
    bool found = false;
    DETECTCIAG(typed, folded(o.NAZWA.str()), found);
    if (!found) continue;
    result = nr;
    if (wanted > 0) ++matches;
    if (matches == wanted) {
      SSR = o.NAZWA.str();
      break;
    }
  }
  return result;
}

}  // namespace KAVPN2
