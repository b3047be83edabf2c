/*
 * Brings the game's globals to a known state, then lets a harness run one piece of the game or a
 * whole session on scripted keys. play() resets before it scripts its keys, since fresh_state()
 * also drops any script in place. player_at() writes into G1, which the reset would overwrite, so
 * it comes after.
 */
#include "support/game.h"

#include <filesystem>
#include <system_error>

#include "commands/interpreter.h"
#include "commands/startup.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "state/flags.h"
#include "state/player.h"
#include "state/reset.h"
#include "support/harness.h"
#include "text/qlist.h"
#include "text/random.h"
#include "world/clock.h"

namespace fuzz {

void fresh_state() {
  platform::keys::unscript();
  platform::clock::set_virtual(true);
  state::reset();
  SetRandSeed(0);
}

void player_at(const TLOKWSP& at, const char* area) {
  G1.TRYB = 3;
  G1.LOKAC = at;
  G1.PLIKAREA = area;
  G1.LEVEL = 3;
  G1.HPS = 30;
  G1.HP = 30;
  G1.DZIENSMIERCI = 30000;
  BOOLE[FLAG::TEKST] = 1;
  BOOLE[FLAG::DALEJ] = 1;
}

Start start_for(std::uint8_t choice) {
  // Both starting areas, each with a fighter and a spell caster, either sex.
  static const char* const kRaces[] = {"czlowiek", "krasnolud", "elf", "hobbit"};
  static const char* const kProfessions[] = {"wojownik", "mag", "lowca", "kleryk",
                                             "zlodziej", "nekromanta", "skrytobojca", "elementalista"};
  Start s;
  // The top three bits give 0..7, folded onto pages 1..5: 0xE0 gives 7 % 5 + 1 = 3. Bit 7 also
  // chooses the sex below.
  s.code_page = 1 + (choice >> 5) % 5;
  s.keys = std::string("N\nJan\n") + kRaces[(choice >> 3) & 3] + "\n" + kProfessions[choice & 7] +
           "\n" + ((choice & 0x80) ? "k" : "m") + "\n\x1b";
  return s;
}

int play(const Start& start, const std::string& typed, std::uint64_t budget) {
  fresh_state();
  const std::uint64_t from = KAVPN2::JEDNOSTKI;
  if (budget == 0) platform::keys::script(start.keys + typed);
  else platform::keys::script(start.keys + typed, [from, budget] { return KAVPN2::JEDNOSTKI - from < budget; });
  const int code = run([&] { MAIN::MURGWAL({"/cp" + std::to_string(start.code_page)}); });
  platform::keys::unscript();
  std::error_code ec;
  // Errors go into ec, so a run that wrote no saves or journal does not throw here.
  std::filesystem::remove_all(platform::files::config_dir(), ec);
  std::filesystem::remove(std::filesystem::path(dir()) / "dat" / "log.dat", ec);
  return code;
}

}  // namespace fuzz
