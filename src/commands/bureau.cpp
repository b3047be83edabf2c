/*
 * Lets the player take a job at a bureau counter, cancel it, or hand it in for a reward. The job's
 * state is shared between G1.QUESTBT and two flags in BOOLE, and the commands keep them in step.
 * RQ also selects the text to show, so it is zeroed only after the last text that depends on it.
 */
#include "commands/bureau.h"

#include "character/levels.h"
#include "codec/cp1250.h"
#include "items/itemlist.h"
#include "items/money.h"
#include "platform/clock.h"
#include "scripts/blocks.h"
#include "scripts/bureau.h"
#include "state/flags.h"
#include "state/player.h"
#include "text/keyed.h"
#include "text/random.h"
#include "text/strings.h"
#include "text/writers.h"

namespace {

bool at_counter() { return G1.LOKAC == bureau::COUNTER_1 || G1.LOKAC == bureau::COUNTER_2; }

void quoted(const std::string& s) { TARVIK::PISZLN("\"" + s + "\""); }

// With RQ at 7 and "ok" the key is "rq7ok", so this must run while RQ still holds the job.
void kind_text(const char* what) { KAVPN2::OPISTN("rq" + COMMON::SES(G1.QUESTBT.RQ) + what, 1); }

// The job is over, whichever way it ended.
void over() {
  KAVPN2::QUESTTERMINATE();
  BOOLE[FLAG::ZADANIE_WYKONANE] = BOOLE[FLAG::ZADANIE] = 0;
  G1.QUESTBT.RQ = 0;
}

void reward() {
  kind_text("ok");
  // At level 10 a roll of 4 gives 11 * 11 = 121 experience, and a gold roll of 20 gives 20 + 30 +
  // 50 = 100 coins.
  MAIN::GAINEXP(static_cast<LongInt>(G1.LEVEL + 1) * (COMMON::RAND(11) + 7));
  const LongInt gold = COMMON::RAND(35) + 30 + 5 * static_cast<LongInt>(G1.LEVEL);
  items::gain_gold(gold);
  TARVIK::PISZLN("Nagroda za wykonanie zadania: "_w + COMMON::SES(gold) + " złotych monet."_w);
  MAIN::LEVTEST();
  platform::clock::delay(120);
  // Each extra is rolled separately, so one job can bring several of them or none.
  if (COMMON::RAND(40) == 1) {
    KAVPN2::OPISTN("gaintre", 1);
    ++G1.TRENS;
  }
  platform::clock::delay(120);
  if (COMMON::RAND(20) == 1) {
    KAVPN2::OPISTN("gaincwi", 1);
    ++G1.PRAK;
  }
  platform::clock::delay(120);
  if (COMMON::RAND(5) == 1) {
    KAVPN2::OPISTN("gainrep", 1);
    COMMON::MODSHORTINT(G1.REPUT, COMMON::RAND(2) + 2);
  }
  platform::clock::delay(120);
  if (COMMON::RAND(60) == 1) {
    KAVPN2::OPISTN("gaintelix", 1);
    KAVPN2::DOSTAJESZPRZEDMIOT(bureau::ELIXIR, 1, G1.PRZYSOBIE);
  }
  over();
}

}  // namespace

namespace MAIN {

void przyjmij_zadanie() {
  if (!at_counter()) {
    TARVIK::PISZLN("Nikt tu nie ma dla Ciebie zadania");
    return;
  }
  // Tested before the time left, so a finished job gets the "hand it in" reply even while its time
  // is still running.
  if (KAVPN2::QUESTCOMPLETE()) {
    quoted("Najpierw zdaj zadanie, którego się podjąłeś."_w);
  } else if (G1.QUESTBT.ILECZASU != 0) {
    quoted("Już masz zadanie, nie możesz się podjąć dwóch naraz."_w);
  } else if (G1.QUESTBT.CZYDOSTANIESZ) {
    // A completion flag left standing would let zdaj_zadanie pay for the new job at once.
    BOOLE[FLAG::ZADANIE_WYKONANE] = 0;
    KAVPN2::QUESTINIT();
  } else {
    KAVPN2::OPISTN("zadnext", 1);
  }
}

void anuluj_zadanie() {
  if (!at_counter()) {
    TARVIK::PISZLN("Nikt tu nie ma dla Ciebie zadania");
    return;
  }
  if (G1.QUESTBT.RQ == 0) {
    TARVIK::PISZLN("Nie podejmowałeś się żadnego zadania..."_w);
    return;
  }
  KAVPN2::QUESTTERMINATE();
  BOOLE[FLAG::ZADANIE_WYKONANE] = BOOLE[FLAG::ZADANIE] = 0;
  kind_text("non");
  G1.QUESTBT.RQ = 0;
}

void zdaj_zadanie() {
  // Each counter needs its own clerk present; taking or cancelling a job asks only for the place.
  const bool clerk = (G1.LOKAC == bureau::COUNTER_1 && G1.BOOLE_MOBY[bureau::CLERK_1]) ||
                     (G1.LOKAC == bureau::COUNTER_2 && G1.BOOLE_MOBY[bureau::CLERK_2]);
  if (!clerk) {
    TARVIK::PISZLN("Nikt tu nie ma dla Ciebie zadania.");
    return;
  }
  if (!BOOLE[FLAG::ZADANIE]) {
    TARVIK::PISZLN("Nie podejmowałeś się żadnego zadania..."_w);
    return;
  }
  // Time matters only for a job that is not done: a completed one is rewarded even when ILECZASU
  // is 0.
  if (!KAVPN2::QUESTCOMPLETE() && !BOOLE[FLAG::ZADANIE_WYKONANE]) {
    if (G1.QUESTBT.ILECZASU != 0) {
      quoted("Masz jeszcze czas na wykonanie zadania.");
      return;
    }
    quoted("Czas na wykonanie zadania minął."_w);
    KAVPN2::QUESTSTOP();
    BOOLE[FLAG::ZADANIE_WYKONANE] = BOOLE[FLAG::ZADANIE] = 0;
    kind_text("non");
    over();
    return;
  }
  reward();
}

}  // namespace MAIN
