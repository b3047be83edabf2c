// txtconv [-z] SOURCE TARGET
// Converts a UTF-8 plain text file into the Windows-1250 plain text file the
// game reads, each line ended by LF. With -z the target is a redirect stub of
// a dialogue: "#" lines and empty lines are dropped, every other line is
// scrambled with the field scrambler, and the whole must stay under the size
// from which the game reads a dialogue file itself. Exit status 0 on success;
// otherwise the source file, line and column of the fault on standard error,
// and the target is left as it was.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/files.h"
#include "scripts/dialogue.h"
#include "text/btf.h"
#include "text/scrambler.h"
#include "text/utf8.h"

int main(int argc, char** argv) {
  bool stub = argc == 4 && std::strcmp(argv[1], "-z") == 0;
  if (argc != 3 && !stub) {
    std::fprintf(stderr, "usage: txtconv [-z] SOURCE TARGET\n");
    return 2;
  }
  const std::string source = argv[argc - 2], target = argv[argc - 1];
  auto bytes = platform::files::read_all(source);
  if (!bytes) {
    std::fprintf(stderr, "%s: cannot read: %s\n", source.c_str(), std::strerror(errno));
    return 1;
  }
  std::vector<std::string> lines = COMMON::TEXT_LINES(*bytes);
  if (!lines.empty() && lines.front().compare(0, 3, "\xEF\xBB\xBF") == 0) lines.front().erase(0, 3);
  std::vector<Byte> out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (stub && (lines[i].empty() || lines[i][0] == '#')) continue;
    std::string w;
    std::size_t col = 0;
    if (!textconv::utf8_to_w1250(lines[i], w, &col)) {
      std::fprintf(stderr, "%s:%zu:%zu: not ASCII or a Polish letter in UTF-8\n", source.c_str(), i + 1,
                   col);
      return 1;
    }
    if (stub) w = COMMON::ZAKOD(true, w);
    out.insert(out.end(), w.begin(), w.end());
    out.push_back('\n');
  }
  if (stub && out.size() >= dialogue::kStubBelow) {
    std::fprintf(stderr, "%s:1: a redirect stub of %zu bytes; under %zu it stays a stub\n", source.c_str(),
                 out.size(), dialogue::kStubBelow);
    return 1;
  }
  std::string why;
  if (!platform::files::write_atomic(target, out, &why)) {
    std::fprintf(stderr, "%s: %s\n", target.c_str(), why.c_str());
    return 1;
  }
  return 0;
}
