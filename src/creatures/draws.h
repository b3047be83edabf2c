// The random draws of the fight, of a creature's death and of the combat
// actions and spells. In the game they are COMMON::RAND, COMMON::RAND2R and
// the run-time Random; a test may put its own numbers in their place to walk
// a fight through a chosen course.
#pragma once

#include <functional>

#include "codec/types.h"
#include "text/random.h"

namespace fight {

enum class Draw { RAND, RAND2R, RANDOM };

// Set by tests only: the draw of kind k out of 0..n-1.
inline std::function<LongWord(Draw k, LongWord n)> draw;

inline Word rand(Word n) { return draw ? static_cast<Word>(draw(Draw::RAND, n)) : COMMON::RAND(n); }
inline Word rand2r(Word n) { return draw ? static_cast<Word>(draw(Draw::RAND2R, n)) : COMMON::RAND2R(n); }
inline LongWord random(LongWord n) { return draw ? draw(Draw::RANDOM, n) : Random(n); }

}  // namespace fight
