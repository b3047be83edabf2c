// What the fuzzing harnesses share. A harness is one file of tests/fuzz/
// defining LLVMFuzzerTestOneInput for one reader of outside input; its
// corpus is the directory tests/fuzz/corpus/<harness>/. A harness
//
//   - calls fuzz::setup() once (a scratch working directory, empty or with
//     a copy of the demo world, terminal output captured, virtual time);
//   - puts the input where the reader looks for it (fuzz::put_file) or hands
//     it over directly, and runs the reader inside fuzz::run();
//   - checks what must hold whatever the input with FUZZ_CHECK.
//
// A program end the game chooses itself (a damaged data file reported,
// platform::Quit) and a record a decoder refuses (codec::DamagedData) are
// answers to bad input, not findings. Anything else that escapes, an
// IndexError above all, is a crash.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

enum class World {
  kEmpty,  // an empty working directory
  kDemo,   // the compiled demo world's data directories, copied
};

// Once per process; later calls do nothing. The demo world is taken from the
// build's game directory, or from $MURGWAL_FUZZ_WORLD when that is set.
void setup(World world);

// The scratch working directory (absolute).
const std::string& dir();

// Writes a file relative to the working directory (directories are made)
// through the game's own file writer, so the game never sees it stale.
void put_file(const std::string& name, std::string_view bytes);
void put_file(const std::string& name, const std::vector<std::uint8_t>& bytes);
// Writes the lines of `text` (split at line ends) as the binary text file
// name, the way the encoder makes one: a line loses the bytes 1 and 254,
// which no line of such a file can hold, and is cut to 248 bytes.
void put_text_file(const std::string& name, std::string_view text);
// Puts the demo world's copy of a file back.
void restore_file(const std::string& name);

// Everything the game printed since the last clear (the plain transcript).
// With MURGWAL_FUZZ_SHOW set, clearing writes it to standard error first.
std::string& output();
void clear_output();
// No control byte but the line end reached the screen.
bool output_is_harmless();

// Runs f. Returns the exit code when the game ended the program itself, -1
// when f returned, -2 when a decoder refused a damaged record.
template <class F>
int run(F&& f);

[[noreturn]] void fail(const char* file, int line, const char* what);

// Splits fuzz input at the first zero byte: the part before it and after it.
std::pair<std::string_view, std::string_view> split_at_zero(const std::uint8_t* data, std::size_t size);

}  // namespace fuzz

#define FUZZ_CHECK(cond) \
  do {                   \
    if (!(cond)) ::fuzz::fail(__FILE__, __LINE__, #cond); \
  } while (0)

#include "codec/le.h"
#include "platform/process.h"

template <class F>
int fuzz::run(F&& f) {
  try {
    f();
  } catch (const platform::Quit& q) {
    return q.code;
  } catch (const codec::DamagedData&) {
    return -2;
  }
  return -1;
}
