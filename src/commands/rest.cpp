/*
 * Runs the resting, sleeping, meditating and practising commands on the global player G1. Rest and
 * sleep check HP, sleep also tiredness, before the world code takes over. Meditation runs its own
 * loop, moving the game clock one unit at a time while mana grows. Practice matches the typed
 * words against the skill slots and hands the full name on through the command table.
 */
#include "commands/rest.h"

#include "character/levels.h"
#include "character/skills.h"
#include "codec/cp1250.h"
#include "commands/prompt.h"
#include "platform/clock.h"
#include "platform/keys.h"
#include "state/command.h"
#include "state/flags.h"
#include "state/player.h"
#include "text/codepage.h"
#include "text/strings.h"
#include "text/writers.h"
#include "world/clock.h"
#include "world/sleep.h"

namespace MAIN {
namespace {

}  // namespace

void odpoczywaj() {
  if (G1.HP >= 0)
    REST();
  else
    TARVIK::PISZLN("Jesteś za bardzo zmaltretowany by spać."_w);
}

void spij() {
  // The limit is 70% of MVS cut to a whole number: with MVS 105 it is 73, so MV 73 is not yet
  // tired. A set SPI flag skips this test but not the HP one.
  const bool tired = G1.MV < static_cast<Real>(static_cast<LongInt>(0.7L * G1.MVS)) || BOOLE[FLAG::SPI];
  if (!tired) {
    TARVIK::PISZLN("Nie jesteś jeszcze zmęczony"_w);
  } else if (G1.HP >= 0) {
    LULU();
  } else {
    TARVIK::PISZLN("Jesteś za bardzo zmaltretowany by spać."_w);
  }
}

void medytuj() {
  bool known = false, success = false;
  PROFF2::SPRUMI("medytacja", known, success);
  // Without the skill, a plain intelligence test decides instead.
  if (!known) success = KAVPN2::TEST(G1.INTELIGENCJA);
  if (!success) {
    // A failed attempt still costs 90 units, half of what the loop below counts as an hour.
    KAVPN2::CZASJ(90);
    TARVIK::PISZLN("Nie udało ci się skoncentrować."_w);
    return;
  }
  TARVIK::PISZLN("Siadasz wygodnie i koncentrujesz swój umysł na medytacji."_w);
  LongInt units = 0;
  BOOLE[FLAG::MEDYTUJE] = 1;
  // Whatever clears the flag (a lost concentration, a key, a fight starting
  // inside the clock) ends the meditation once the unit under way is over.
  while (BOOLE[FLAG::MEDYTUJE]) {
    ++units;
    if (units % 180 == 0) {
      TARVIK::PISZLN2(MAKEPROMPT(G1) + " Mija godzina...");
      if (!PROFF2::UMI(0, "medytacja")) {
        TARVIK::PISZLN("Zdekoncentrowałeś się."_w);
        BOOLE[FLAG::MEDYTUJE] = 0;
      }
    }
    KAVPN2::CZASJ(1);
    platform::clock::delay(10);
    // Intelligence 15 gives 0.75 mana a unit, or 135 in an hour of 180 units; an integer division
    // would give 0.
    G1.MANA = static_cast<Real>(G1.MANA + static_cast<Extended>(G1.INTELIGENCJA) / 20);
    if (platform::keys::keypressed()) {
      platform::keys::readkey();
      BOOLE[FLAG::MEDYTUJE] = 0;
    }
  }
  BOOLE[FLAG::MEDYTUJE] = 0;
}

void cwicz() {
  BOOLE[FLAG::MISTRZ] = TARVIK::JESTMISTRZ() ? 1 : 0;
  if (!BOOLE[FLAG::MISTRZ]) {
    TARVIK::PISZLN("Tu nie możesz ćwiczyc."_w);
    return;
  }
  const std::string typed = COMMON::OBETNIJ(ROZKAZ[10].str());
  bool found = false;
  for (int k = 1; k <= PROFF2::UMI_SLOTS && !found; ++k) {
    const TUMI& u = G1.UMI[k];
    if (!u.CZY || !KAVPN2::CZYZAW(typed, COMMON::OBETNIJ(u.NAZWA.str()))) continue;
    found = true;
    // TRENING takes no argument, so the slot's full name replaces the typed beginning first. Only
    // the first matching slot is trained.
    ROZKAZ[10] = u.NAZWA;
    PROFF2::TRENING();
  }
  if (!found) TARVIK::PISZLN("Nie masz takiej umiejętności."_w);
  BOOLE[FLAG::MISTRZ] = 0;
}

}  // namespace MAIN
