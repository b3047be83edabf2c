/*
 * Each movement routine here only passes its dotted name to PENDING.
 */
#include "creatures/movement.h"

#include "state/pending.h"

namespace MOBS {
void RUCHMOB() { PENDING("MOBS.RUCHMOB"); }
void SCANMOB() { PENDING("MOBS.SCANMOB"); }
void SUNMOBA2(Word, char) { PENDING("MOBS.SUNMOBA2"); }
}  // namespace MOBS
