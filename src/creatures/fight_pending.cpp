/*
 * Each body here only hands its own dotted name to PENDING; WALKA_WALCZY also returns what PENDING
 * gives back.
 */
#include "creatures/fight.h"

#include "state/pending.h"

namespace MAIN {
void WALKA(LongInt, TGRACZ&) { PENDING("MAIN.WALKA"); }
}  // namespace MAIN

namespace MOBS {
void WALKA_USUNMOBA(LongInt) { PENDING("MOBS.WALKA_USUNMOBA"); }
void WALKA_USTAWMOBY() { PENDING("MOBS.WALKA_USTAWMOBY"); }
bool WALKA_WALCZY(LongInt) { return PENDING("MOBS.WALKA_WALCZY"); }
void WALKA_DODAJMOBA(LongInt, bool) { PENDING("MOBS.WALKA_DODAJMOBA"); }
}  // namespace MOBS
