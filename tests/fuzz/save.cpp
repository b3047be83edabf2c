// The save loader and its chooser: the input is a save file as it lies in
// the save directory. The game is started and the save chosen at the start
// menu, as a player loads it; when it loads, the game goes on for a few
// commands that show, walk and let time pass, so that every value the file
// brings is used. A damaged save is passed over and the menu comes back;
// nothing the file holds may crash the game or reach the terminal raw.
#include "commands/interpreter.h"
#include "support/game.h"
#include "support/harness.h"

namespace {

const char kAfterTheLoad[] =
    "czas\ndane\nekwipunek\nuzbrojenie\numiejetnosci\ndzialanie\nprzygody\nalias\n!?\n"
    "rozejrzyj\nn\ne\ns\nw\nu\nd\nodpoczywaj\nx\nczas\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::setup(fuzz::World::kDemo);
  fuzz::put_file("config/Murgwal 1.3/zapisy/zapis1.mgz",
                 std::string_view(reinterpret_cast<const char*>(data), size));
  fuzz::Start start;
  start.code_page = 5;
  // "Z" at the menu, the first save of the chooser; a refused one brings the
  // menu back, where the end of the input ends the game.
  start.keys = "Z1\n";
  // A loaded game may sleep through every command (a drunk character does):
  // the keys run out after a day's worth of clock units.
  const int code = fuzz::play(start, kAfterTheLoad, 4 * MAIN::kMaxRepeat);
  FUZZ_CHECK(code == 0 || code == -1);
  FUZZ_CHECK(fuzz::output_is_harmless());
  fuzz::clear_output();
  return 0;
}
