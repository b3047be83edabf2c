/*
 * Gives each of the five attack commands a body that only passes its name to PENDING.
 */
#include "commands/attack.h"

#include "state/pending.h"

namespace MAIN {
void poderznij() { PENDING("MAIN.poderznij"); }
void zabij() { PENDING("MAIN.zabij"); }
void strzel() { PENDING("MAIN.strzel"); }
void odegnaj() { PENDING("MAIN.odegnaj"); }
void kontra() { PENDING("MAIN.kontra"); }
}  // namespace MAIN
