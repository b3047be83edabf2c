// The game's entry point: sets up the terminal, runs the game, and restores
// the terminal on every way out.
#include <cstdio>
#include <exception>

#include <string>
#include <vector>

#include "codec/le.h"
#include "commands/datacheck.h"
#include "commands/startup.h"
#include "platform/process.h"
#include "platform/terminal.h"
#include "text/screen.h"

namespace {

int run(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return MAIN::MURGWAL(args);
}

}  // namespace

int main(int argc, char** argv) {
  platform::term::init();
  std::set_terminate([] {
    platform::term::restore();
    std::abort();
  });
  int code = 0;
  try {
    code = run(argc, argv);
  } catch (const platform::Quit& q) {
    code = q.code;
  } catch (const IndexError& e) {
    platform::term::restore();
    std::fprintf(stderr, "murgwal: internal error: %s\n", e.what());
    return 1;
  } catch (const codec::DamagedData& e) {
    screen::writeln(datacheck::damaged_line(e));
    platform::term::restore();
    return 1;
  }
  platform::term::restore();
  // Output lost at the very end still makes the run a failure.
  if (platform::term::output_failed()) return 1;
  return code;
}
