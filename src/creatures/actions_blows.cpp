// The physical blows of a fight, paid for with movement points, and the
// throws of a worn weapon.
#include <string_view>

#include "character/skills.h"
#include "codec/cp1250.h"
#include "creatures/actions.h"
#include "creatures/actions_internal.h"
#include "creatures/arealist.h"
#include "creatures/draws.h"
#include "creatures/wording.h"
#include "items/catalogue.h"
#include "items/commands.h"
#include "items/itemlist.h"
#include "state/combat.h"
#include "state/creatures.h"
#include "state/location_state.h"
#include "state/player.h"
#include "text/codepage.h"
#include "text/keyed.h"
#include "text/strings.h"
#include "text/writers.h"
#include "world/ground.h"

namespace actions {

namespace {

struct Blow {
  Byte no;
  LongInt needs;            // MV must be above this
  LongInt base, spread, step;  // damage base + step x RAND(spread)
  LongInt cost;             // MV paid
  std::string_view opening;
  std::string_view miss_head;
  char miss_form;           // 'D' the genitive, 'M' the nominative with a capital first letter
  std::string_view miss_tail;
};

constexpr Blow kBlows[] = {
    {KOPNIECIE, 5, 15, 5, 3, 5, "Twoje kopnięcie {k:14}"_wv, "Twój zamach nożny nie dosięga "_wv, 'D', ""},
    {SIERPOWY, 5, 7, 3, 1, 3, "Twój sierpowy {k:14}"_wv, "Twój zamach pieścią nie dosięga "_wv, 'D', ""},
    {OGLUSZENIE, 5, 21, 7, 1, 5, "Twój ogłuszający cios {k:14}"_wv, "", 'M', " blokuje twój ogłuszający cios."_wv},
    {PCHNIECIE, 5, 33, 11, 1, 5, "Twoje pchnięcie {k:14}"_wv, "Twoje pchnięcie przeszywa pustkę."_wv, 0, ""},
    {NATARCIE, 5, 3, 2, 1, 2, "Twoje agresywne natarcie {k:14}"_wv, "", 'M', " uniknął twego natarcia."_wv},
    {TARCZA, 10, 60, 16, 1, 10, "Twoje uderzenie tarczą {k:14}"_wv, "Twoje uderzenie nie sięga "_wv, 'D', ""},
};

constexpr Byte kShieldSlot = 17;

struct Throw {
  Byte no;
  Byte type;
  std::string_view none;  // nothing of the type worn
  std::string_view plural;  // the end of "Nie masz więcej odpowiednich "
};

constexpr Throw kThrows[] = {
    {RZUT_MIECZEM, 11, "Nie masz w ręku miecza!"_wv, "mieczy!"},
    {RZUT_SZTYLETEM, 12, "Nie masz w ręku żadnego sztyletu!"_wv, "sztyletów!"_wv},
    {RZUT_TOPOREM, 13, "Nie masz w ręku żadnego topora!"_wv, "toporów!"_wv},
    {RZUT_DZIDA, 20, "Nie masz w ręku dzidy!"_wv, "dzid!"},
};

std::string miss_text(const Blow& b) {
  std::string s(b.miss_head);
  if (b.miss_form == 'D') s += PD.str();
  if (b.miss_form == 'M') s += COMMON::ZDUZEJ(PM.str());
  return s + std::string(b.miss_tail);
}

std::string item_name(Word item) {
  std::string s;
  KAVPN2::DAWAJTXT(COMMON::SES(item), 1, 1, s);
  return s;
}

// Where a thrown weapon that missed lands: the neighbour in a direction
// drawn among e, w, n, s when the square has an exit that way, else here.
TLOKWSP landing_of_miss() {
  TLOKWSP w = G1.LOKAC;
  switch (fight::rand(4)) {
    case 0:
      if (CZYE) w.X = static_cast<Word>(w.X + 1);
      break;
    case 1:
      if (CZYWE) w.X = static_cast<Word>(w.X - 1);
      break;
    case 2:
      if (CZYN) w.Y = static_cast<Word>(w.Y - 1);
      break;
    default:
      if (CZYS) w.Y = static_cast<Word>(w.Y + 1);
      break;
  }
  return w;
}

// The next carried weapon of the type that the player's level allows goes
// into his hand.
void rearm(const Throw& th) {
  bool mam = false;
  LongInt ktory = 0;
  for (int guard = 0; guard <= 60; ++guard) {
    const LongInt item = KAVPN2::CZYMASZGDZIESTYP(G1.PRZYSOBIE, th.type, mam, ktory);
    if (!mam || item <= 0) break;
    if (KAVPN2::OBJINFO(static_cast<Word>(item), 2) > G1.LEVEL) continue;
    const Word nr = static_cast<Word>(item);
    KAVPN2::TRACISZPRZEDMIOT(nr, 1, G1.PRZYSOBIE);
    KAVPN2::DOSTAJESZPRZEDMIOT(nr, 1, G1.NASOBIE);
    TARVIK::PISZLN(COMMON::ZDUZEJ(item_name(nr)) + " ląduje w twej dłoni."_w);
    return;
  }
  TARVIK::PISZLN("Nie masz więcej odpowiednich "_w + std::string(th.plural));
}

}  // namespace

bool blow(Byte no, const Roll& r) {
  for (const Blow& b : kBlows) {
    if (b.no != no) continue;
    if (!r.known) return true;
    // The kick is tried before the legs are asked; every other blow needs
    // its strength first.
    if (no != KOPNIECIE && G1.MV <= b.needs) {
      PROFF2::NOMV();
      return true;
    }
    if (!r.success) {
      TARVIK::PISZLN(miss_text(b));
      return true;
    }
    if (no == KOPNIECIE && G1.MV <= b.needs) {
      PROFF2::NOMV();
      return true;
    }
    if (no == TARCZA && KAVPN2::CZYMASZGDZIESIL(G1.NASOBIE, kShieldSlot) == 0) {
      TARVIK::PISZLN("Nie używasz tarczy!"_w);
      return true;
    }
    const LongInt t = target();
    if (t == 0) return true;
    const LongInt damage = b.base + b.step * fight::rand(static_cast<Word>(b.spread));
    G1.MV = static_cast<Real>(G1.MV - b.cost);
    hit(t, damage, std::string(b.opening));
    return true;
  }
  return false;
}

bool throw_weapon(Byte no, const Roll& r) {
  for (const Throw& th : kThrows) {
    if (th.no != no) continue;
    const LongInt t = target();
    if (!r.known || t == 0) return true;
    bool mam = false;
    LongInt ktory = 0;
    const LongInt item = KAVPN2::CZYMASZGDZIESTYP(G1.NASOBIE, th.type, mam, ktory);
    if (!mam || item <= 0) {
      TARVIK::PISZLN(std::string(th.none));
      return true;
    }
    const Word nr = static_cast<Word>(item);
    KAVPN2::TRACISZPRZEDMIOT(nr, 1, G1.NASOBIE);
    const bool hits = r.success && fight::rand(7) != 0;
    TARVIK::PISZ("Ciśnięty "_w + item_name(nr));
    TLOKWSP landing = G1.LOKAC;
    if (hits) {
      const LongInt damage = KAVPN2::OBJINFO(nr, 9);
      MAIN::SPRCIOS(static_cast<Real>(damage), static_cast<Real>(20.0L * MOBY[t].LEVELM), PROFF2::TXT);
      MOBS::MODHPMOB(static_cast<Word>(t), -static_cast<Extended>(damage));
      TARVIK::PISZLN2(" {k:14}" + PROFF2::TXT + "{k:7}" + PB.str() + ".");
    } else {
      TARVIK::PISZLN(" chybia " + PB.str() + ".");
      landing = landing_of_miss();
    }
    KAVPN2::EARTH(nr, 1, landing, false);
    rearm(th);
    return true;
  }
  return false;
}

}  // namespace actions
