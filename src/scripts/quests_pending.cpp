/*
 * Calls here only pass their quoted name to the pending observer and optional trace.
 */
#include "scripts/quests.h"

#include "state/pending.h"


namespace QUESTS {
void QINFO() { PENDING("QUESTS.QINFO"); }
void INITQUEST(const std::string&) { PENDING("QUESTS.INITQUEST"); }
}  // namespace QUESTS

namespace MAIN {
void SPRQUEST() { PENDING("MAIN.SPRQUEST"); }
}  // namespace MAIN
