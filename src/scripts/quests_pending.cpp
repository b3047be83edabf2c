#include "scripts/quests.h"

#include "state/pending.h"


namespace QUESTS {
void QINFO() { PENDING("QUESTS.QINFO"); }
}  // namespace QUESTS

namespace MAIN {
void SPRQUEST() { PENDING("MAIN.SPRQUEST"); }
}  // namespace MAIN
