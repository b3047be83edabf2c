#include "commands/movement.h"

#include <string>

#include "character/skills.h"
#include "codec/cp1250.h"
#include "commands/interpreter.h"
#include "scripts/blocks.h"
#include "state/command.h"
#include "state/flags.h"
#include "state/location_state.h"
#include "state/player.h"
#include "text/keyed.h"
#include "text/random.h"
#include "text/writers.h"
#include "world/hooks.h"
#include "world/movement.h"

namespace {

constexpr LongInt kPijany = 3000;  // above this the player staggers

void noway() { KAVPN2::OPISTN("noway", 1); }

// The exit of the described square in direction letter c; false for a
// letter that names no direction.
bool exit_towards(char c) {
  switch (c) {
    case 'e': return CZYE;
    case 'w': return CZYWE;
    case 'n': return CZYN;
    case 's': return CZYS;
    case 'u': return CZYU;
    case 'd': return CZYD;
    default: return false;
  }
}

}  // namespace

namespace MAIN {

void ruch() {
  BOOLE[FLAG::SKRADANIE] = 0;

  if (ROZKAZ[1] == "skradaj") {
    if (S2T) {
      if (PROFF2::CZYMASZUMI("skradanie")) {
        BOOLE[FLAG::SKRADANIE] = world::hooks::umi("skradanie") ? 1 : 0;
        G1.MV = static_cast<Real>(static_cast<Extended>(G1.MV) - WSP_PORUSZANIA());
      }
      // Only the first letter of the word counts: it is not looked up.
      ROZKAZ[1] = ROZKAZ[2];
    } else {
      TARVIK::PISZLN("W jakim kierunku chcesz się zakraść?"_w);
      std::string w = ROZKAZ[1].str();
      w[0] = 'q';
      ROZKAZ[1] = w;
    }
  }

  if (G1.LICZP > kPijany) {
    std::string open;
    for (char c : std::string("ewnsud"))
      if (exit_towards(c)) open += c;
    if (open.empty()) {
      noway();
      return;
    }
    ROZKAZ[1] = std::string(1, open[Random(static_cast<LongWord>(open.size()))]);
  }

  if (ROZKAZ[1].empty()) return;
  const char c = ROZKAZ[1].view()[0];
  if (std::string_view("ewnsud").find(c) == std::string_view::npos) return;
  if (exit_towards(c)) IDZIEM(c);
  else noway();
}

}  // namespace MAIN
