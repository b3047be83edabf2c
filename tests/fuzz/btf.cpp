// The binary text file reader: the input is a whole file as it lies on disk.
// Its lines are read with the reader's own calls (open, then read while the
// end test is false) and, separately, in one go as the game reads its
// content during play; both readings must agree (a file the walk refuses is
// reported by the other and read as no lines, never ending the program),
// and no line may hold the bytes that separate and end lines.
#include <string>
#include <vector>

#include "support/harness.h"
#include "text/btf.h"

namespace {

std::vector<std::string> read_line_by_line(const char* name) {
  BTFFILE f(name);
  Byte slot = 0;
  std::vector<std::string> lines;
  COMMON::RESETBTF(f, slot, 1);
  while (!COMMON::EOFBTF(f, slot)) {
    std::string line;
    COMMON::READBTF(f, line, slot);
    lines.push_back(line);
  }
  COMMON::CLOSEBTF(f, slot);
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::setup(fuzz::World::kEmpty);
  COMMON::INITPLIKBTF();
  fuzz::put_file("dat/f.dat", std::string_view(reinterpret_cast<const char*>(data), size));

  std::vector<std::string> lines, whole;
  const int by_line = fuzz::run([&] { lines = read_line_by_line("dat/f.dat"); });
  const int at_once = fuzz::run([&] { whole = btf::read_all_lines("dat/f.dat"); });
  FUZZ_CHECK(at_once == -1);
  FUZZ_CHECK(by_line == -1 || by_line == 1);
  FUZZ_CHECK(btf::sound("dat/f.dat") == (by_line == -1));
  if (by_line == 1) FUZZ_CHECK(whole.empty());
  if (by_line == -1) {
    FUZZ_CHECK(lines == whole);
    // A record holds at most 249 lines (a separator before each).
    FUZZ_CHECK(lines.size() <= size / 251 * 249 + 1);
    for (const std::string& l : lines) {
      FUZZ_CHECK(l.find('\x01') == std::string::npos);
      FUZZ_CHECK(l.find('\xFE') == std::string::npos);
      FUZZ_CHECK(l.size() <= 249);
    }
  }
  fuzz::clear_output();
  return 0;
}
