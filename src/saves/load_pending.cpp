/*
 * Passes both choosing and loading to PENDING by name, reading no arguments.
 */
#include "saves/load.h"

#include "state/pending.h"

namespace MURGINIT {
Byte WYBIERZ_ZAPIS(const std::string&) { return PENDING("MURGINIT.WYBIERZ_ZAPIS"); }
}  // namespace MURGINIT

namespace MAIN {
void LOAD(Byte, bool&) { PENDING("MAIN.LOAD"); }
}  // namespace MAIN
