// Ending the program. quit() unwinds to main, which restores the terminal and
// returns the code.
#pragma once

#include <stdexcept>

namespace platform {

struct Quit {
  int code;
};

[[noreturn]] inline void quit(int code) { throw Quit{code}; }

}  // namespace platform
