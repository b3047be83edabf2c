// The readers of the trade files, dat/shopinit.dat and dat/karczmy.dat, and
// what the game does with what they read. The input's first byte picks the
// file (even: the shops, odd: the tavern's dishes); the rest is the file as
// it lies on disk, put in place of the demo world's. The shops are then
// declared, listed, bought from, sold to and turned over for four days; the
// dishes are ordered at each server's square. A damaged file may be refused,
// never read past.
#include <string>
#include <string_view>

#include "creatures/arealist.h"
#include "creatures/registry.h"
#include "creatures/seeing.h"
#include "items/bank.h"
#include "items/catalogue.h"
#include "items/money.h"
#include "items/shops.h"
#include "platform/terminal.h"
#include "state/arealist.h"
#include "state/command.h"
#include "state/creatures.h"
#include "state/flags.h"
#include "state/player.h"
#include "state/shops.h"
#include "support/game.h"
#include "support/harness.h"
#include "text/strings.h"

namespace {

void new_player() {
  BOOLE[FLAG::TEKST] = 1;
  G1.TRYB = 3;
  G1.LEVEL = 1;
  G1.SILA = 30;
  G1.PRZYSOBIE.CZYP = 0;
  G1.NASOBIE.CZYP = 1;
  // Every creature the world places is alive; the unplaced ones all stand
  // at the zero square, where a trader of a wild shop file would meet a
  // thousand of them, which no game does.
  for (Word n = 1; n <= MOBY_MAX; ++n) G1.BOOLE_MOBY[n] = !(MOBY[n].LOKACMOB == TLOKWSP{});
  TARVIK::ADDGOLD(5000);
}

void object(const std::string& text) {
  ROZKAZ[10] = text;
  ROZKAZ_OB[10] = text;
}

void trade_everywhere() {
  KAVPN2::SHOPDEKLAR(0, 0);
  for (int j = 1; j <= SHOP_MAX; ++j) {
    const Word mob = SHOP[j].MOBIK;
    if (mob < 1 || mob > MOBY_MAX) continue;
    G1.LOKAC = MOBY[mob].LOKACMOB;
    KAVPN2::LISTY(G1.LOKAC);
    const Word first = SHOP[j].LIST.OBJ[1].NUMER;
    TOBJ o{};
    if (first == 0 || !KAVPN2::DAWAJOBJ(first, o)) continue;
    object("2*" + o.NAZWA.str());
    KAVPN2::KUP();
    KAVPN2::SPRZEDAJ();
  }
  for (LongInt day = 0; day < 4; ++day) {
    G1.DZIEN = day;
    KAVPN2::RANDOMSELL();
    KAVPN2::CHECKSTOCK2();
  }
}

void order_everywhere() {
  // Every dish's server's square, hungry, ordering whatever comes first.
  for (const TKARCZMA& dish : items::read_tavern_file()) {
    if (dish.KTO < 1 || dish.KTO > MOBY_MAX) continue;
    const Word server = static_cast<Word>(dish.KTO);
    G1.LOKAC = MOBY[server].LOKACMOB;
    // The server as the only creature of the area, so that he is here.
    MOBYWK = TKRAINAMOBY{};
    MOBYWK.MOBY[1] = server;
    MOBYWK.LAST = 2;
    MOBS::CLEARMOBLOK(MOBLOK);
    MOBS::CHECKMOB();
    G1.LICZG = 2000;
    object("");
    MAIN::CHECKKARCZMA();
  }
  object("x");
  MAIN::CHECKKARCZMA();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::setup(fuzz::World::kDemo);
  if (size == 0) return 0;
  const bool tavern = data[0] & 1;
  const std::string name = tavern ? items::TAVERN_FILE : items::SHOP_FILE;
  fuzz::put_file(name, std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
  fuzz::fresh_state();
  items::reset_cache();
  creatures::reset_cache();
  const int code = fuzz::run([&] {
    MOBS::DEKLARMOBY(0, 0, true);
    new_player();
    if (tavern) order_everywhere();
    else trade_everywhere();
  });
  // The file is read whole or refused as damaged; nothing else ends the game.
  FUZZ_CHECK(code == -1 || code == -2);
  for (const TSHOP& s : SHOP) FUZZ_CHECK(s.LIST.LAST <= TOBJLIST::MAX);
  fuzz::restore_file(name);
  platform::term::flush();
  fuzz::clear_output();
  return 0;
}
