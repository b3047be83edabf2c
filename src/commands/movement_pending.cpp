/*
 * Passes the MAIN.ruch command name to PENDING and does nothing else.
 */
#include "commands/movement.h"

#include "state/pending.h"

namespace MAIN {
void ruch() { PENDING("MAIN.ruch"); }
}  // namespace MAIN
