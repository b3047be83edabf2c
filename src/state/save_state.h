// The save slot of the current game.
#pragma once

#include "codec/types.h"

inline Byte SLOT = 0;          // 0 = the game has no save slot yet
inline bool ZAPISANA = false;  // the game has a save file
