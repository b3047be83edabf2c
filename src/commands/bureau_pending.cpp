/*
 * Gives the three bureau commands bodies that only pass their names to PENDING.
 */
#include "commands/bureau.h"

#include "state/pending.h"

namespace MAIN {
void przyjmij_zadanie() { PENDING("MAIN.przyjmij_zadanie"); }
void anuluj_zadanie() { PENDING("MAIN.anuluj_zadanie"); }
void zdaj_zadanie() { PENDING("MAIN.zdaj_zadanie"); }
}  // namespace MAIN
