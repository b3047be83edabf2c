// Every engine test runs with a per-user configuration directory of its own,
// made empty for the run and removed after it, so that no test ever reads or
// writes the saves of the real one.
#include <stdlib.h>

#include <filesystem>
#include <string>

namespace {

struct ConfigHome {
  std::string dir;
  ConfigHome() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "murgwal-config-XXXXXX").string();
    if (::mkdtemp(tmpl.data())) {
      dir = tmpl;
      ::setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
    } else {
      // Nowhere to write: saves fail rather than reach the real directory.
      ::setenv("XDG_CONFIG_HOME", "/nonexistent/murgwal-tests", 1);
    }
  }
  ~ConfigHome() {
    std::error_code ec;
    if (!dir.empty()) std::filesystem::remove_all(dir, ec);
  }
};

const ConfigHome config_home;

}  // namespace
