/*
 * Each body only passes its own qualified name to PENDING.
 */
#include "items/brewing.h"

#include "state/pending.h"


namespace TARVIK {
void ELIKSIR(const std::string&, const std::string&) { PENDING("TARVIK.ELIKSIR"); }
void HAZARD() { PENDING("TARVIK.HAZARD"); }
}  // namespace TARVIK
