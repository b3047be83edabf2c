#include "character/skills.h"
#include "codec/cp1250.h"
#include "items/catalogue.h"
#include "items/identify.h"
#include "items/itemlist.h"
#include "state/flags.h"
#include "state/player.h"
#include "text/strings.h"
#include "text/writers.h"
#include "world/ground.h"

namespace {

constexpr Byte kTrophy = 35;

// The item of one loot entry (the text before its ";"): only its first six
// characters, the ";" counted, are read; 0 for an entry with a count or one
// that names no item.
Word entry_item(const std::string& entry) {
  std::string head = (entry + ";").substr(0, 6);
  if (head.back() == ';') head.pop_back();
  if (head.find(':') != std::string::npos || !KAVPN2::CZYLICZBA(head)) return 0;
  const LongInt n = COMMON::LICZB(head);
  return n >= 1 && n <= 65535 ? static_cast<Word>(n) : 0;
}

}  // namespace

namespace KAVPN2 {

void ZMOBA(const std::string& CIAG, bool NIENAZIEMIE) {
  // Text after the last ";" is no entry.
  std::size_t from = 0;
  for (std::size_t end = CIAG.find(';'); end != std::string::npos; end = CIAG.find(';', from)) {
    const Word nr = entry_item(CIAG.substr(from, end - from));
    from = end + 1;
    TOBJ o{};
    if (nr == 0 || !DAWAJOBJ(nr, o)) continue;
    // A trophy has to be cut from the body.
    if (o.TYP == kTrophy && !PROFF2::UMI(0, "oprawianie")) continue;
    if (BOOLE[FLAG::AUTOBRANIE] && NIENAZIEMIE) {
      DOSTAJESZPRZEDMIOT(nr, 1, G1.PRZYSOBIE);
      TARVIK::PISZLN("Wyciągasz ze zwłok "_w + o.NAZWA.str() + ".");
    } else {
      EARTH(nr, 1, G1.LOKAC, false);
    }
  }
}

}  // namespace KAVPN2
