#include "commands/rest.h"

#include "codec/cp1250.h"
#include "state/flags.h"
#include "state/player.h"
#include "text/writers.h"
#include "world/sleep.h"

namespace MAIN {

void odpoczywaj() {
  if (G1.HP >= 0)
    REST();
  else
    TARVIK::PISZLN("Jesteś za bardzo zmaltretowany by spać."_w);
}

void spij() {
  const bool tired = G1.MV < static_cast<Real>(static_cast<LongInt>(0.7L * G1.MVS)) || BOOLE[FLAG::SPI];
  if (!tired) {
    TARVIK::PISZLN("Nie jesteś jeszcze zmęczony"_w);
  } else if (G1.HP >= 0) {
    LULU();
  } else {
    TARVIK::PISZLN("Jesteś za bardzo zmaltretowany by spać."_w);
  }
}

}  // namespace MAIN
