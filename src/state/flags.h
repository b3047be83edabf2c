// The game flags: 3000 entries numbered 1..3000, saved with the game.
// Flag 6 holds a byte (the square's light level); the others are truth values.
#pragma once

#include "codec/types.h"

using TBOOLE = Arr<Byte, 1, 3000>;
inline TBOOLE BOOLE;

// Flags with fixed roles that several modules read.
namespace FLAG {
inline constexpr int SWIATLO = 6;       // light level of the square: 1 dark, 2 dim, 3 light
inline constexpr int SPI = 22;          // asleep
inline constexpr int TEKST = 29;        // text output on
inline constexpr int BEZKOLOROW = 30;   // option: colours off
inline constexpr int KLAWISZ = 35;      // option: wait for a key after every line in a fight
inline constexpr int DALEJ = 36;        // the current command may continue
inline constexpr int WALKA = 44;        // a fight is running
inline constexpr int KONIECGRY = 559;   // game finished
inline constexpr int WYJSCIE = 571;     // leave the main loop
}  // namespace FLAG
