// The fight loop: the start of a fight with its opening move, the rounds
// paced in real time, the status line and the end of the fight.
#include "creatures/fight.h"

#include <algorithm>
#include <cmath>

#include "character/skills.h"
#include "codec/cp1250.h"
#include "creatures/actions.h"
#include "creatures/arealist.h"
#include "creatures/death.h"
#include "creatures/draws.h"
#include "creatures/fight_internal.h"
#include "creatures/registry.h"
#include "creatures/wording.h"
#include "platform/clock.h"
#include "platform/keys.h"
#include "platform/terminal.h"
#include "state/arealist.h"
#include "state/combat.h"
#include "state/command.h"
#include "state/flags.h"
#include "state/location_state.h"
#include "state/player.h"
#include "state/seams.h"
#include "text/codepage.h"
#include "text/random.h"
#include "text/screen.h"
#include "text/strings.h"
#include "text/writers.h"
#include "world/clock.h"
#include "world/movement.h"

namespace fight {

namespace {
constexpr char kNoKey = '\xF1';
}  // namespace

// The round's wait: G1.CWALKI hundredths of a second on the monotonic clock,
// cut short by a key; "+" and "-" change the pace.
char wait_for_key() {
  const std::uint64_t start = platform::clock::monotonic_ms();
  DELAJ = static_cast<LongInt>(start / 10);
  for (;;) {
    platform::clock::delay(1);
    if (platform::keys::keypressed()) {
      const char k = static_cast<char>(platform::keys::readkey());
      if (k == '+') G1.CWALKI = static_cast<Word>(std::min<LongInt>(G1.CWALKI + 10, 0xFFFF));
      if (k == '-') G1.CWALKI = static_cast<Word>(std::max<LongInt>(G1.CWALKI - 10, 1));
      return k;
    }
    if (platform::clock::monotonic_ms() - start > static_cast<std::uint64_t>(G1.CWALKI) * 10) return kNoKey;
  }
}

LongInt handicap() {
  LongInt q = 0;
  for (const TWALKA& w : WALKAA) {
    if (w.ACY > 0 && w.ANY == 0) ++q;
    if (w.ACY == 0 && w.ANY > 0) --q;
  }
  return q;
}

namespace {

bool any_pair() {
  for (const TWALKA& w : WALKAA)
    if (w.ANY > 0 || w.ACY > 0) return true;
  return false;
}

}  // namespace

// The flight: true when the player got away.
bool flight() {
  if (!UCIECZKA || fight::rand(8) >= 4 - QPRZEC) return false;
  std::string exits;
  const std::pair<bool, char> order[] = {{CZYE, 'e'}, {CZYWE, 'w'}, {CZYS, 's'},
                                         {CZYN, 'n'}, {CZYU, 'u'}, {CZYD, 'd'}};
  for (const auto& [open, letter] : order)
    if (open) exits += letter;
  if (exits.empty()) {
    TARVIK::PISZLN("Stąd się nie da uciec!!"_w);
    return false;
  }
  const Word k = static_cast<Word>(fight::rand(static_cast<Word>(exits.size())) % exits.size());
  return MAIN::IDZIEM(exits[k]);
}

// A creature found below 0 hit points dies; false when no enemy is left.
bool deaths() {
  for (Word s = 1; s <= 20; ++s) {
    const LongInt c = WALKAA[s].ACY;
    if (!creature(c) || hp(c) >= 0) continue;
    MAIN::WALKA_USMIERC(static_cast<Word>(c), c == QA, true);
    MOBS::WALKA_USUNMOBA(c);
    if (!MOBS::WALKA_USTAWMOBY()) return false;
  }
  // A creature of the square that stood outside the fight table (an area
  // spell reaches every creature here) dies as well.
  for (const TMOBWLOK_SLOT& m : MOBLOK.MOBYTS) {
    const LongInt c = m.NUMER;
    if (!creature(c) || !G1.BOOLE_MOBY[c] || hp(c) >= 0) continue;
    bool in_table = false;
    for (const TWALKA& w : WALKAA)
      if (w.ACY == c || w.ANY == c) in_table = true;
    if (in_table) continue;
    MAIN::WALKA_USMIERC(static_cast<Word>(c), c == QA, true);
  }
  return true;
}

namespace {

LongInt percent(LongInt c) {
  const Real max = hp_max(c);
  if (max <= 0) return 0;
  return static_cast<LongInt>(std::trunc(hp(c) / max * 100));
}

}  // namespace

void status_line() {
  TARVIK::PISZLN("");
  platform::term::set_color(6);
  TARVIK::PISZ2(seams::prompt());
  platform::term::set_color(4);
  TARVIK::PISZ("  ");
  std::string marks;
  for (const TWALKA& w : WALKAA) {
    if (!creature(w.ACY)) continue;
    const std::string p = COMMON::SES(percent(w.ACY));
    marks += w.ACYFRIEND ? "{k:2}[" + p + "%] " : "{k:4}{" + p + "%} ";
  }
  TARVIK::PISZLN2(marks);
  platform::term::set_color(7);
  TARVIK::PISZLN("");
}

namespace {

constexpr char kEnter = 13;

// Step 17: the player's target below 0 hit points dies; false when no enemy
// is left.
bool target_check() {
  for (Word s = 1; s <= 20; ++s) {
    if (WALKAA[s].ACY != 0 || WALKAA[s].ANY <= 0) continue;
    const LongInt t = WALKAA[s].ANY;
    if (hp(t) >= 0) return true;
    MAIN::WALKA_USMIERC(static_cast<Word>(t), true, true);
    MOBS::WALKA_USUNMOBA(t);
    if (!MOBS::WALKA_USTAWMOBY()) return false;
    TARVIK::PISZLN("");
    UCIECZKA = false;
    PROFF2::DEKLARBOOL();
    if (G1.EXPE < G1.MINEXP) G1.EXPE = G1.MINEXP;
    return true;
  }
  return true;
}

// One round; false when the fight is over.
bool round() {
  KLAW = kNoKey;
  NOATAK = false;
  KAVPN2::CZASJ(1);
  BOOLE[FLAG::OPISANO] = 0;
  KLAW = wait_for_key();
  if (KLAW != kNoKey) PROFF2::KLAWISZWAR(KLAW, "");
  if (!BOOLE[FLAG::WALKA]) {
    platform::term::write("klawisz\n");
    platform::clock::delay(2000);
    return false;
  }
  if (!any_pair()) return false;
  if (MLANY == 0 && !MOBS::WALKA_USTAWMOBY()) return false;
  if (KLAW == kEnter) {
    NOATAK = true;
    platform::keys::flush_pending();
  }
  if (flight()) return false;
  ROZKAZ[1] = "";
  if (!deaths()) return false;
  if (!creatures_strike_creatures()) return false;
  QPRZEC = handicap();
  if (!creatures_strike_player()) return false;
  KAVPN2::CZASJ(1);
  switch (player_strikes()) {
    case Blows::NO_ENEMY:
      return false;
    case Blows::RAN_TO_END:
      ATAK = 1;
      if (QA == 0) return false;
      status_line();
      break;
    case Blows::CUT_SHORT:
      status_line();
      break;
    case Blows::TARGET_DOWN:
      break;
  }
  return target_check();
}

// The start of a fight up to its first round; false when the opening ends
// it at once.
bool start(Word qakp, bool& gadmoby) {
  gadmoby = BOOLE[FLAG::ZDARZENIA] != 0;
  BOOLE[FLAG::ZDARZENIA] = 0;
  for (int f : {FLAG::SPI, FLAG::MEDYTUJE, FLAG::ODPOCZYWA, FLAG::DALEJ, FLAG::ROZMOWA_DALEJ}) BOOLE[f] = 0;
  UCIECZKA = false;
  BOOLE[FLAG::WALKA] = 1;
  LICZNIK = 0;
  QA = qakp;
  WALKAA[1] = TWALKA{qakp, 0, false};
  WALKAA[2] = TWALKA{0, qakp, true};
  MLANY = 2;
  for (MOBIK2& m : MMM) m.REMOVAL = false;
  BOOLE[FLAG::NOWA_WALKA] = 0;
  BOOLE[FLAG::OPATRZONY] = 0;
  MOBY[qakp].NIECHEC = add_sat(MOBY[qakp].NIECHEC, -5000);
  const TSMOB m = record(qakp);
  if (PROFF2::CZY2(MOBCODE::STRAZNIK, m)) {
    COMMON::MODSHORTINT(G1.REPUT, -30);
    ++G1A.WIEZ_WALKS;
  }
  seams::music("[walka]");
  const std::string word = ROZKAZ[1].str();
  const bool strzel = word == "strzel";
  const bool poderznij = word == "poderżnij"_w;
  std::string name;
  if (poderznij) name = COMMON::ZDUZEJ(name_form(qakp, 1));
  if (strzel) name = COMMON::ZDUZEJ(name_form(qakp, 4));
  const bool unwounded = hp(qakp) >= hp_max(qakp);
  if (strzel && unwounded && !opening_shots(name)) return false;
  if (poderznij) {
    if (!unwounded) {
      TARVIK::PISZLN(name + " jest zbyt czujny!.");
    } else if (PROFF2::UMI(0, "poderżnięcie"_w)) {
      MOBS::MODHPMOB(qakp, -(std::trunc(1.5L * G1.LEVEL) + G1.MODDAM));
      TARVIK::PISZLN("Zachodzisz przeciwnika od tyłu i rzucasz się na niego."_w);
    } else {
      TARVIK::PISZLN(name + " nie daje się zaskoczyć."_w);
    }
  }
  TARVIK::PISZLN("Zaczynasz walkę z "_w + name_form(qakp, 5) + ".");
  QPRZEC = 0;
  MAIN::LOADMOB(qakp);
  return true;
}

void end(bool gadmoby) {
  if (G1.EXPE < G1.MINEXP) G1.EXPE = G1.MINEXP;
  for (TWALKA& w : WALKAA) w = TWALKA{};
  MLANY = 0;
  BOOLE[FLAG::WALKA] = 0;
  BOOLE[FLAG::SZAL] = 0;
  BOOLE[FLAG::ZDARZENIA] = gadmoby ? 1 : 0;
  for (MOBIK2& m : MMM) m.REMOVAL = true;
  KAVPN2::CZASJ(1);
  ROZKAZ[1] = "";
  seams::music("[" + G1.PLIKAREA.str() + "]");
}

}  // namespace
}  // namespace fight

namespace MAIN {

void WALKA(LongInt n, TGRACZ&) {
  // A fight needs a creature; a stray number starts none.
  if (!fight::creature(n)) return;
  bool gadmoby = false;
  if (fight::start(static_cast<Word>(n), gadmoby)) {
    while (fight::round()) {
    }
  }
  fight::end(gadmoby);
}

}  // namespace MAIN
