#include "world/objects.h"

#include "state/command.h"
#include "text/screen.h"
#include "text/strings.h"

namespace NEWGAD {

void INITOBIEKTS() {
  for (auto& slot : OBIEKTY.OBI) slot.reset();
}

void CLEANOBIEKTS() {
  for (auto& slot : OBIEKTY.OBI) slot.reset();
  OBIEKTY.LAST = 1;
}

Byte ADDOBIEKT(const std::string& line) {
  TSTRTAB f;
  COMMON::PORZNIJ(line, ";", f);
  TOBIEKT o;
  o.TYP = static_cast<Byte>(COMMON::LICZB(f[1]) & 0xFF);  // kept in a byte
  o.NAZWA = f[2].view();
  for (int i = 1; i <= 4; ++i) o.PARAM[i] = COMMON::LICZB(f[i + 2]);
  // An area exit stores the code of its direction letter ("0" for the area
  // entered through an entrance).
  if (o.TYP == OBIEKT::WYJSCIE) o.PARAM[1] = f[3].empty() ? 0 : f[3].byte(0);
  // A door's number names its state among the 500 door flags; 0 is a door
  // written without numbers.
  if (o.TYP == OBIEKT::DRZWI && (o.PARAM[3] < 0 || o.PARAM[3] > 500)) {
    screen::writeln("Blad: numer drzwi spoza 1..500: " + COMMON::SES(o.PARAM[3]) + " (" + line + ")");
    return 0;
  }
  Byte slot = OBIEKT::SLOTY;
  for (Byte k = 1; k <= OBIEKT::SLOTY; ++k)
    if (!OBIEKTY.OBI[k]) {
      slot = k;
      break;
    }
  OBIEKTY.LAST = slot;
  OBIEKTY.OBI[slot] = o;
  return slot;
}

}  // namespace NEWGAD
