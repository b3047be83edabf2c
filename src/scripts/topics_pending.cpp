/*
 * ZAPYTAJ ignores its argument and just reports its name through PENDING.
 */
#include "scripts/topics.h"

#include "state/pending.h"


namespace QUESTS {
void ZAPYTAJ(const std::string&) { PENDING("QUESTS.ZAPYTAJ"); }
}  // namespace QUESTS
