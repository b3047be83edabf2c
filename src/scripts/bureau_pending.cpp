#include "scripts/bureau.h"

#include "state/pending.h"

namespace KAVPN2 {
void QUESTINIT() { PENDING("KAVPN2.QUESTINIT"); }
}  // namespace KAVPN2
