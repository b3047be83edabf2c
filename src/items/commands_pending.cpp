#include "items/commands.h"

#include "state/pending.h"


namespace KAVPN2 {
void PRZEDMIOTY(Byte, const std::string&) { PENDING("KAVPN2.PRZEDMIOTY"); }
LongInt CZYMASZGDZIESTYP(const TOBJLIST&, Byte, bool&, LongInt&) {
  return PENDING("KAVPN2.CZYMASZGDZIESTYP");
}
}  // namespace KAVPN2
