// Death and revival: every cause of the player's death ends here.
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "character/effects.h"
#include "character/levels.h"
#include "character/needs.h"
#include "codec/cp1250.h"
#include "creatures/arealist.h"
#include "items/catalogue.h"
#include "items/itemlist.h"
#include "platform/clock.h"
#include "platform/process.h"
#include "platform/terminal.h"
#include "scripts/blocks.h"
#include "state/flags.h"
#include "state/item.h"
#include "state/modes.h"
#include "state/player.h"
#include "state/seams.h"
#include "text/keyed.h"
#include "text/random.h"
#include "text/writers.h"
#include "world/ground.h"
#include "world/location.h"

namespace MAIN {
namespace {

// The light a worn item gives while it is worn.
LongInt light_of(Word nr) {
  TOBJ o{};
  if (!KAVPN2::DAWAJOBJ(nr, o)) return 0;
  LongInt l = 0;
  for (const auto& p : o.MODYF)
    if (p.PARAM == 21) l += p.OILE;
  return l;
}

// The worn items go to the revival square's pile. What the pile cannot take
// stays worn, with its modifiers still in force, rather than vanishing.
void drop_worn() {
  std::vector<TOBJLIST_ENTRY> worn, kept;
  for (int e = 1; e <= G1.NASOBIE.LAST && e <= TOBJLIST::MAX; ++e) worn.push_back(G1.NASOBIE.OBJ[e]);

  const Byte keep = BOOLE[FLAG::TRWALE];
  BOOLE[FLAG::TRWALE] = 1;
  std::vector<TOBJLIST_ENTRY> dropped;
  for (const TOBJLIST_ENTRY& e : worn) {
    if (e.NUMER == 0 || e.ILOSC <= 0) continue;
    if (KAVPN2::EARTH(e.NUMER, e.ILOSC, revival::SQUARE, false)) dropped.push_back(e);
    else kept.push_back(e);
  }
  BOOLE[FLAG::TRWALE] = keep;

  for (const TOBJLIST_ENTRY& e : dropped) {
    const auto n = static_cast<Word>(std::min<LongInt>(e.ILOSC, std::numeric_limits<Word>::max()));
    KAVPN2::TRACISZPRZEDMIOT(e.NUMER, n, G1.NASOBIE);
  }
  const Byte czyp = G1.NASOBIE.CZYP;
  G1.NASOBIE = TOBJLIST{};
  G1.NASOBIE.CZYP = czyp;
  G1.LIGHT = 0;
  for (const TOBJLIST_ENTRY& e : kept) {
    const auto n = static_cast<Word>(std::min<LongInt>(e.ILOSC, std::numeric_limits<Word>::max()));
    COMMON::ADDOBJ(e.NUMER, n, G1.NASOBIE);
    G1.LIGHT += light_of(e.NUMER) * n;
  }
}

void lose_experience() {
  const Extended span =
      static_cast<Extended>(TARVIK::EXPDOLEV(G1.LEVEL)) - TARVIK::EXPDOLEV(static_cast<LongInt>(G1.LEVEL) - 1);
  const Extended loss = std::nearbyint(span * 0.01L * (30 + COMMON::RAND(30)));
  const Extended left = static_cast<Extended>(G1.EXPE) - loss;
  G1.EXPE = left < std::numeric_limits<LongInt>::min() ? std::numeric_limits<LongInt>::min()
                                                       : static_cast<LongInt>(left);
}

// Every effect that time or a source would end; permanent ones stay.
void end_effects() {
  BOOLE[FLAG::TEKST] = 0;
  for (LongInt kind : {LongInt{1}, LongInt{-1}}) {
    for (int s = 1; s <= effects::SLOTS; ++s) {
      const TCZARSLOT& slot = G1.CZARKI[s];
      if (slot.NUMER <= 0) continue;
      if (kind > 0 ? slot.TRWANIE > 0 : slot.TRWANIE == -1) PROFF2::DOSTAJESZCZAR(false, slot.NUMER, 0);
    }
  }
  BOOLE[FLAG::TEKST] = 1;
}

}  // namespace

void SMIERC(bool R) {
  if (!DEBUG) {
    platform::term::clrscr();
    KAVPN2::OPISTN("krzyzyk;", 3);
    platform::clock::delay(3000);
    if (G1.ILOSC_ZYC == 0) platform::quit(0);
    platform::term::clrscr();
  }
  TARVIK::PISZLN("Powoli wraca Ci świadomość"_w);
  platform::clock::delay(2000);

  G1.HP = 1;
  G1.LICZG = G1.LICZS = G1.LICZP = 0;
  G1.LICZT = 3 * static_cast<LongInt>(G1.KONDYCJA);
  for (int f : {FLAG::SPI, 48, 27, FLAG::DALEJ}) BOOLE[f] = 0;
  // The dead neither bleed on (which would kill the revived character again
  // within two time units) nor go on fighting.
  BOOLE[FLAG::KRWAWIENIE] = 0;
  BOOLE[FLAG::WALKA] = 0;

  drop_worn();
  if (R) lose_experience();
  end_effects();
  BOOLE[FLAG::DALEKO_OD_MIASTA] = G1.LOKAC.X > 200 ? 1 : 0;
  if (G1.ILOSC_ZYC > 0) --G1.ILOSC_ZYC;  // a death in debug mode costs none it has not got

  G1.LOKAC = revival::SQUARE;
  G1.PLIKAREA = revival::AREA;
  TARVIK::SETRANGE();
  LOKACJA();
  if (!DEBUG && !CHEATY && seams::save_game) seams::save_game();
}

}  // namespace MAIN
