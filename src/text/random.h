// The run-time random generator and the number helpers built on it.
//
// One process-wide MT19937 generator with a 32-bit seed RandSeed: the
// generator restarts from the seed whenever RandSeed has changed since its
// last draw. Random(n) is the upper 32 bits of draw * n, so 0..n-1.
#pragma once

#include <random>
#include <string>

#include "codec/types.h"
#include "state/location.h"
#include "state/random_state.h"

LongWord Random(LongWord n);  // 0..n-1; 0 for n = 0
LongWord RandomDraw();        // the next raw 32-bit output
void Randomize();             // RandSeed := the time of day in whole seconds
// RandSeed := seed, and the next draw restarts the generator from it even when
// RandSeed held that value already: a routine that fixes the seed leaves the
// generator in the same state every time.
void SetRandSeed(LongWord seed);

// A generator of its own, for a routine that fixes a seed for a sequence of
// its own (a reward drawn from an item's weight, the fill bytes of the
// encoder): it draws what the process-wide generator would draw after
// SetRandSeed(seed), and the game's draws go on from the game's own state.
class OwnGenerator {
 public:
  explicit OwnGenerator(LongWord seed) : seed_(seed) {}
  LongWord draw();              // the next raw 32-bit output
  LongWord random(LongWord n);  // as Random(n): 0..n-1; 0 for n = 0
  // As COMMON::RAND(n) on this generator: the seed takes in the clock and
  // `last`, the result is the first draw, `last` becomes the second.
  Word rand(Word n, LongInt& last);

 private:
  LongWord seed_;
  LongWord used_ = 0;
  bool seeded_ = false;
  std::mt19937 g_;
};

namespace COMMON {

Word RAND(Word n);
Word RAND2R(Word n);
LongInt SGN(LongInt n);
bool ZAWSIE(LongInt x, LongInt a, LongInt b);
void MODSHORTINT(ShortInt& v, LongInt d);
Word ILE_DOX(Word x);
Extended POWER(Extended x, Extended y);
bool LOSTAN(Extended a, Extended b, Extended c);
void WIATRAK();
void LICZRESET();
void SHOWCZAS(const std::string& label);
void CZAS();

}  // namespace COMMON

namespace TARVIK {

Word KOSTKA(Word n, Word s);
LongInt MIN(LongInt a, LongInt b);
LongInt MAX(LongInt a, LongInt b);
void WSTAWWTLOKWSP(LongInt x, LongInt y, LongInt z, TLOKWSP& l);

}  // namespace TARVIK
