// Globals of the script language.
#pragma once

#include "codec/le.h"
#include "codec/types.h"

inline bool CHECKQUEST = false;   // suspends the clock's quest evaluation while an action runs a command
inline LongInt SKRYPT_RANDOM = 0;  // the number drawn by one action and tested by one condition
inline Arr<PStr<8>, 1, 10> POSS;   // the options of the current menu line of a script or quest
