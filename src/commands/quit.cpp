#include "commands/quit.h"

#include <string>

#include "codec/cp1250.h"
#include "commands/screens.h"
#include "commands/settings.h"
#include "platform/clock.h"
#include "platform/process.h"
#include "platform/terminal.h"
#include "saves/save.h"
#include "scripts/blocks.h"
#include "state/flags.h"
#include "state/player.h"
#include "state/save_state.h"
#include "text/editor.h"
#include "text/keyed.h"
#include "text/screen.h"
#include "text/writers.h"

namespace {

// The terminal's plain line input, of which only the first `keep` bytes are
// kept.
std::string plain_line(std::size_t keep) {
  std::string line = editor::read_plain_line();
  if (line.size() > keep) line.resize(keep);
  return line;
}

// The farewell, the credits, and the end of the program.
[[noreturn]] void leave() {
  KAVPN2::WSP();
  G1.PASKI.clear();
  KAVPN2::OPISTN("koniec", 3);
  platform::clock::delay(4000);
  MURGINIT::MUSIC_PLAY("[credits]");
  MOBS::CREDITS();
  KAVPN2::NORM();
  BOOLE[FLAG::WYJSCIE] = 1;
  // Nothing more happens in a game that was left: no end-of-command step.
  platform::quit(0);
}

}  // namespace

namespace MAIN {

void WYJDZ(Byte mode) {
  if (mode == 0) platform::quit(0);
  if (mode == 2) {
    KAVPN2::OPISTN("koniec", 3);
    BOOLE[FLAG::WYJSCIE] = 1;
    return;
  }
  if (mode != 1) return;
  TARVIK::PISZLN(" Czy na pewno chcesz wyjsc? (pamietaj o zapisaniu gry!)");
  TARVIK::PISZLN(" 1) Tak / 2) Nie / 3) Zapisz i wyjdz");
  const std::string answer = plain_line(5);
  if (answer == "1") leave();
  if (answer == "2") {
    BOOLE[FLAG::WYJSCIE] = 0;
    return;
  }
  if (answer == "3") {
    const bool had_save = ZAPISANA;
    ZAPISANA = true;
    if (!SAVE()) {
      // The save said why; the game goes on rather than being lost.
      ZAPISANA = had_save;
      return;
    }
    TARVIK::PISZLN("Gra została zapisana."_w);
    platform::clock::delay(1500);
    leave();
  }
}

}  // namespace MAIN
