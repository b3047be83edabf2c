// Experience, levels and training.
#pragma once

#include "codec/types.h"

namespace TARVIK {
LongInt EXPDOLEV(LongInt lev);  // the experience threshold of a level
bool JESTMISTRZ();              // a guild master of the player's profession stands here
}  // namespace TARVIK

namespace MAIN {
void LEVTEST();  // level gain when the experience reaches the next threshold
void GAINEXP(LongInt n);
void TREN();  // one training session
}  // namespace MAIN

namespace PROFF2 {
void TRENING();  // one practice of the skill named in element 10 of the word table
}  // namespace PROFF2
