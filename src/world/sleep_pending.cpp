/*
 * Gives LULU and REST to PENDING, with no loop or clock.
 */
#include "world/sleep.h"

#include "state/pending.h"

namespace MAIN {
void LULU() { PENDING("MAIN.LULU"); }
void REST() { PENDING("MAIN.REST"); }
}  // namespace MAIN
