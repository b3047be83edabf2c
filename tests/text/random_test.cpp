/*
 * Checks the random number source and the small helpers near it: the shared generator, the draws,
 * dice and percent rolls built on it, range clamps, clock readings and the spinner. RandSeed and
 * LASTRAND are global and carry over from one draw to the next, so a test that expects exact
 * numbers sets them first. Tests that depend on time switch to a virtual clock, which moves on by
 * the delays asked for, so elapsed times come out exact. Where the values depend on chance, only
 * bounds and reached extremes are checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/terminal.h"
#include "support/text_state.h"
#include "text/random.h"
#include "text/strings.h"

namespace {

TEST(TextRandom, GeneratorIsMt19937RestartedWhenTheSeedChanges) {
  testsupport::TextState state;
  RandSeed = 5489;
  // A draw compares RandSeed with the seed it last started from and restarts only on a difference,
  // so assigning the same value again does not rewind the sequence.
  EXPECT_EQ(RandomDraw(), 3499211612u);
  EXPECT_EQ(RandomDraw(), 581869302u);  // the same seed: the sequence goes on
  RandSeed = 5489;                      // unchanged: no restart
  EXPECT_EQ(RandomDraw(), 3890346734u);
  RandSeed = 1;
  RandomDraw();
  RandSeed = 5489;  // changed since the last draw: restart
  // A draw is scaled by multiply and shift, not by remainder: 3499211612 * 100 / 2^32 is 81.47,
  // cut to 81. A remainder would give 12.
  EXPECT_EQ(Random(100), 81u);  // 3499211612 * 100 >> 32
  RandSeed = 5489 + 1;
  RandSeed = 5489;  // back to the value of the last draw before drawing: the sequence goes on
  EXPECT_EQ(Random(100), static_cast<LongWord>((581869302ull * 100) >> 32));
  EXPECT_EQ(Random(0), 0u);
  EXPECT_EQ(Random(1), 0u);
}

TEST(TextRandom, RandomizeTakesTheTimeOfDayInSeconds) {
  testsupport::TextState state;
  platform::clock::set_virtual(true, {7, 5, 3, 4});
  Randomize();
  // 7:05:03 gives 25503; the hundredths (4) do not count.
  EXPECT_EQ(RandSeed, 7u * 3600 + 5 * 60 + 3);
}

TEST(TextRandom, RandStaysInRange) {
  testsupport::TextState state;
  platform::clock::set_virtual(true, {10, 0, 0, 0});
  EXPECT_EQ(COMMON::RAND(0), 0);
  EXPECT_EQ(COMMON::RAND(1), 0);
  for (Word n : {Word(2), Word(6), Word(100), Word(65535)}) {
    // Both start at the wrong end, so the first draw moves them.
    Word lo = n, hi = 0;
    for (int i = 0; i < 3000; ++i) {
      Word r = COMMON::RAND(n);
      ASSERT_LT(r, n);
      lo = std::min(lo, r);
      hi = std::max(hi, r);
      platform::clock::delay(10);  // the draws follow the clock
    }
    // At 100 each value comes up about 30 times in 3000 draws, so both ends are reached; 65535
    // values are too many for that.
    if (n <= 100) {
      EXPECT_EQ(lo, 0) << n;
      EXPECT_EQ(hi, n - 1) << n;
    }
  }
}

// RAND mixes the clock and the previous draw into the seed.
TEST(TextRandom, RandFollowsTheClockAndTheLastDraw) {
  testsupport::TextState state;
  platform::clock::set_virtual(true, {1, 2, 3, 4});
  RandSeed = 100;
  COMMON::LASTRAND = 7;
  Word r = COMMON::RAND(1000);
  // The seed becomes 100 + 12 + 1 + 2 + 3 + 7 = 125, with seconds times hundredths as the 12.
  EXPECT_EQ(RandSeed, 100u + 3 * 4 + 1 + 2 + 3 + 7);
  std::mt19937 ref(RandSeed);  // the generator restarted from the new seed
  EXPECT_EQ(r, static_cast<Word>((static_cast<std::uint64_t>(ref()) * 1000) >> 32));
  // One RAND call takes two draws: the first is the result, the second, scaled to the same range,
  // is kept for the next seed. The reference must therefore be read in this order.
  EXPECT_EQ(COMMON::LASTRAND, static_cast<LongInt>((static_cast<std::uint64_t>(ref()) * 1000) >> 32));
}

// A generator of a routine's own draws, from its seed, what the game's
// generator drew after the routine fixed that seed, and leaves the game's
// generator, seed and last draw alone.
TEST(TextRandom, OwnGeneratorDrawsWhatTheFixedSeedGave) {
  testsupport::TextState state;
  platform::clock::set_virtual(true, {1, 2, 3, 4});
  for (LongWord seed : {0u, 1u, 5489u, 0x62746665u, 65535u}) {
    SetRandSeed(seed);
    std::vector<LongWord> fixed;
    // The ranges 0 and 1 stand between larger ones so that a generator using up a different number
    // of draws for them would shift the last value.
    for (LongWord n : {128u, 128u, 0u, 1u, 1000000u}) fixed.push_back(Random(n));
    LongInt last = 7;
    COMMON::LASTRAND = 7;
    const Word r1 = COMMON::RAND(3), r2 = COMMON::RAND(50);
    const LongInt last_fixed = COMMON::LASTRAND;

    SetRandSeed(99);
    COMMON::LASTRAND = 5;
    const LongWord game_next = Random(1000000);
    // The seed is already 99 here, so SetRandSeed has to restart the sequence even for an equal
    // value; otherwise the last check would meet the second draw instead of game_next.
    SetRandSeed(99);
    OwnGenerator g(seed);
    std::vector<LongWord> own;
    for (LongWord n : {128u, 128u, 0u, 1u, 1000000u}) own.push_back(g.random(n));
    EXPECT_EQ(own, fixed) << seed;
    OwnGenerator h(seed);
    EXPECT_EQ(h.rand(3, last), r1) << seed;
    EXPECT_EQ(h.rand(50, last), r2) << seed;
    EXPECT_EQ(last, last_fixed) << seed;
    EXPECT_EQ(COMMON::LASTRAND, 5);
    EXPECT_EQ(RandSeed, 99u);
    EXPECT_EQ(Random(1000000), game_next) << seed;
  }
}

TEST(TextRandom, Rand2rWaitsAShortRandomTime) {
  testsupport::TextState state;
  platform::clock::set_virtual(true, {9, 0, 0, 0});
  for (int i = 0; i < 50; ++i) {
    std::uint64_t before = platform::clock::monotonic_ms();
    Word r = COMMON::RAND2R(10);
    std::uint64_t waited = platform::clock::monotonic_ms() - before;
    EXPECT_LT(r, 10);
    EXPECT_GE(waited, 9u);
    EXPECT_LE(waited, 17u);
  }
}

TEST(TextRandom, PercentRoll) {
  testsupport::TextState state;
  platform::clock::set_virtual(true, {8, 0, 0, 0});
  int hits = 0;
  for (int i = 0; i < 200; ++i) {
    // The parentheses keep the name from being expanded as the TEST macro of GoogleTest, which
    // needs an opening parenthesis right after it.
    EXPECT_FALSE((KAVPN2::TEST)(0));
    EXPECT_FALSE((KAVPN2::TEST)(-5));  // a negative chance counts as 0
    EXPECT_TRUE((KAVPN2::TEST)(100));
    hits += (KAVPN2::TEST)(50) ? 1 : 0;
  }
  EXPECT_GT(hits, 0);
  EXPECT_LT(hits, 200);
}

TEST(TextRandom, Dice) {
  testsupport::TextState state;
  platform::clock::set_virtual(true, {11, 0, 0, 0});
  Word lo = 100, hi = 0;
  for (int i = 0; i < 5000; ++i) {
    Word k = TARVIK::KOSTKA(3, 6);
    ASSERT_GE(k, 3);
    ASSERT_LE(k, 18);
    lo = std::min(lo, k);
    hi = std::max(hi, k);
    platform::clock::delay(10);
  }
  // Three sixes come up once in 216 rolls, about 23 times in 5000, and so do three ones.
  EXPECT_EQ(lo, 3);
  EXPECT_EQ(hi, 18);
  EXPECT_EQ(TARVIK::KOSTKA(0, 6), 0);
  EXPECT_EQ(TARVIK::KOSTKA(4, 1), 4);
  EXPECT_EQ(TARVIK::KOSTKA(2, 0), 2);  // RAND(0) is 0
}

TEST(TextRandom, ClampsAndRanges) {
  struct Case {
    ShortInt v;
    LongInt d;
    ShortInt out;
  } cases[] = {
      {120, 20, 125}, {-100, -100, -125}, {0, 300, 125}, {0, -300, -125}, {10, 5, 15},
      {127, 0, 125},  {-128, 0, -125},    {0, 2147483647, 125},           {0, INT32_MIN, -125},
  };
  for (const Case& c : cases) {
    ShortInt v = c.v;
    COMMON::MODSHORTINT(v, c.d);
    EXPECT_EQ(v, c.out) << int(c.v) << " + " << c.d;
  }
  EXPECT_TRUE(COMMON::ZAWSIE(1, 1, 5));
  EXPECT_TRUE(COMMON::ZAWSIE(5, 1, 5));
  EXPECT_FALSE(COMMON::ZAWSIE(0, 1, 5));
  EXPECT_FALSE(COMMON::ZAWSIE(6, 1, 5));
  EXPECT_EQ(COMMON::SGN(-7), -1);
  EXPECT_EQ(COMMON::SGN(0), 0);
  EXPECT_EQ(COMMON::SGN(3), 1);
  EXPECT_EQ(TARVIK::MIN(-1, 2), -1);
  EXPECT_EQ(TARVIK::MAX(-1, 2), 2);
  TLOKWSP l;
  TARVIK::WSTAWWTLOKWSP(65537, -1, 3, l);
  // Coordinates keep their low 16 bits: 65537 becomes 1 and -1 becomes 65535.
  EXPECT_EQ(l.X, 1);
  EXPECT_EQ(l.Y, 65535);
  EXPECT_EQ(l.Z, 3);
}

TEST(TextRandom, ClockReadings) {
  testsupport::TextState state;
  platform::clock::set_virtual(true, {7, 5, 3, 4});
  COMMON::CZAS();
  COMMON::LICZRESET();
  platform::clock::delay(1230);
  COMMON::SHOWCZAS("etap");
  EXPECT_EQ(state.take(), "It is now 07:05:03.04\netap 123\n");
  // The result is in hundredths of a second: 03.04 plus 1.23 is 04.27.
  EXPECT_EQ(KAVPN2::GETSEC(), ((7 * 3600 + 5 * 60 + 4) * 100) + 27);
}

TEST(TextRandom, SpinnerTurnsInPlace) {
  testsupport::TextState state(true);
  platform::clock::set_virtual(true);
  COMMON::WIATRAKENABLED = true;
  COMMON::LICZW = 0;
  for (int i = 0; i < 6; ++i) {
    COMMON::WIATRAK();
    EXPECT_EQ(platform::term::wherex(), 1);
  }
  COMMON::WIATRAKENABLED = false;
  COMMON::WIATRAK();  // drawn only while enabled
  EXPECT_EQ(COMMON::LICZW, 1);
  std::string out = state.take();
  std::string signs;
  // Picks out the four signs, leaving aside whatever else the spinner sends to the terminal. Six
  // enabled calls give five of them.
  for (char c : out)
    if (c == '/' || c == '-' || c == '\\' || c == '|') signs += c;
  EXPECT_EQ(signs, "/-\\|/");
}

}  // namespace
