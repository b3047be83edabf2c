// Experience, levels and training.
#pragma once

#include "codec/types.h"
#include "state/player.h"

namespace TARVIK {
// The experience a character of level lev must exceed to reach level lev+1,
// and the floor a character of level lev+1 never falls below. 0 for lev -1
// and below; held at the largest 32-bit amount where it would pass it.
LongInt EXPDOLEV(LongInt lev);
bool JESTMISTRZ();  // a guild master of the player's profession stands here
}  // namespace TARVIK

namespace MAIN {
// Experience below the floor of the level held is raised to it; every
// threshold passed gains a level and runs event script 1. The level stops
// at 255, the most its field holds.
void LEVTEST();
void GAINEXP(LongInt n);  // prints the gain or loss, adds it, runs the level test
void TREN();              // one training session, of the word in element 2
}  // namespace MAIN

namespace PROFF2 {
void ZDOBLEV(TGRACZ& GT);  // one level gained, with its messages and gains
void TRENING();            // one practice of the skill named in element 10 of the word table
}  // namespace PROFF2

namespace levels {
inline constexpr Byte MAX_LEVEL = 255;
}  // namespace levels
