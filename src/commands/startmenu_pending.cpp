/*
 * POCZATEK only passes its qualified name to PENDING.
 */
#include "commands/startmenu.h"

#include "state/pending.h"

namespace MAIN {
void POCZATEK() { PENDING("MAIN.POCZATEK"); }
}  // namespace MAIN
