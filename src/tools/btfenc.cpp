// btfenc [-q] [-u] SOURCE TARGET
// Encodes a plain text file into a binary text file of the game. With -u the
// source is UTF-8 and is converted to Windows-1250 first. Exit status 0 on
// success; otherwise the source file and line of the fault on standard error.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/terminal.h"
#include "text/btf.h"
#include "text/random.h"
#include "text/utf8.h"

namespace {

int usage() {
  std::fprintf(stderr, "usage: btfenc [-q] [-u] SOURCE TARGET\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  bool quiet = false, utf8 = false;
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "-q") == 0) quiet = true;
    else if (std::strcmp(argv[i], "-u") == 0) utf8 = true;
    else args.emplace_back(argv[i]);
  }
  if (args.size() != 2) return usage();
  const std::string& source = args[0];
  const std::string& target = args[1];
  // The fill bytes come from a generator of the encoder's own with a fixed
  // seed, so that builds repeat themselves.
  OwnGenerator fill(0x62746665u);
  auto bytes = platform::files::read_all(source);
  if (!bytes) {
    std::fprintf(stderr, "%s: cannot read: %s\n", source.c_str(), std::strerror(errno));
    return 1;
  }
  std::vector<std::string> lines = COMMON::TEXT_LINES(*bytes);
  if (utf8) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
      std::string w;
      std::size_t col = 0;
      if (!textconv::utf8_to_w1250(lines[i], w, &col)) {
        std::fprintf(stderr, "%s:%zu:%zu: not ASCII or a Polish letter in UTF-8\n", source.c_str(),
                     i + 1, col);
        return 1;
      }
      lines[i] = w;
    }
  }
  std::vector<Byte> out;
  std::string error;
  if (!COMMON::ENCODE_LINES(lines, out, source, &error, &fill)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  if (!platform::files::write_atomic(target, out, &error)) {
    std::fprintf(stderr, "%s: %s\n", target.c_str(), error.c_str());
    return 1;
  }
  if (!quiet) std::printf("Kodowanie: %s...gotowe.\n", target.c_str());
  return 0;
}
