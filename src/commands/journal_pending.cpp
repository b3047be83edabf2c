/*
 * Passes the name of each journal.h handler to PENDING; dziennik returns its result.
 */
#include "commands/journal.h"

#include "state/pending.h"

namespace MAIN {
void kalendarz() { PENDING("MAIN.kalendarz"); }
bool dziennik() { return PENDING("MAIN.dziennik"); }
void pomoc() { PENDING("MAIN.pomoc"); }
}  // namespace MAIN
