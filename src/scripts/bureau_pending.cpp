/*
 * Each of these three bureau calls only passes its own name to PENDING.
 */
#include "scripts/bureau.h"

#include "state/pending.h"

namespace KAVPN2 {
void QUESTINIT() { PENDING("KAVPN2.QUESTINIT"); }
bool QUESTCOMPLETE() { return PENDING("KAVPN2.QUESTCOMPLETE"); }
void QUESTSTOP() { PENDING("KAVPN2.QUESTSTOP"); }
}  // namespace KAVPN2
