/*
 * Passes game time while the player sleeps or rests, by calling CZASJ in a loop with ZDARZENIA
 * switched off. LULU ends on time, hunger or thirst, REST on a key press, and either one also
 * stops when its state flag is cleared during the loop.
 */
#include "world/sleep.h"

#include "codec/cp1250.h"
#include "platform/clock.h"
#include "platform/keys.h"
#include "platform/terminal.h"
#include "scripts/blocks.h"
#include "state/flags.h"
#include "state/player.h"
#include "state/seams.h"
#include "text/keyed.h"
#include "text/random.h"
#include "text/strings.h"
#include "text/writers.h"
#include "world/clock.h"

namespace MAIN {

void LULU() {
  BOOLE[FLAG::SPI] = 1;
  BOOLE[FLAG::ZDARZENIA] = 0;
  Randomize();
  // Time runs at 180 steps to the hour: a RAND result of 2 gives 8 * 180 = 1440 steps, reported as
  // 8 hours.
  const LongInt length = (6 + COMMON::RAND(4)) * 180;
  platform::term::clrscr();
  TARVIK::PISZLN("Kładziesz się spać."_w);
  LongInt elapsed = 0;
  bool complete = false;
  while (BOOLE[FLAG::SPI]) {
    ++elapsed;
    if (elapsed >= length) {
      BOOLE[FLAG::SPI] = 0;
      complete = true;
    }
    switch (elapsed % 180) {
      // The snoring line: whatever else is said meanwhile (a guard who
      // wakes the sleeper, a blow) starts a row of its own.
      case 1: writers::fragment("Z"); break;
      case 20: case 40: case 60: case 80: writers::fragment("z"); break;
      case 100: case 120: case 140: writers::fragment("."); break;
      case 160: writers::fragment(".", true); break;
      default: break;
    }
    if (G1.LICZG > 8000) {
      TARVIK::PISZLN("Budzi Cię burczenie w żołądku."_w);
      // Needed because hunger may strike on the very step that completed the sleep, and then only
      // the hunger message should appear.
      complete = false;
      break;
    }
    if (G1.LICZS > 8000) {
      TARVIK::PISZLN("Budzisz się z zaschniętym gardłem."_w);
      complete = false;
      break;
    }
    KAVPN2::CZASJ(1);
  }
  if (complete) TARVIK::PISZLN("Budzisz się, spałeś "_w + COMMON::SES(elapsed / 180) + " godzin");
  // The hunger and thirst exits leave the loop with SPI still set.
  BOOLE[FLAG::SPI] = 0;
  KAVPN2::CZASJ(1);
  BOOLE[FLAG::ZDARZENIA] = 1;
}

void REST() {
  BOOLE[FLAG::ODPOCZYWA] = 1;
  BOOLE[FLAG::ZDARZENIA] = 0;
  do {
    platform::clock::delay(500);
    platform::term::set_color(15);
    KAVPN2::OPISTN("txrest" + COMMON::SES(COMMON::RAND(9)), 3);
    // Each round passes 89 + 1 = 90 steps, half an hour by LULU's count.
    KAVPN2::CZASJ(89);
    platform::term::set_color(8);
    KAVPN2::CZASJ(1);
    TARVIK::PISZLN2(seams::prompt());
    platform::term::set_color(7);
    platform::clock::delay(500);
  } while (!platform::keys::keypressed() && BOOLE[FLAG::ODPOCZYWA]);
  BOOLE[FLAG::ZDARZENIA] = 1;
  BOOLE[FLAG::ODPOCZYWA] = 0;
  KAVPN2::CZASJ(1);
}

}  // namespace MAIN
