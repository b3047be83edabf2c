// The prompt's state: the last expanded prompt, the bleeding-out counter and
// the key read in key-navigation mode.
#pragma once

#include "codec/pstr.h"
#include "codec/types.h"

inline PStr<150> PROMPTS;  // the prompt as last shown
// Prompts shown with negative hit points; the twentieth ends in death. Set to
// 1 whenever the creatures are declared.
inline Byte PAQ = 0;
inline char ZNAK = 0;  // the key after the zero prefix in key-navigation mode
