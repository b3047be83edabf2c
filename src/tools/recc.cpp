// recc [-q] [-k KIND] SOURCE TARGET
// recc -l
// Compiles the readable text form of a record file (see tools/recc.h) into
// the record file itself, through the engine's record codecs. The record
// kind is named by -k, or else by the target's file name without directories,
// extension and trailing digits (dat/prof3.dat is of the kind "prof"). -l
// lists the kinds. Exit status 0 on success, 1 on a fault in the source (each
// reported as "source:line: message" on standard error; the target is then
// left as it was), 2 on wrong usage.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/files.h"
#include "tools/recc.h"
#include "tools/recc_kinds.h"

namespace {

int usage() {
  std::fprintf(stderr, "usage: recc [-q] [-k KIND] SOURCE TARGET\n       recc -l\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  bool quiet = false;
  std::string kind_name;
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "-q") == 0) {
      quiet = true;
    } else if (std::strcmp(argv[i], "-l") == 0) {
      for (const recc::Kind& k : recc::kinds())
        std::printf("%-10s %5zu bytes  %s\n", k.name.c_str(), k.record_size, k.about.c_str());
      return 0;
    } else if (std::strcmp(argv[i], "-k") == 0) {
      if (++i == argc) return usage();
      kind_name = argv[i];
    } else {
      args.emplace_back(argv[i]);
    }
  }
  if (args.size() != 2) return usage();
  const std::string& source = args[0];
  const std::string& target = args[1];
  if (kind_name.empty()) kind_name = recc::kind_of_target(target);

  auto bytes = platform::files::read_all(source);
  if (!bytes) {
    std::fprintf(stderr, "%s: cannot read: %s\n", source.c_str(), std::strerror(errno));
    return 1;
  }
  std::vector<std::string> errors;
  std::vector<Byte> image = recc::compile_source(
      source, std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()),
      kind_name, target, errors);
  for (const std::string& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
  if (!errors.empty()) return 1;

  std::string why;
  if (!platform::files::write_atomic(target, image, &why)) {
    std::fprintf(stderr, "%s: %s\n", target.c_str(), why.c_str());
    return 1;
  }
  if (!quiet) {
    const std::size_t size = recc::find_kind(kind_name)->record_size;
    std::printf("%s: %zu records of %zu bytes\n", target.c_str(), image.size() / size, size);
  }
  return 0;
}
