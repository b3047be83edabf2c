/*
 * Carries out three outdoor commands, chosen by the first word of ROZKAZ, for the player in G1.
 * Each can refuse early, before any time is spent; after that a skill roll decides between success
 * and failure. Results land in shared state: carried items, the OPATRZONY flag, OGNISKO and HP.
 */
#include "character/snares.h"

#include "character/skills.h"
#include "codec/cp1250.h"
#include "items/itemlist.h"
#include "platform/clock.h"
#include "state/command.h"
#include "state/flags.h"
#include "state/location_state.h"
#include "state/player.h"
#include "text/random.h"
#include "text/screen.h"
#include "text/writers.h"
#include "world/clock.h"

namespace PROFF2 {
namespace {

constexpr Word kGame = 14;  // what a snare catches, ready to cook

// Exact, case-sensitive match on the area's file name; snares are refused only in areas listed
// here.
bool in_town() {
  const std::string area = G1.PLIKAREA.str();
  for (const char* town : {"miasto.are", "skulcity.are", "dominion.are", "hexen.are"})
    if (area == town) return true;
  return false;
}

void snares() {
  if (in_town()) {
    screen::writeln("Nie możesz polować na terenie zabudowanym."_w);
    return;
  }
  if (!UMI(0, "sidła"_w)) {
    KAVPN2::CZASJ(80);
    TARVIK::PISZLN("Trochę ci ręce latają, więc nie udaje Ci się sklecić sideł."_w);
    return;
  }
  TARVIK::PISZLN("Zakładasz sidła na zwierzynę i oddalasz się chyłkiem za pobliskie drzewo."_w);
  platform::clock::delay(5000);
  // The pointers stay valid because each _w literal refers to a static string. The draw picks only
  // the noun: kGame is handed over whichever animal is named.
  static const std::string* const kCatch[4] = {&"zająca"_w, &"kuropatwę"_w, &"królika"_w, &"bażanta"_w};
  const std::string& caught = *kCatch[Random(4)];
  TARVIK::PISZLN("Coś się szamoce w sidłach, okazuje się, że złapałeś "_w + caught + ".");
  platform::clock::delay(1500);
  TARVIK::PISZLN("Szybko oprawiasz upolowaną zwierzynę."_w);
  KAVPN2::DOSTAJESZPRZEDMIOT(kGame, 1, G1.PRZYSOBIE);
  KAVPN2::CZASJ(180);
}

void dress_wounds() {
  if (G1.HP >= G1.HPS) {
    TARVIK::PISZLN("Przecież jesteś zdrowy jak rydz!"_w);
    return;
  }
  if (BOOLE[FLAG::OPATRZONY]) {
    TARVIK::PISZLN("Nie masz czego opatrywać."_w);
    return;
  }
  KAVPN2::CZASJ(80);
  // A failed roll stores 0, so the command can be tried again; success sets the flag the guard
  // above refuses on.
  BOOLE[FLAG::OPATRZONY] = UMI(0, "opatrywanie ran") ? 1 : 0;
  TARVIK::PISZLN("Opatrujesz sobie rany.");
}

void campfire() {
  // An unknown skill ends here, before the roll, and so costs neither time nor HP.
  if (!CZYMASZUMI("ognisko")) {
    TARVIK::PISZLN("Nie masz pojęcia jak się do tego zabrać."_w);
    return;
  }
  if (UMI(0, "ognisko")) {
    TARVIK::PISZLN(
        "Za pomocą dwóch deseczek rozpalasz ogień, dorzucasz trochę drewna i już ognisko się buzuje."_w);
    platform::clock::delay(1000);
    OGNISKO = G1.LOKAC;
    KAVPN2::CZASJ(60);
    platform::clock::delay(1000);
    return;
  }
  KAVPN2::CZASJ(80);
  TARVIK::PISZLN("Poparzyleś się tylko, a ogniska i tak nie rozpaliłeś"_w);
  platform::clock::delay(100);
  G1.HP -= Random(20);
}

}  // namespace

void CHECKWAR() {
  Randomize();
  if (ROZKAZ[1] == "sidła"_w) snares();
  if (ROZKAZ[1] == "opatrz") dress_wounds();
  if (ROZKAZ[1] == "ognisko") campfire();
}

}  // namespace PROFF2
