// The game's entry point: sets up the terminal, runs the game, and restores
// the terminal on every way out.
#include <cstdio>
#include <exception>

#include "codec/le.h"
#include "platform/process.h"
#include "platform/terminal.h"
#include "state/player.h"
#include "text/screen.h"

namespace {

int run(int, char**) {
  G1.TRYB = 5;
  screen::writeln("Wersja 1.3 v76");
  return 0;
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
    platform::term::restore();
    std::fprintf(stderr, "murgwal: damaged data: %s\n", e.what());
    return 1;
  }
  platform::term::restore();
  return code;
}
