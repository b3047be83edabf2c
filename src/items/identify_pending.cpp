#include "items/identify.h"

#include "state/pending.h"


namespace KAVPN2 {
void IDENT(LongInt, bool, std::string&) { PENDING("KAVPN2.IDENT"); }
void POSWIEC() { PENDING("KAVPN2.POSWIEC"); }
void OBCZAJOBJ() { PENDING("KAVPN2.OBCZAJOBJ"); }
void ZBADAJOBJ() { PENDING("KAVPN2.ZBADAJOBJ"); }
void ZMOBA(const std::string&, bool) { PENDING("KAVPN2.ZMOBA"); }
}  // namespace KAVPN2
