/*
 * Passes the quit dialogue's name to PENDING and ignores the mode.
 */
#include "commands/quit.h"

#include "state/pending.h"

namespace MAIN {
void WYJDZ(Byte) { PENDING("MAIN.WYJDZ"); }
}  // namespace MAIN
