/*
 * Loads the cheat code on the first call to code() and keeps it in g_code, so a later change to
 * the variable or the file shows only after reset_for_tests().
 */
#include "commands/cheat.h"

#include <cstdlib>
#include <optional>

#include "platform/files.h"
#include "text/btf.h"

namespace cheat {
namespace {

std::optional<std::string> g_code;

std::string load() {
  // A variable that is set but empty still counts: the code is then empty and cheat.cfg is not
  // read.
  if (const char* env = std::getenv("MURGWAL_CHEAT_CODE")) return env;
  auto bytes = platform::files::read_all(platform::files::config_dir() + "/cheat.cfg");
  if (!bytes) return std::string();
  auto lines = COMMON::TEXT_LINES(*bytes);
  return lines.empty() ? std::string() : lines.front();
}

}  // namespace

const std::string& code() {
  if (!g_code) g_code = load();
  return *g_code;
}

bool opens(const std::string& line) { return !line.empty() && !code().empty() && line == code(); }

bool is_code(const std::string& line) {
  const std::size_t first = line.find_first_not_of(" \t");
  if (first == std::string::npos) return false;
  const std::size_t last = line.find_last_not_of(" \t");
  return opens(line.substr(first, last - first + 1));
}

void reset_for_tests() { g_code.reset(); }

}  // namespace cheat
