// The game's entry: the switches, the start-up steps, the first square and
// the main loop.
#pragma once

#include <string>
#include <vector>

namespace MAIN {

// Runs the whole game; returns the exit code of an orderly end.
int MURGWAL(const std::vector<std::string>& args);

// The switches alone (exposed for tests): the code page they leave, whether
// the intro pause stays on, and the name given to "/zaladuj".
struct Switches {
  int code_page = 5;
  bool intro = true;
  std::string load_name;
  bool help = false;  // "/?" as the first argument
};
Switches read_switches(const std::vector<std::string>& args);

}  // namespace MAIN
