/*
 * Defines level and training functions whose bodies only call PENDING with their own name;
 * EXPDOLEV and LEVTEST cannot be linked beside experience.cpp.
 */
#include "character/levels.h"

#include "state/pending.h"


namespace TARVIK {
LongInt EXPDOLEV(LongInt) { return PENDING("TARVIK.EXPDOLEV"); }
bool JESTMISTRZ() { return PENDING("TARVIK.JESTMISTRZ"); }
}  // namespace TARVIK

namespace MAIN {
void LEVTEST() { PENDING("MAIN.LEVTEST"); }
void TREN() { PENDING("MAIN.TREN"); }
}  // namespace MAIN

namespace PROFF2 {
void TRENING() { PENDING("PROFF2.TRENING"); }
}  // namespace PROFF2
