#include "state/reset.h"

#include <functional>
#include <vector>

#include "platform/files.h"
#include "state/aliases.h"
#include "state/arealist.h"
#include "state/brewing.h"
#include "state/clock_state.h"
#include "state/combat.h"
#include "state/command.h"
#include "state/creatures.h"
#include "state/editor_state.h"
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
#include "state/random_state.h"
#include "state/save_state.h"
#include "state/script_state.h"
#include "state/settings_state.h"
#include "state/shops.h"
#include "state/window.h"
#include "state/world.h"

namespace state {

namespace {

using Restorer = std::function<void()>;

// One restorer for each global of state/ that a copy can put back, holding
// the value the global had as the process started: this object is defined
// after the headers that define the globals, so it is made after them.
std::vector<Restorer> make_restorers() {
  std::vector<Restorer> r;
  auto keep = [&r](auto& global) { r.push_back([&global, initial = global] { global = initial; }); };
  keep(G1); keep(G1A); keep(BOOLE); keep(SHOP); keep(MOBY); keep(MOBQ); keep(MMM); keep(MOBYWK);
  keep(MOBLOK); keep(TOTAL_HAPMOB); keep(ALIAS); keep(ROZKHIST); keep(ELIK); keep(WALKAA);
  keep(AGRESYW); keep(LICZMOBRUCH); keep(DELAJ); keep(QA); keep(MLANY); keep(UCIECZKA);
  keep(NOATAK); keep(KLAW); keep(LICZNIK); keep(ATAK); keep(EFEKT); keep(EFEKTM); keep(CZYWY);
  keep(CZYMA); keep(PM); keep(PD); keep(PC); keep(PB); keep(PN); keep(ROZKAZ); keep(ROZKAZ_OB);
  keep(CJ); keep(S); keep(GLOB_CZAR); keep(AREA); keep(FLOG); keep(LOKFLAGS); keep(CZYE);
  keep(CZYWE); keep(CZYN); keep(CZYS); keep(CZYU); keep(CZYD); keep(LOKQ); keep(NOEXIT);
  keep(KNAZWA); keep(KWYJSCIA); keep(KTEXT); keep(SWQP); keep(DAWAJLOKACJE); keep(OGNISKO);
  keep(CZYDZIEN); keep(SWIATLO); keep(LOKRELOADING); keep(MOWA_ENABLED); keep(KROPKA);
  keep(LOG_ENABLED); keep(EXEC_BEZOKIEN); keep(EXEC_INTRO); keep(DEBUG); keep(CHEATY);
  keep(TESTWALKA_DEFINED); keep(OBIEKTY); keep(PROMPTS); keep(PAQ); keep(ZNAK); keep(SLOT);
  keep(ZAPISANA); keep(CHECKQUEST); keep(SKRYPT_RANDOM); keep(POSS); keep(MOBS::TRYB);
  keep(LOKOBJ); keep(RandSeed); keep(COMMON::LASTRAND); keep(COMMON::LICZW);
  keep(COMMON::WIATRAKENABLED); keep(COMMON::SHOWCZAS_CZAS); keep(COMMON::H); keep(COMMON::M);
  keep(COMMON::S); keep(COMMON::HUND); keep(KAVPN2::JEDNOSTKI); keep(KAVPN2::HH); keep(KAVPN2::MM);
  keep(KAVPN2::SS); keep(KAVPN2::CODE); keep(MAIN::S2T); keep(MAIN::ILEROZKAZOW); keep(PROFF2::TXT);
  keep(PROFF2::CZAR_OBR); keep(PROFF2::MANALOSTREQ); keep(fight::QPRZEC); keep(MEMPOLEC);
  keep(MURGINIT::WINAMP); keep(MURGINIT::SYSTEM_OS); keep(MURGINIT::MUSIC_TRACK);
  return r;
}

const std::vector<Restorer> restorers = make_restorers();

std::vector<void (*)()>& hooks() {
  static std::vector<void (*)()> registered;
  return registered;
}

}  // namespace

OnReset::OnReset(void (*forget)()) { hooks().push_back(forget); }

void reset() {
  for (const Restorer& put_back : restorers) put_back();
  // The lists own their cells, so they are started afresh instead of copied.
  QUESTT = LISTTQUEST{};
  SWIAT.POJEMNIKI.reset();
  SWIAT.LOKOBJE.reset();
  // The held copies of data files are read again: a test may have put
  // other files in their place.
  platform::files::forget_held();
  for (void (*forget)() : hooks()) forget();
}

}  // namespace state
