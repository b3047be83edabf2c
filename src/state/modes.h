// Mode switches of one run of the program.
#pragma once

#include <string>

#include "codec/types.h"

inline bool LOKRELOADING = false;  // a location is being re-read silently
inline bool MOWA_ENABLED = true;   // narration is typed out with delays
inline Word KROPKA = 4;            // multiplier of the pause after a full stop in narration
inline bool LOG_ENABLED = false;   // full log of everything written (nothing turns it on)
inline const std::string FLOGFULL = "flogfull.mgq";

inline bool EXEC_BEZOKIEN = true;  // always the single-window mode
inline bool EXEC_INTRO = true;
inline bool DEBUG = false;
inline bool CHEATY = false;
inline bool TESTWALKA_DEFINED = false;
