/*
 * Hands the ground procedures, from EARTH to INITSWIAT, to PENDING under their qualified names and
 * touches no pile itself.
 */
#include "world/ground.h"

#include "state/pending.h"

namespace KAVPN2 {
bool EARTH(Word, LongInt, const TLOKWSP&, bool) { return PENDING("KAVPN2.EARTH"); }
void PRZESZUKAJ() { PENDING("KAVPN2.PRZESZUKAJ"); }
void SPROBJ() { PENDING("KAVPN2.SPROBJ"); }
void KASUJOBJ() { PENDING("KAVPN2.KASUJOBJ"); }
}  // namespace KAVPN2

namespace MURGINIT {
void INITSWIAT() { PENDING("MURGINIT.INITSWIAT"); }
}  // namespace MURGINIT
