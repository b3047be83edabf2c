/*
 * Answers MAIN::KONWERSJA with PENDING's result and ignores the version passed in.
 */
#include "saves/upgrade.h"

#include "state/pending.h"

namespace MAIN {
bool KONWERSJA(Word) { return PENDING("MAIN.KONWERSJA"); }
}  // namespace MAIN
