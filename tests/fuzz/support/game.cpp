#include "support/game.h"

#include <filesystem>
#include <system_error>

#include "commands/interpreter.h"
#include "commands/startup.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "state/aliases.h"
#include "state/arealist.h"
#include "state/brewing.h"
#include "state/combat.h"
#include "state/command.h"
#include "state/creatures.h"
#include "state/effects.h"
#include "state/exits.h"
#include "state/flags.h"
#include "state/journal_state.h"
#include "state/location_state.h"
#include "state/modes.h"
#include "state/objects_state.h"
#include "state/player.h"
#include "state/prompt_state.h"
#include "state/questmobs.h"
#include "state/quests.h"
#include "state/save_state.h"
#include "state/script_state.h"
#include "state/shops.h"
#include "state/window.h"
#include "state/world.h"
#include "support/harness.h"
#include "text/qlist.h"
#include "text/random.h"
#include "world/clock.h"

namespace fuzz {

void fresh_state() {
  platform::keys::unscript();
  platform::clock::set_virtual(true);
  SetRandSeed(0);
  ALIAS = TALIASY{};
  ROZKHIST = TROZKHIST{};
  MOBYWK = TKRAINAMOBY{};
  MOBLOK = TMOBWLOK{};
  MMM = decltype(MMM){};
  TOTAL_HAPMOB = 0;
  WALKAA = decltype(WALKAA){};
  AGRESYW = 0;
  LICZMOBRUCH = 0;
  DELAJ = 0;
  ROZKAZ = TSTRTAB{};
  ROZKAZ_OB = TSTRTAB{};
  CJ = true;
  S.clear();
  MOBY = decltype(MOBY){};
  GLOB_CZAR.clear();
  AREA = TAREA{};
  BOOLE = TBOOLE{};
  FLOG = "dat/log.dat";
  LOKFLAGS.clear();
  CZYE = CZYWE = CZYN = CZYS = CZYU = CZYD = false;
  LOKQ = NOEXIT = false;
  KNAZWA = 10;
  KWYJSCIA = 13;
  KTEXT = 7;
  SWQP.clear();
  DAWAJLOKACJE = false;
  OGNISKO = TLOKWSP{};
  CZYDZIEN = SWIATLO = false;
  LOKRELOADING = false;
  MOWA_ENABLED = true;
  KROPKA = 4;
  LOG_ENABLED = false;
  EXEC_BEZOKIEN = true;
  EXEC_INTRO = true;
  DEBUG = CHEATY = TESTWALKA_DEFINED = false;
  OBIEKTY = TOBIEKTY{};
  G1 = TGRACZ{};
  G1A = TGRACZ_ADD{};
  PROMPTS.clear();
  PAQ = 0;
  ZNAK = 0;
  MOBQ = decltype(MOBQ){};
  QLISTTAB::INIT_L(QUESTT);
  SLOT = 0;
  ZAPISANA = false;
  CHECKQUEST = false;
  SKRYPT_RANDOM = 0;
  SHOP = TSHOPY{};
  ELIK = TELIK{};
  QLIST::TPOJ_INIT_L(SWIAT.POJEMNIKI);
  QLIST::TLOKOBJ_INIT_L(SWIAT.LOKOBJE);
  LOKOBJ = TLOKOBJLIST{};
  MOBS::TRYB = 1;
  MAIN::S2T = false;
  MAIN::ILEROZKAZOW = 0;
}

void player_at(const TLOKWSP& at, const char* area) {
  G1.TRYB = 3;
  G1.LOKAC = at;
  G1.PLIKAREA = area;
  G1.LEVEL = 3;
  G1.HPS = G1.HP = 30;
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
  std::filesystem::remove_all(platform::files::config_dir(), ec);
  std::filesystem::remove(std::filesystem::path(dir()) / "dat" / "log.dat", ec);
  return code;
}

}  // namespace fuzz
