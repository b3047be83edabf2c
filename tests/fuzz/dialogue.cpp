// Conversations: the input is a dialogue file as its source lines (split at
// line ends), then a zero byte and the lines the player types at its
// prompts. It is the file of the innkeeper, creature 23, who stands by the
// player in the tavern of the demo world, and also the file of quest 0777,
// whose state hooks the innkeeper's default section, so that the walk reads
// it as a graft too. The walk must come back (or end the game when the keys
// run out) with no conversation left running and the quest list intact.
#include "platform/keys.h"
#include "platform/terminal.h"
#include "scripts/conditions.h"
#include "scripts/dialogue.h"
#include "state/creatures.h"
#include "state/flags.h"
#include "state/player.h"
#include "state/questmobs.h"
#include "state/quests.h"
#include "support/game.h"
#include "support/harness.h"
#include "text/qlist.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::setup(fuzz::World::kDemo);
  const auto [text, keys] = fuzz::split_at_zero(data, size);
  fuzz::fresh_state();
  fuzz::put_text_file("gad/gad0023.gad", text);
  fuzz::put_text_file("quest/q0777.qst", text);
  fuzz::player_at(TLOKWSP{274, 344, 13});
  G1.BOOLE_MOBY[23] = true;
  MOBY[23].LOKACMOB = G1.LOKAC;
  TQUEST q;
  q.CIAG = "0777;a";
  q.KIERLICZ = true;
  QLISTTAB::INSERT_L(q, QLISTTAB::ENDL(QUESTT), QUESTT);
  QUESTS::KONWERTUJSPR("!spr.G.1;23;", QUESTT.ELEMENT[1]->IFY[1]);
  platform::keys::script(std::string(keys));
  const int code = fuzz::run([] { NEWGAD::ZAGADAJ2("23", false); });
  platform::keys::unscript();
  platform::term::flush();
  FUZZ_CHECK(code == -1 || code == 0 || code == 1);
  if (code == -1) {
    FUZZ_CHECK(BOOLE[51] == 0);
  }
  FUZZ_CHECK(QUESTT.I_LAST <= LISTTQUEST::MAX);
  for (Word k = MOBQ_FIRST; k <= MOBQ_LAST; ++k) FUZZ_CHECK(MOBQ[k].IMIE.empty() || MOBQ[k].INF.NUMER == k);
  FUZZ_CHECK(fuzz::output_is_harmless());
  fuzz::clear_output();
  return 0;
}
