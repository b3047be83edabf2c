/*
 * Defines SPELL as a placeholder that only reports its name.
 */
#include "character/spells.h"

#include "state/pending.h"


namespace TARVIK {
void SPELL(TSTRTAB&) { PENDING("TARVIK.SPELL"); }
}  // namespace TARVIK
