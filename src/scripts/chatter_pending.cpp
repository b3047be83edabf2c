/*
 * NEWGQ only passes its own name to PENDING and returns.
 */
#include "scripts/chatter.h"

#include "state/pending.h"

namespace QUESTS {
void NEWGQ() { PENDING("QUESTS.NEWGQ"); }
}  // namespace QUESTS
