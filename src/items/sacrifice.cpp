#include <algorithm>

#include "codec/cp1250.h"
#include "items/catalogue.h"
#include "items/commands.h"
#include "items/identify.h"
#include "items/itemlist.h"
#include "platform/clock.h"
#include "state/command.h"
#include "state/player.h"
#include "text/random.h"
#include "text/strings.h"
#include "text/writers.h"
#include "world/ground.h"

namespace {

constexpr Word kCoin = 500;

void ritual(const std::string& name, OwnGenerator& g, LongInt& last) {
  switch (g.rand(3, last)) {
    case 0:
      TARVIK::PISZLN("Rytualnie rozwalasz "_w + name + " w drobny mak.");
      break;
    case 1:
      TARVIK::PISZLN("Mrucząc niezrozumiałe słowa, pięc razy przeskakujesz nad "_w + name + ".");
      break;
    default:
      TARVIK::PISZLN("Kładziesz swe ręce na "_w + name + ". Po chwili czujesz, że nic pod nimi nie ma."_w);
      break;
  }
}

}  // namespace

namespace KAVPN2 {

void POSWIEC() {
  // The ground here first, then what the player carries.
  std::string name = ROZKAZ_OB[10].str();
  bool on_ground = true;
  Word nr = STRTONR(name, items::ground_here());
  if (nr == 0) {
    name = ROZKAZ_OB[10].str();
    nr = STRTONR(name, G1.PRZYSOBIE);
    on_ground = false;
  }
  if (nr == 0) {
    TARVIK::PISZLN("Nie masz czegoś takiego."_w);
    return;
  }
  TOBJ o{};
  if (!DAWAJOBJ(nr, o) || NOREM(o)) return;
  if (on_ground) {
    EARTH(nr, 1, G1.LOKAC, true);
  } else {
    TRACISZPRZEDMIOT(nr, 1, G1.PRZYSOBIE);
  }
  platform::clock::delay(60);
  // The ritual and the reward are drawn from the item's weight, mixed with
  // the clock and the last draw as every draw of the game is, by a generator
  // of their own: the game's own draws go on untouched.
  OwnGenerator g(o.WAGA);
  LongInt last = COMMON::LASTRAND;
  ritual(name, g, last);
  platform::clock::delay(100);
  // Never more than the item was worth, and never less than nothing: an item
  // of a negative price must not make the coins wrap round.
  const LongInt reward = std::max<LongInt>(0, std::min<LongInt>(3 * g.rand(o.LEVEL, last) + 1, o.CENA));
  TARVIK::PISZLN("Bogowie ofiarowują Ci "_w + COMMON::SES(reward) + " złotych monet."_w);
  DOSTAJESZPRZEDMIOT(kCoin, static_cast<Word>(reward), G1.PRZYSOBIE);
}

}  // namespace KAVPN2
