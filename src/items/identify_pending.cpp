/*
 * Placeholder bodies: each only passes its qualified name to PENDING, STRTONR returns the result,
 * and IDENT leaves its string untouched.
 */
#include "items/identify.h"

#include "state/pending.h"


namespace KAVPN2 {
Word STRTONR(std::string&, const TOBJLIST&) { return PENDING("KAVPN2.STRTONR"); }
void IDENT(LongInt, bool, std::string&) { PENDING("KAVPN2.IDENT"); }
void POSWIEC() { PENDING("KAVPN2.POSWIEC"); }
void OBCZAJOBJ() { PENDING("KAVPN2.OBCZAJOBJ"); }
void ZBADAJOBJ() { PENDING("KAVPN2.ZBADAJOBJ"); }
}  // namespace KAVPN2
