/*
 * Moves game time on unit by unit and runs what falls due at each moment: creature moves, wounds,
 * effects, hunger, shops, scripts and timers. CZASJ is the way in; it makes its own checks once
 * per call and runs one_unit for each unit. The helpers work on shared globals such as G1 and
 * BOOLE, so the order of calls in one_unit matters. CZAS runs from 0 to 4320; steps before its
 * increase see the old time, steps after it the new one.
 */
#include "world/clock.h"

#include <cmath>

#include "character/effects.h"
#include "character/needs.h"
#include "character/sheet.h"
#include "codec/cp1250.h"
#include "creatures/attitude.h"
#include "creatures/fight.h"
#include "creatures/movement.h"
#include "creatures/questslots.h"
#include "creatures/registry.h"
#include "items/shops.h"
#include "platform/clock.h"
#include "platform/terminal.h"
#include "scripts/actions.h"
#include "scripts/blocks.h"
#include "scripts/bureau.h"
#include "scripts/chatter.h"
#include "scripts/events.h"
#include "scripts/quests.h"
#include "state/arealist.h"
#include "state/command.h"
#include "state/creatures.h"
#include "state/flags.h"
#include "state/player.h"
#include "state/questmobs.h"
#include "state/quests.h"
#include "state/script_state.h"
#include "text/codepage.h"
#include "text/keyed.h"
#include "text/qlist.h"
#include "text/random.h"
#include "text/screen.h"
#include "text/strings.h"
#include "text/writers.h"
#include "world/ground.h"

namespace KAVPN2 {
namespace {

constexpr Word kDayEnd = 4320;  // the last unit of a day; the next is 0

void colour(int c) { platform::term::set_color(c); }

// The first pass adds 0.03 of the level to each creature, the second holds it at 15 times the
// level: at level 10, 0.3 a call up to 150. The range test guards the index into MOBY. A creature
// marked REMOVAL gives up its slot once fully healed.
void heal_wounds() {
  for (MOBIK2& m : MMM) {
    if (m.MOBNR < 1 || m.MOBNR > 1500) continue;
    m.HAP = static_cast<Real>(m.HAP + 0.03L * MOBY[m.MOBNR].LEVELM);
  }
  for (MOBIK2& m : MMM) {
    if (m.MOBNR < 1 || m.MOBNR > 1500) continue;
    Real full = 15.0 * MOBY[m.MOBNR].LEVELM;
    if (m.HAP >= full) {
      m.HAP = full;
      if (m.REMOVAL) {
        m.HAP = 0;
        m.MOBNR = 0;
      }
    }
  }
}

void summoned_vanish() {
  G1.MANA = 0;
  for (Word n = MOBQ_FIRST; n <= MOBQ_LAST; ++n) {
    if (!G1.BOOLE_MOBY[n] || !PROFF2::CZY2(12, MOBQ[n].INF)) continue;
    if (!BOOLE[FLAG::SPI])
      TARVIK::PISZLN(COMMON::ZDUZEJ(MOBQ[n].IMIE.str()) + " rozpływa się w powietrzu."_w);
    // The effect number is the third to fifth characters of the ID, so xx045 gives 45.
    const std::string id = MOBQ[n].ID.str();
    LongInt effect = COMMON::LICZB(id.size() >= 3 ? id.substr(2, 3) : std::string());
    PROFF2::DOSTAJESZCZAR(false, effect, 0);
    MOBS::KILLMOBQ(id);
    if (BOOLE[FLAG::WALKA]) {
      MOBS::WALKA_USUNMOBA(n);
      MOBS::WALKA_USTAWMOBY();
    }
  }
}

// Old age lowers an attribute by 1 or 2, never below 1.
void age_attribute(Byte& a) {
  int drop = 1 + COMMON::RAND(2);
  a = a > drop ? static_cast<Byte>(a - drop) : Byte{1};
}

void new_day() {
  G1.QUESTBT.CZYDOSTANIESZ = COMMON::RAND2R(6) < 5;
  if (G1.DZIEN % 2 == 0) MOBS::DEKLARMOBY(0, 0, false);
  MOBS::RESPAWN();
  G1.DZIEN = add_sat(G1.DZIEN, 1);
  G1.WIEK = add_sat(G1.WIEK, 1);
  // A DZIENSMIERCI of 1000 gives days 950, 960, 970, 980 and 990. In a short life two factors can
  // round to the same day and both count: 40 gives 38 for 0.95 and for 0.96.
  for (Extended factor : {0.95L, 0.96L, 0.97L, 0.98L, 0.99L}) {
    Extended day = std::nearbyint(static_cast<Extended>(G1.DZIENSMIERCI) * factor);
    if (static_cast<Extended>(G1.DZIEN) == day) {
      age_attribute(G1.KONDYCJA);
      age_attribute(G1.SILA);
    }
  }
  BOOLE[FLAG::ZADANIE_DZIS] = 0;
  // Tested before the countdown below: a count of 3 falls to 2, then to 1, and the third new day
  // brings the release and leaves 0.
  if (G1.ODSIADKA == 1) {
    BOOLE[FLAG::WIEZIENIE] = 0;
    MAIN::ZROB("~zrob.].0036");
    OPISTN("coff", 1);
    COMMON::MODSHORTINT(G1.REPUT, 20);
  }
  if (G1.ODSIADKA > 0) --G1.ODSIADKA;
}

void hour_message() {
  const std::string* text = nullptr;
  switch (G1.CZAS) {
    case 0: text = &"Nastała północ."_w; break;
    case 1080: text = &"Powoli się rozjaśnia."_w; break;
    case 1440: text = &"Zaczyna świtać."_w; break;
    case 2160: text = &"Nastało południe."_w; break;
    case 2880: text = &"Słońce jest coraz niżej."_w; break;
    case 3240: text = &"Zaczyna zmierzchać."_w; break;
    case 3600: text = &"Nastaje noc."_w; break;
    default: return;
  }
  TARVIK::PISZLN(*text);
}

// LICZT falls only under water with neither effect active. With KONDYCJA 10 the cap is 30, so from
// there the 31st such unit reaches -1 and calls SMIERC.
void air() {
  if (BOOLE[FLAG::POD_WODA] && !CZYCZAR(0, CZAR::ODDYCHANIE_POD_WODA) && !CZYCZAR(0, CZAR::SKRZELA)) {
    G1.LICZT = add_sat(G1.LICZT, -1);
  } else {
    G1.LICZT = add_sat(G1.LICZT, 1);
  }
  if (G1.LICZT < 0) MAIN::SMIERC(false);
  LongInt cap = 3 * static_cast<LongInt>(G1.KONDYCJA);
  if (G1.LICZT > cap) G1.LICZT = cap;
}

void bureau_timer() {
  Word& left = G1.QUESTBT.ILECZASU;
  if (left == 1) {
    BOOLE[FLAG::ZADANIE_WYKONANE] = QUESTCOMPLETE() ? 1 : 0;
    QUESTSTOP();
  }
  if (left > 0) {
    --left;
    // A fight with this creature gives the unit back, so a count of 2 stays 2. A count already at
    // 1 is not held: the next unit ends the quest, fight or no fight.
    if (left > 0 && BOOLE[FLAG::WALKA]) {
      Word wanted = MOBS::DAJNUMERMOBQ("bt:p2");
      if (wanted > 0 && MOBS::WALKA_WALCZY(wanted)) ++left;
    }
  }
}

void caps() {
  if (G1.HP > G1.HPS) G1.HP = G1.HPS;
  if (G1.MANA > G1.MANAS) G1.MANA = G1.MANAS;
  if (G1.MV < 0) G1.MV = 0;
  if (G1.MV > G1.MVS) G1.MV = G1.MVS;
  if (G1.HP == G1.HPS) BOOLE[FLAG::OPATRZONY] = 0;
}

void one_unit() {
  if (!CHECKQUEST) MAIN::SPRQUEST();
  // While CJ is false the unit ends here: JEDNOSTKI has counted it, but CZAS and the timers below
  // stand still.
  if (!CJ) return;
  const Word t = G1.CZAS;
  if (t % 10 == 0) MOBS::RUCHMOB();
  if (t % 12 == 0) MOBS::SCANMOB();
  MOBS::CHECKAGRESYW();
  if (!BOOLE[FLAG::WALKA] && t % 30 == 0) heal_wounds();
  TARVIK::INCHPMANA();
  if (G1.DZIEN > G1.DZIENSMIERCI && COMMON::RAND(90) < 6) {
    screen::writeln("Umierasz ze starości."_w);
    platform::clock::delay(3000);
    platform::term::clrscr();
    platform::clock::delay(3000);
  }
  if (G1.MANA <= 0) summoned_vanish();
  if (t % 300 == 0 && !BOOLE[FLAG::SPI]) MAIN::SPRGLOD();
  if (t == 1240) KASUJOBJ();
  G1.CZAS = static_cast<Word>(G1.CZAS + 1);
  if (BOOLE[FLAG::KRWAWIENIE]) G1.HP -= 1;
  for (Byte p = QLISTTAB::FIRST(); p != QLISTTAB::ENDL(QUESTT); p = QLISTTAB::NEXT(p)) {
    TQUEST* q = QUESTT.ELEMENT[p].get();
    if (q && q->CZYC) q->COUNT = static_cast<LongInt>(static_cast<std::int64_t>(q->COUNT) + (q->KIERLICZ ? 1 : -1));
  }
  // The wrap must come before the tests on CZAS below, since new_day runs on the 0 it sets.
  if (G1.CZAS > kDayEnd) G1.CZAS = 0;
  PROFF2::CZARJ(1);
  colour(3);
  if (G1.CZAS == 0) new_day();
  if (G1.CZAS == 1080) {
    RANDOMSELL();
    CHECKSTOCK2();
  }
  if (!BOOLE[FLAG::SPI] && BOOLE[FLAG::NIEBO]) hour_message();
  G1.LICZG = add_sat(G1.LICZG, 1);
  if (G1.LICZP > 0) --G1.LICZP;
  air();
  G1.LICZS = add_sat(G1.LICZS, 1);
  if (G1.LICZG < 0) G1.LICZG = 0;
  if (G1.LICZS < 0) G1.LICZS = 0;
  if (G1.LICZP < 0) G1.LICZP = 0;
  if (G1.CZAS == 1260 || G1.CZAS == 3600) NEWGAD::RUN_SKRYPT(3, "", "");
  if (G1.CZAS == 2000) NEWGAD::RUN_SKRYPT(36, "", "");
  if (G1.CZAS == 4000) NEWGAD::RUN_SKRYPT(36, "", "rem");
  bureau_timer();
  caps();
  TARVIK::SHOWPASKI(false);
}

}  // namespace

void CZASJ(LongInt n) {
  if (BOOLE[FLAG::PLYWA] && G1.MV == 0) {
    TARVIK::PISZLN("Jesteś wyczerpany, nie masz już siły się utrzymywać na powierzchni."_w);
    TARVIK::PISZLN("Po chwili woda zalewa Ci usta... toniesz."_w);
    platform::clock::delay(1000);
    MAIN::SMIERC(true);
  }
  QUESTS::NEWGQ();
  for (LongInt i = 0; i < n; ++i) {
    ++JEDNOSTKI;
    one_unit();
  }
  colour(7);
  // Tested once, after the last unit, and strictly below 0, so 0 HP is survived; caps leaves a
  // negative HP alone for this test to see.
  if (G1.HP < 0) MAIN::ZABITY("");
}

}  // namespace KAVPN2
