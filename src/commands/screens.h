// Title, credits, intro and outro screens.
#pragma once

#include "codec/types.h"

namespace MURGINIT {
void INIT();  // the title bar
void WIATRAK_OK();  // the "Ok" after a start-up step
void INIT_STEP4_EASTEREGG();
void CRED2();
void ANIM(Byte n);  // the logo
void OUTRO();
void INIT_INTRO();  // the opening narration of a new game
}  // namespace MURGINIT

namespace MOBS {
void CREDITS();
}  // namespace MOBS
