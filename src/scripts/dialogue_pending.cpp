/*
 * Hands the conversation call to PENDING under its name, ignoring both arguments.
 */
#include "scripts/dialogue.h"

#include "state/pending.h"


namespace NEWGAD {
void ZAGADAJ2(const std::string&, bool) { PENDING("NEWGAD.ZAGADAJ2"); }
}  // namespace NEWGAD
