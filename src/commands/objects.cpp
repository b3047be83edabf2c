#include "commands/objects.h"

#include <string>

#include "codec/cp1250.h"
#include "commands/interpreter.h"
#include "creatures/arealist.h"
#include "creatures/seeing.h"
#include "items/identify.h"
#include "scripts/blocks.h"
#include "state/command.h"
#include "state/flags.h"
#include "state/objects_state.h"
#include "state/player.h"
#include "text/codepage.h"
#include "text/keyed.h"
#include "text/screen.h"
#include "text/strings.h"
#include "text/writers.h"
#include "world/area_file.h"
#include "world/coords.h"
#include "world/hooks.h"
#include "world/location.h"
#include "world/movement.h"

namespace {

constexpr int kFileTn = 1, kFileD = 5;
constexpr LongInt kExitForEntrances = '0';  // an area exit marked for the entrances of its square

void run_script(LongInt nr) {
  if (nr >= 1 && nr <= 0xFFFF) world::hooks::run_script(static_cast<Word>(nr), "");
}

// The first object of the square of that type whose name passes the test.
template <class Test>
const TOBIEKT* first_object(Byte typ, Test&& test) {
  for (const auto& o : OBIEKTY.OBI)
    if (o && o->TYP == typ && test(o->NAZWA.str())) return &*o;
  return nullptr;
}

// Inverts flag nr of the table a thing works: 0 the game flags, 1 the
// creatures' alive flags, 2 the door flags. A number outside its table, or
// another table, changes nothing.
void invert(LongInt nr, LongInt table) {
  switch (table) {
    case 0:
      if (TBOOLE::in_range(nr)) BOOLE[nr] = BOOLE[nr] ? 0 : 1;
      break;
    case 1:
      if (nr >= 1 && nr <= 1500) G1.BOOLE_MOBY[nr] = !G1.BOOLE_MOBY[nr];
      break;
    case 2:
      if (nr >= 1 && nr <= 500) G1.BOOLE_DRZWI[nr] = !G1.BOOLE_DRZWI[nr];
      break;
    default:
      break;
  }
}

bool door_closed(LongInt nr) { return nr >= 1 && nr <= 500 && G1.BOOLE_DRZWI[nr]; }

// An area file name made from an object's name: refused when it would leave
// the area directory or lose its ".are" to the 12-character limit.
bool area_name(const std::string& nazwa, std::string& plik) {
  plik = nazwa + ".are";
  const bool outside = nazwa.empty() || nazwa.find('/') != std::string::npos ||
                       nazwa.find('\\') != std::string::npos || nazwa.find("..") != std::string::npos;
  if (outside || plik.size() > 12) {
    screen::writeln("Blad: niepoprawna nazwa obszaru: " + nazwa);
    return false;
  }
  return true;
}

}  // namespace

namespace MAIN {

void poruszaj(Byte typ) {
  const std::string word = ROZKAZ[8].str();
  const TOBIEKT* o = first_object(typ, [&](const std::string& n) { return COMMON::OBETNIJ(n) == word; });
  if (!o) {
    TARVIK::PISZLN2("Nie ma tu niczego takiego."_w);
    return;
  }
  if (o->PARAM[3] > 0) {
    run_script(o->PARAM[3]);
    return;
  }
  // The text tells the state the thing is found in; its next use shows the other.
  const std::string key = COMMON::KONWTLOKWSPTOSTR(G1.LOKAC) + ";" + (door_closed(o->PARAM[1]) ? "t" : "f") + ";" +
                          o->NAZWA.str();
  const LongInt flag = o->PARAM[1], table = o->PARAM[2];
  KAVPN2::OPISTN(key, kFileD);
  if (flag > 0) invert(flag, table);
}

void wejdz() {
  const std::string word = ROZKAZ[2].str();
  const TOBIEKT* entrance = first_object(OBIEKT::WEJSCIE, [&](const std::string& n) { return n == word; });
  if (!entrance) return;
  const TOBIEKT target = *entrance;  // the description replaces the objects
  std::string plik;
  bool new_area = false;
  for (const auto& o : OBIEKTY.OBI) {
    if (!o || o->TYP != OBIEKT::WYJSCIE || o->PARAM[1] != kExitForEntrances) continue;
    if (!area_name(o->NAZWA.str(), plik)) return;
    if (!world::area_usable(plik)) return;
    new_area = true;
  }
  const TLOKWSP old = G1.LOKAC;
  if (new_area) G1.PLIKAREA = plik;
  G1.LOKAC = TLOKWSP{static_cast<Word>(target.PARAM[1]), static_cast<Word>(target.PARAM[2]),
                     static_cast<Word>(target.PARAM[3])};
  TARVIK::SETRANGE();
  LOKACJA();
  for (Word n : world::followers(old)) world::bring_follower(n);
}

bool spojrz() {
  if (!S2T) {
    LOKACJA();
    return true;
  }
  if (MOBS::SPMOB(ROZKAZ[2].str())) return false;
  return KAVPN2::OPISTN(COMMON::KONWTLOKWSPTOSTR(G1.LOKAC) + ROZKAZ_OB[10].str(), kFileTn);
}

bool obejrzyj() {
  std::string name = ROZKAZ_OB[10].str();
  const Word n = KAVPN2::STRTONR(name, G1.PRZYSOBIE);
  if (n == 0) {
    TARVIK::PISZLN("Nie masz takiego przedmiotu.");
    return false;
  }
  if (KAVPN2::OPISTN("obj" + COMMON::SES(n), kFileD)) return true;
  TARVIK::PISZLN("Nie dostrzegasz nic szczególnego."_w);
  return false;
}

void powiedz() {
  const std::string phrase = ROZKAZ[10].str();
  TARVIK::PISZLN("Mówisz: \""_w + phrase + "\"");
  const std::string wanted = COMMON::OBETNIJ(phrase);
  const TOBIEKT* o =
      first_object(OBIEKT::POWIEDZ, [&](const std::string& n) { return COMMON::OBETNIJ(n) == wanted; });
  if (o) run_script(o->PARAM[1]);
}

}  // namespace MAIN
