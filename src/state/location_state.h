// What the description of the current square leaves for the rest of the game,
// valid until the next description.
#pragma once

#include "codec/pstr.h"
#include "state/flags.h"
#include "state/location.h"

inline PStr<80> LOKFLAGS;  // the square's flags line
inline bool CZYE = false, CZYWE = false, CZYN = false, CZYS = false, CZYU = false, CZYD = false;
inline bool LOKQ = false;    // the block had condition lines: re-read before each command
inline bool NOEXIT = false;  // the square's block was not found
inline Byte KNAZWA = 10, KWYJSCIA = 13, KTEXT = 7;  // colours of name, exits, description
inline PStr<100> SWQP;       // the key being searched for in the area file
inline bool DAWAJLOKACJE = false;  // show coordinates in descriptions
inline TLOKWSP OGNISKO;            // the player's campfire square
inline const TLOKWSP TLOKWSP_PUSTY{0, 0, 0};

// Side results of the visibility rule: daytime, and the square is lit.
inline bool CZYDZIEN = false;
inline bool SWIATLO = false;
// The square's light level (1 darkest, 2, 3), kept in flag 6.
inline Byte* const POZIOM_SWIATLA = &BOOLE[FLAG::SWIATLO];
