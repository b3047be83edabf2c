/*
 * Each function here ignores its arguments and only hands its own name to PENDING, whose result
 * the bool ones return.
 */
#include "creatures/seeing.h"

#include "state/pending.h"

namespace MOBS {
void CHECKMOB() { PENDING("MOBS.CHECKMOB"); }
void SCTXT(Word, const TLOKWSP&) { PENDING("MOBS.SCTXT"); }
bool SPRMOB(const std::string&, std::string&, Word&, bool) { return PENDING("MOBS.SPRMOB"); }
bool MOB_KONTAKTOWNY(LongInt) { return PENDING("MOBS.MOB_KONTAKTOWNY"); }
}  // namespace MOBS
