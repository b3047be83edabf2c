// Ambient chatter: the input is dat/gq.dat as it lies on disk. Creatures 1,
// 22, 23 and 31 stand on the player's square and a day's first two hundred
// units of time pass, each giving every one of them its chance to speak;
// the chatter must come back every time and print only harmless text.
#include "creatures/arealist.h"
#include "platform/terminal.h"
#include "scripts/chatter.h"
#include "state/arealist.h"
#include "state/creatures.h"
#include "state/flags.h"
#include "state/player.h"
#include "support/game.h"
#include "support/harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::setup(fuzz::World::kDemo);
  fuzz::fresh_state();
  fuzz::put_file(chatter::FILE, std::string_view(reinterpret_cast<const char*>(data), size));
  G1.TRYB = 3;
  G1.LOKAC = TLOKWSP{274, 344, 13};
  BOOLE[FLAG::TEKST] = 1;
  BOOLE[31] = 1;
  for (Word n : {Word{1}, Word{22}, Word{23}, Word{31}}) {
    G1.BOOLE_MOBY[n] = true;
    MOBY[n].LOKACMOB = G1.LOKAC;
    TSMOB m;
    m.NUMER = n;
    MOBS::ADDMOBLOK(MOBLOK, n, m);
  }
  const int code = fuzz::run([] {
    for (Word t = 0; t < 200; ++t) {
      G1.CZAS = t;
      QUESTS::NEWGQ();
    }
  });
  platform::term::flush();
  FUZZ_CHECK(code == -1);
  FUZZ_CHECK(fuzz::output_is_harmless());
  fuzz::clear_output();
  return 0;
}
