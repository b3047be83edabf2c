/*
 * Each command here only passes its own qualified name to PENDING.
 */
#include "commands/water.h"

#include "state/pending.h"

namespace MAIN {
void wycen() { PENDING("MAIN.wycen"); }
void czytaj() { PENDING("MAIN.czytaj"); }
void pij() { PENDING("MAIN.pij"); }
void napelnij() { PENDING("MAIN.napelnij"); }
}  // namespace MAIN
