// Title, credits, intro and outro screens.
#pragma once

#include <string>

#include "codec/types.h"

namespace MURGINIT {
void INIT();  // the title bar
// The start-up step messages (no line end).
void INIT_STEP0();
void INIT_STEP1();
void INIT_STEP1_1();  // a step the start-up does not take
void INIT_STEP2();
void INIT_STEP3();
void WIATRAK_OK();  // the "Ok" after a start-up step
void INIT_STEP4_EASTEREGG();
void CRED2();  // the opening credits: nothing in the single-window mode
void ANIM(Byte n);  // the logo (mode 2; the other modes belong to the window mode)
void INIT_INTRO();  // the opening narration of a new game
bool MOWA2(const std::string& line);  // types one line; true when Esc was pressed
void OUTRO();
void HIDECURSOR();
void SHOWCURSOR();
bool CZYXYOK(LongInt x, LongInt y);  // inside the 80 x 25 window, frame excluded
}  // namespace MURGINIT

namespace MOBS {
void CREDITS();  // the scrolling credits; a key stops them and stays unread
}  // namespace MOBS
