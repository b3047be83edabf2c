// The line editor's history.
#pragma once

#include "codec/pstr.h"
#include "codec/types.h"

// One remembered line: its bytes as typed (in the player's code page) and its
// length in characters, which is the number of screen columns it takes.
struct TMEMPOLEC {
  PStr<80> POLEC;
  Byte LAST = 0;
};

// The editor's history for one run of the program: slots 1..9 oldest first,
// slot 9 the newest. Slot 10 is never written: it stands for the line the
// player was typing before he went up into the history.
inline Arr<TMEMPOLEC, 1, 10> MEMPOLEC;
