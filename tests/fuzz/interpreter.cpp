// The command interpreter, fed whole typed lines. Each input is one game
// from its start: the first byte picks the code page and the character made
// at the start menu, the rest is what the player types at the prompt, keys
// and all (Enter ends a line). A game ends at the end of its input, or
// earlier when a typed command ends it, or once a thousand rounds' worth of
// clock units have passed: one line may take its whole allowance of a
// thousand rounds, and the fuzzer looks for a line that runs away, not for
// many lines that each take their allowance.
#include <stdlib.h>

#include "commands/interpreter.h"
#include "support/game.h"
#include "support/harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Cheat mode is open to the fuzzer too (seeds type this code).
  ::setenv("MURGWAL_CHEAT_CODE", "k$42zz", 0);
  fuzz::setup(fuzz::World::kDemo);
  if (size == 0) return 0;
  const fuzz::Start start = fuzz::start_for(data[0]);
  const std::string typed(reinterpret_cast<const char*>(data + 1), size - 1);
  const int code = fuzz::play(start, typed, 4 * MAIN::kMaxRepeat);
  // Typed input never makes the game give up on its data.
  FUZZ_CHECK(code == 0 || code == -1);
  FUZZ_CHECK(fuzz::output_is_harmless());
  fuzz::clear_output();
  return 0;
}
