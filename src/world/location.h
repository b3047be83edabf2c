// Describing the player's square from the area file.
//
// A square's block: the key line "(X,Y,Z)"; optional condition lines "!";
// the flags line (exits "ewnsud" in characters 1..6, then letter flags and
// exit markers); the name; the exits text; description lines; it ends at
// the first empty line. "~" lines (actions) and "%" lines ("%call key",
// "%goto key", "%c" location modifiers, objects) may stand anywhere after
// the conditions. Several blocks may share a key: the first whose
// conditions all hold is described.
#pragma once

#include "codec/types.h"
#include "state/location.h"

namespace KAVPN2 {
// Describes square loc of the current area and returns the square actually
// described (another after a "%goto").
TLOKWSP OPISD(const TLOKWSP& loc);
// Stores the colours of the name, the exits text and the description.
void SETKOLOR(Byte name, Byte exits, Byte text);
}  // namespace KAVPN2

namespace MAIN {
// Describes the player's square: the block, the campfire, the creatures
// present, the ground items, sneezes and coughs.
void LOKACJA();
}  // namespace MAIN

namespace world {
// At most this many "%goto" steps in one description; a longer chain is a
// loop in the area file and is stopped with a message.
inline constexpr int kMaxGoto = 64;
// Descriptions started from within a description (a script of a square
// that moves the player) nest at most this deep.
inline constexpr int kMaxNesting = 16;
}  // namespace world
