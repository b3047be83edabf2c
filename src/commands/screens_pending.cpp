/*
 * Gives the title, logo, intro, outro and credits functions bodies that only pass their own names
 * to PENDING; ANIM ignores its mode and CREDITS reads no data file.
 */
#include "commands/screens.h"

#include "state/pending.h"

namespace MURGINIT {
void INIT() { PENDING("MURGINIT.INIT"); }
void WIATRAK_OK() { PENDING("MURGINIT.WIATRAK_OK"); }
void INIT_STEP4_EASTEREGG() { PENDING("MURGINIT.INIT_STEP4_EASTEREGG"); }
void CRED2() { PENDING("MURGINIT.CRED2"); }
void ANIM(Byte) { PENDING("MURGINIT.ANIM"); }
void OUTRO() { PENDING("MURGINIT.OUTRO"); }
void INIT_INTRO() { PENDING("MURGINIT.INIT_INTRO"); }
}  // namespace MURGINIT

namespace MOBS {
void CREDITS() { PENDING("MOBS.CREDITS"); }
}  // namespace MOBS
