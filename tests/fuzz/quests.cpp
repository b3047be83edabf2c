// Quest files: the input is the file of quest 0777 as its source lines
// (split at line ends), then a zero byte and the keys the player types at
// its menus. The quest is started at "0777;start" in the demo world, with a
// new character at the east gate of the town, and three evaluation passes
// run. The active quests stay a list of at most forty, and every quest's
// compiled conditions stay inside their table, chains pointing forward.
#include "platform/keys.h"
#include "platform/terminal.h"
#include "scripts/quests.h"
#include "state/quests.h"
#include "support/game.h"
#include "support/harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::setup(fuzz::World::kDemo);
  const auto [text, keys] = fuzz::split_at_zero(data, size);
  fuzz::fresh_state();
  fuzz::put_text_file("quest/q0777.qst", text);
  fuzz::player_at(TLOKWSP{285, 338, 13});
  platform::keys::script(std::string(keys));
  const int code = fuzz::run([] {
    QUESTS::INITQUEST("0777;start");
    for (int pass = 0; pass < 3; ++pass) MAIN::SPRQUEST();
  });
  platform::keys::unscript();
  platform::term::flush();
  FUZZ_CHECK(code == -1 || code == 0 || code == 1);
  FUZZ_CHECK(QUESTT.I_LAST <= LISTTQUEST::MAX);
  FUZZ_CHECK(QUESTT.I_MAX == QUESTT.I_LAST + 1);
  for (Byte p = 1; p <= QUESTT.I_LAST; ++p) {
    const TQUEST* q = QUESTT.ELEMENT[p].get();
    FUZZ_CHECK(q != nullptr);
    for (long long i = 1; i <= 25; ++i) {
      const TQUESTSPR& c = q->IFY[i];
      FUZZ_CHECK(c.NUMER >= -38 && c.NUMER <= 38);
      FUZZ_CHECK(c.NEXT == 0 || (c.NEXT > i && c.NEXT <= 25));
    }
  }
  FUZZ_CHECK(fuzz::output_is_harmless());
  fuzz::clear_output();
  return 0;
}
