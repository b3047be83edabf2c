#include "text/random.h"

#include <array>
#include <cmath>
#include <random>

#include "platform/clock.h"
#include "platform/terminal.h"
#include "state/reset.h"
#include "text/strings.h"

namespace {

std::mt19937& generator() {
  static std::mt19937 g;
  return g;
}
LongWord g_used_seed = 0;
bool g_seeded = false;
// The next draw starts the generator from RandSeed, as in a new process.
const state::OnReset forget_seeding{[] {
  g_used_seed = 0;
  g_seeded = false;
}};

LongInt hundredths_since_midnight() {
  auto t = platform::clock::now();
  return ((t.hour * 3600 + t.minute * 60 + t.second) * 100) + t.hundredths;
}

// A restart seeds the generator anew and its first draw computes a whole
// block of state, which costs as much as hundreds of draws; the scrambler
// restarts it from the same two seeds on every call. The state after the
// first draw is kept for the last few seeds, so that restarting from one of
// them is a copy, with the same draws to follow.
struct Restart {
  LongWord seed = 0;
  // Must be kept beside the state, since after_first has already moved past this draw.
  LongWord first = 0;
  std::mt19937 after_first;
};
constexpr std::size_t kRestarts = 4;
std::array<Restart, kRestarts> g_restarts;
// The number of filled entries, and the entry to overwrite next; with all four filled, the oldest
// stored one is replaced.
std::size_t g_restarts_held = 0, g_restart_next = 0;

LongWord restart(LongWord seed) {
  for (std::size_t i = 0; i < g_restarts_held; ++i) {
    if (g_restarts[i].seed != seed) continue;
    generator() = g_restarts[i].after_first;
    return g_restarts[i].first;
  }
  generator().seed(seed);
  const LongWord first = static_cast<LongWord>(generator()());
  Restart& r = g_restarts[g_restart_next];
  r.seed = seed;
  r.first = first;
  r.after_first = generator();
  g_restart_next = (g_restart_next + 1) % kRestarts;
  if (g_restarts_held < kRestarts) ++g_restarts_held;
  return first;
}

}  // namespace

// Assigning RandSeed has no effect until the next draw, and assigning the value already in use
// does not restart anything.
LongWord RandomDraw() {
  if (!g_seeded || RandSeed != g_used_seed) {
    g_used_seed = RandSeed;
    g_seeded = true;
    return restart(RandSeed);
  }
  return static_cast<LongWord>(generator()());
}

namespace {
LongWord scaled(LongWord draw, LongWord n) {
  if (n == 0) return 0;
  return static_cast<LongWord>((static_cast<std::uint64_t>(draw) * n) >> 32);
}

// The seed of COMMON::RAND: the old one, the clock reading and the last draw.
LongWord mixed(LongWord seed, const platform::clock::TimeOfDay& t, LongInt last) {
  return static_cast<LongWord>(seed + 3u * static_cast<LongWord>(t.hundredths) + static_cast<LongWord>(t.hour) +
                               static_cast<LongWord>(t.minute) + static_cast<LongWord>(t.second) +
                               static_cast<LongWord>(last));
}
}  // namespace

LongWord Random(LongWord n) { return scaled(RandomDraw(), n); }

void Randomize() { RandSeed = platform::clock::seconds_now(); }

void SetRandSeed(LongWord seed) {
  RandSeed = seed;
  g_seeded = false;
}

LongWord OwnGenerator::draw() {
  // Restarts as the process-wide generator does: whenever the seed changed.
  if (!seeded_ || seed_ != used_) {
    used_ = seed_;
    seeded_ = true;
    g_.seed(seed_);
  }
  return static_cast<LongWord>(g_());
}

LongWord OwnGenerator::random(LongWord n) { return scaled(draw(), n); }

Word OwnGenerator::rand(Word n, LongInt& last) {
  seed_ = mixed(seed_, platform::clock::now(), last);
  const Word r = static_cast<Word>(random(n));
  last = static_cast<LongInt>(random(n));
  return r;
}

namespace COMMON {

namespace {
Word rand_after_clock(Word n, const platform::clock::TimeOfDay& t) {
  RandSeed = mixed(RandSeed, t, LASTRAND);
  Word r = static_cast<Word>(Random(n));
  LASTRAND = static_cast<LongInt>(Random(n));
  return r;
}
}  // namespace

Word RAND(Word n) { return rand_after_clock(n, platform::clock::now()); }

Word RAND2R(Word n) {
  Randomize();
  // The time is read before the delay, so the wait of 9 to 17 does not enter this call's seed.
  auto t = platform::clock::now();
  platform::clock::delay(Random(9) + 9);
  return rand_after_clock(n, t);
}

LongInt SGN(LongInt n) { return n < 0 ? -1 : (n > 0 ? 1 : 0); }

bool ZAWSIE(LongInt x, LongInt a, LongInt b) { return a <= x && x <= b; }

// The sum is formed in 64 bits and then held to -125..125: 120 + 10 gives 125.
void MODSHORTINT(ShortInt& v, LongInt d) {
  std::int64_t s = static_cast<std::int64_t>(v) + d;
  if (s > 125) s = 125;
  if (s < -125) s = -125;
  v = static_cast<ShortInt>(s);
}

Word ILE_DOX(Word x) { return static_cast<Word>(x - platform::term::wherex()); }

Extended POWER(Extended x, Extended y) { return std::exp(y * std::log(std::fabs(x))); }

// The chance in percent follows an arctangent curve: a equal to b gives 35, (a - b) / c = 1 gives
// 60, a ratio of -2 gives 0, and very large ratios approach 85.
bool LOSTAN(Extended a, Extended b, Extended c) {
  platform::clock::delay(9);
  Randomize();
  Extended t = std::nearbyint(35.0L + 32.0L * std::atan((a - b) / c));
  return static_cast<Extended>(RAND2R(100)) < t;
}

// Shows one of four signs per call, and on the fifth call none, then starts over. The cursor is
// put back so that the next output overwrites the sign.
void WIATRAK() {
  if (!WIATRAKENABLED) return;
  platform::clock::delay(1);
  int x = platform::term::wherex(), y = platform::term::wherey();
  LICZW = static_cast<Word>(LICZW + 1);
  static const char* const kSigns[] = {"", "/", "-", "\\", "|", ""};
  if (LICZW <= 5) platform::term::write(kSigns[LICZW]);
  platform::term::gotoxy(x, y);
  if (LICZW >= 5) LICZW = 0;
}

void LICZRESET() { SHOWCZAS_CZAS = hundredths_since_midnight(); }

void SHOWCZAS(const std::string& label) {
  LongInt now = hundredths_since_midnight();
  platform::term::write(label + " " + SES(now - SHOWCZAS_CZAS));
  platform::term::newline();
  // Each report therefore measures from the previous one, or from LICZRESET.
  SHOWCZAS_CZAS = now;
}

void CZAS() {
  auto t = platform::clock::now();
  H = static_cast<Word>(t.hour);
  M = static_cast<Word>(t.minute);
  S = static_cast<Word>(t.second);
  HUND = static_cast<Word>(t.hundredths);
  platform::term::write("It is now " + LEADINGZERO(H) + ":" + LEADINGZERO(M) + ":" + LEADINGZERO(S) +
                        "." + LEADINGZERO(HUND));
  platform::term::newline();
}

}  // namespace COMMON

namespace TARVIK {

// Sums n rolls of 1..s: KOSTKA(2, 6) gives 2..12, and n = 0 gives 0.
Word KOSTKA(Word n, Word s) {
  Word sum = 0;
  for (Word i = 0; i < n; ++i) sum = static_cast<Word>(sum + COMMON::RAND(s) + 1);
  return sum;
}

LongInt MIN(LongInt a, LongInt b) { return a < b ? a : b; }
LongInt MAX(LongInt a, LongInt b) { return a > b ? a : b; }

void WSTAWWTLOKWSP(LongInt x, LongInt y, LongInt z, TLOKWSP& l) {
  l.X = static_cast<Word>(x);
  l.Y = static_cast<Word>(y);
  l.Z = static_cast<Word>(z);
}

}  // namespace TARVIK
