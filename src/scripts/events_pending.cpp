/*
 * Returns whatever PENDING gives for this name; all three arguments go unused.
 */
#include "scripts/events.h"
#include "state/pending.h"

namespace NEWGAD {
Word RUN_SKRYPT(Word, const std::string&, const std::string&) { return PENDING("NEWGAD.RUN_SKRYPT"); }
}  // namespace NEWGAD
