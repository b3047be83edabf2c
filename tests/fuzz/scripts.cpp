// Event scripts: the input is a script file as its source lines (split at
// line ends), then a zero byte and the keys the player types at its menus.
// It runs as script 777 from its start label, in the demo world with a new
// character standing at the east gate of the town, and must come back (or
// end the game the way the game ends it: the keys running out, a command
// that quits, a script file that does not exist).
#include "creatures/questslots.h"
#include "platform/keys.h"
#include "platform/terminal.h"
#include "scripts/events.h"
#include "state/questmobs.h"
#include "state/quests.h"
#include "state/script_state.h"
#include "support/game.h"
#include "support/harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::setup(fuzz::World::kDemo);
  const auto [text, keys] = fuzz::split_at_zero(data, size);
  fuzz::fresh_state();
  fuzz::put_text_file("skr/skr777.skr", text);
  fuzz::player_at(TLOKWSP{285, 338, 13});
  platform::keys::script(std::string(keys));
  const int code = fuzz::run([] { NEWGAD::RUN_SKRYPT(777, "", ""); });
  platform::keys::unscript();
  platform::term::flush();
  FUZZ_CHECK(code == -1 || code == 0 || code == 1);
  FUZZ_CHECK(QUESTT.I_LAST <= LISTTQUEST::MAX);
  for (Word k = MOBQ_FIRST; k <= MOBQ_LAST; ++k)
    FUZZ_CHECK(MOBQ[k].IMIE.empty() || MOBQ[k].INF.NUMER == k);
  FUZZ_CHECK(fuzz::output_is_harmless());
  fuzz::clear_output();
  return 0;
}
