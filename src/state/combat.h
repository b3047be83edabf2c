// Fight state shared by the fight loop, the clock and the creatures.
#pragma once

#include "codec/pstr.h"
#include "codec/types.h"

// One pair of the fight table: who strikes whom.
struct TWALKA {
  LongInt ACY = 0;  // attacker: creature 1..1500, 0 the player, -1 left the fight
  LongInt ANY = 0;  // target: creature, 0 the player, -1 needs a new target
  bool ACYFRIEND = false;  // the attacker fights on the player's side
};

inline Arr<TWALKA, 1, 20> WALKAA;
inline LongInt AGRESYW = 0;   // aggression state of the square's creatures
inline Byte LICZMOBRUCH = 0;  // round-robin cursor of creature movement
inline LongInt DELAJ = 0;     // the moment the round's wait began, in hundredths of a second

// The capitalised nominative of the creature being dealt with: the fight's
// opponent, or the one last looked at.
inline PStr<30> PM;
