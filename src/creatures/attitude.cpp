#include "creatures/attitude.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "codec/cp1250.h"
#include "creatures/fight.h"
#include "creatures/registry.h"
#include "creatures/seeing.h"
#include "platform/terminal.h"
#include "scripts/actions.h"
#include "scripts/events.h"
#include "scripts/quests.h"
#include "state/arealist.h"
#include "state/combat.h"
#include "state/flags.h"
#include "state/player.h"
#include "state/reset.h"
#include "text/codepage.h"
#include "text/editor.h"
#include "text/random.h"
#include "text/strings.h"
#include "text/writers.h"

namespace {

using Wide = std::int64_t;

constexpr LongInt kZnakAresztu = -8000;  // NIECHEC of a creature made hostile by a resisted arrest
constexpr ShortInt kReputacjaAresztu = -115;

Wide niechec(const TSMOB& m) { return m.NUMER >= 1 && m.NUMER <= MOBY_MAX ? MOBY[m.NUMER].NIECHEC : 0; }

// The creature's alignment scaled to the player's range, the player's own,
// and the start both formulas share.
struct Opening {
  Wide M, P, A;
};

Opening opening(const TSMOB& m) {
  Opening o{static_cast<Wide>(m.MORALE) * 8, static_cast<Wide>(G1.MORALE), 0};
  const Wide M = o.M, P = o.P;
  if ((M > 500 && P < -500) || (M < -500 && P > 500) || (M < -500 && P >= -500 && P <= 500)) o.A = -7101;
  if (P < -500 && M < -500) o.A = -3500;
  return o;
}

// Racial likes and grudges; a troll (race 11) is liked by the aggression
// formula and disliked by the dislike formula.
Wide race_terms(const TSMOB& m, Wide troll) {
  const int R = G1.RASA, r = m.RASA;
  Wide a = 0;
  if (R == 2 && r == 4) a -= 2500;
  if (R == 4 && r == 2) a -= 2500;
  if (R == r) a += 1000;
  if (R == 2 && r == 2) a += 500;
  if (R == 3 && r == 4) a -= 1000;
  if (R == 1 && r != 1) a += 1000;
  if (r == 11) a += troll;
  if (R == 2 && r == 11) a += 1000;
  return a;
}

bool bad_reputation(const TSMOB& m) { return m.REPUT < -50 || G1.REPUT < -50; }
Wide reputation_term(const TSMOB& m) { return (static_cast<Wide>(G1.REPUT) - m.REPUT) * 40; }

void colour(int c) { platform::term::set_color(c); }

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

// The creature the player strikes, from his pair of the fight table; 0 when
// no pair names one.
Word players_opponent() {
  for (const TWALKA& w : WALKAA)
    if (w.ACY == 0 && w.ANY >= 1 && w.ANY <= MOBY_MAX) return static_cast<Word>(w.ANY);
  return 0;
}

void wake(Word n) {
  BOOLE[FLAG::SPI] = 0;
  TARVIK::PISZLN("Ktoś cię budzi."_w);
  TARVIK::PISZLN(COMMON::ZDUZEJ(creatures::name_of(n)) + " mówi: \""_w + "Tutaj nie wolno spać."_w);
  G1A.WIEZ_SPAN = static_cast<Word>(G1A.WIEZ_SPAN + 1);
  COMMON::MODSHORTINT(G1.REPUT, -3);
}

void sentence(Word days) {
  TARVIK::PISZLN(quoted("Zostajesz skazany na "_w + COMMON::SES(days) + " dni aresztu."));
}

void charges() {
  TARVIK::PISZLN("-");
  TARVIK::PISZLN2("{k:15}" + quoted("Zostajesz oskarżony o: "_w));
  struct Charge {
    Word count;
    const std::string& text;
  };
  const Charge all[] = {{G1A.WIEZ_WALK, " burd na terenie miasta"_w},
                        {G1A.WIEZ_WALKS, " walk ze strażnikami"_w},
                        {G1A.WIEZ_OPOROW, " stawiań oporu przy aresztowaniu"_w},
                        {G1A.WIEZ_SPAN, " prób spania na terenie miasta"_w}};
  for (const Charge& c : all)
    if (c.count != 0) TARVIK::PISZLN2("- " + COMMON::SES(c.count) + c.text);
  TARVIK::PISZLN2("--");
}

// The jail: the sentence cut by the percentage script 34 gives, the arrest
// quest started and handed the days.
Word go_to_jail() {
  platform::term::clrscr();
  MAIN::ZROB("~zrob.L.(279,358,13);miasto.are");
  MAIN::ZROB("~zrob.!.spójrz"_w);
  charges();
  Word days = static_cast<Word>(10 * G1A.WIEZ_WALK + 20 * G1A.WIEZ_WALKS + 5 * G1A.WIEZ_OPOROW +
                                5 * G1A.WIEZ_SPAN + COMMON::RAND(5));
  sentence(days);
  days = creatures::cut_sentence(days, NEWGAD::RUN_SKRYPT(34, "", ""));
  sentence(days);
  TARVIK::PISZLN("");
  QUESTS::INITQUEST("0090;areszt");
  MAIN::ZROB("~zrob.L.(277,360,12);underdes.are");
  MAIN::ZROB("~zrob.!.spójrz"_w);
  // The counter command comes first and the quest after the ";".
  MAIN::ZROB("~zrob.l." + COMMON::SES(days) + ";0090");
  G1A.WIEZ_WALK = G1A.WIEZ_WALKS = G1A.WIEZ_OPOROW = G1A.WIEZ_SPAN = 0;
  return 1;
}

// Set while an arrest runs: the commands it runs move the clock, and a guard
// met on the way must not start a second arrest inside the first.
bool g_arrest_running = false;
const state::OnReset forget_arrest{[] { g_arrest_running = false; }};

}  // namespace

namespace creatures {

Word cut_sentence(Word days, Word percent) {
  // A percentage above 100 would wrap the sentence below zero.
  const Word r = std::min<Word>(percent, 100);
  const Extended cut = std::nearbyint(static_cast<Extended>(r) * days / 100.0L);
  return static_cast<Word>(days - static_cast<Word>(cut));
}

}  // namespace creatures

namespace TARVIK {

LongInt WYLICZAGRESJE(const TSMOB& m) {
  Opening o = opening(m);
  Wide a = o.A;
  if (a != -7101) {
    a += race_terms(m, 2000);
    if (bad_reputation(m)) a += reputation_term(m);
    a += niechec(m);
  }
  a = std::clamp<Wide>(a, -10000, 10000);
  return saturate<LongInt>(a + niechec(m));
}

LongInt WYLICZNIECHEC(const TSMOB& m) {
  if (PROFF2::CZY2(MOBCODE::BEZ_NIECHECI, m)) return 0;
  Opening o = opening(m);
  const Wide M = o.M, P = o.P;
  Wide a = o.A;
  if (M >= -200 && M <= 200 && P * 8 > 500) a = 2000;
  if ((P > 500 && M > 500) || (P >= -200 && P <= 200 && M > 500)) a = 4100;
  if (a >= -7100 && a <= 7100) {
    a += race_terms(m, -2000);
    if (bad_reputation(m)) a += reputation_term(m);
    if (m.REPUT > -10) a += static_cast<Wide>(G1.REPUT) * 50;
    if (m.REPUT < -50 && G1.REPUT < -50) a -= static_cast<Wide>(G1.REPUT) * 50;
    a += niechec(m);
  }
  return saturate<LongInt>(a);
}

}  // namespace TARVIK

namespace MOBS {

Word ARESZT() {
  if (G1.REPUT < -125 || G1.REPUT > kReputacjaAresztu || g_arrest_running) return 0;
  g_arrest_running = true;
  struct Done {
    ~Done() { g_arrest_running = false; }
  } done;
  TARVIK::PISZLN(quoted("Jesteś aresztowany!!"_w) + " Dajesz się aresztować czy wszczynasz walkę? a/w"_w);
  // At the end of input the line reader ends the game cleanly.
  if (TARVIK::WYBKLAW("aw") == 'a') return go_to_jail();
  G1A.WIEZ_OPOROW = static_cast<Word>(G1A.WIEZ_OPOROW + 1);
  G1A.WIEZ_WALKS = static_cast<Word>(G1A.WIEZ_WALKS + 1);
  NEWGAD::RUN_SKRYPT(32, "", "");
  return 2;
}

void CHECKAGRESYW() {
  colour(7);
  // A player killed in this time unit has his death to come first: a fight
  // started now would end at once and its last time unit would start the
  // next one, without end.
  if (G1.HP < 0) return;
  const bool fight = BOOLE[FLAG::WALKA];
  for (const TMOBWLOK_SLOT& slot : MOBLOK.MOBYTS) {
    const Word n = slot.NUMER;
    if (n == 0 || n > MOBY_MAX || WALKA_WALCZY(n)) continue;
    const TSMOB m = slot.TM;
    if (!creatures::sees_player(m)) continue;
    const bool guard = PROFF2::CZY2(MOBCODE::STRAZNIK, m);
    if (guard && BOOLE[FLAG::SPI]) wake(n);
    if (guard && !fight) {
      const Word r = ARESZT();
      if (r == 1) return;
      if (r == 2) MOBY[n].NIECHEC = kZnakAresztu;
    }
    const LongInt a = TARVIK::WYLICZAGRESJE(m);
    if ((a > 4000 || PROFF2::CZY2(MOBCODE::PRZYZWANY, m) || PROFF2::CZY2(MOBCODE::TOWARZYSZ, m)) && fight) {
      WALKA_DODAJMOBA(n, true);
      return;
    }
    const bool night = G1.CZAS > 4000 || G1.CZAS < 600;
    if (a < -7000 || (fight && a < -4000) || PROFF2::CZY2(MOBCODE::AGRESYWNY, m) ||
        (PROFF2::CZY2(MOBCODE::WROGI_NOCA, m) && night)) {
      if (!fight) {
        TARVIK::PISZLN(COMMON::ZDUZEJ(creatures::name_of(n)) + " rzuca się na Ciebie!!!"_w);
        MAIN::WALKA(n, G1);
      } else {
        WALKA_DODAJMOBA(n, false);
      }
      return;
    }
    if (guard && fight) {
      // A guard sides with the player against a creature of bad repute, and
      // against him otherwise; with no opponent in the table it waits.
      const Word opponent = players_opponent();
      if (opponent == 0) return;
      if (KAVPN2::MOBINFO(opponent, 1) < 0) {
        WALKA_DODAJMOBA(n, true);
      } else {
        WALKA_DODAJMOBA(n, false);
        G1A.WIEZ_WALK = static_cast<Word>(G1A.WIEZ_WALK + 1);
      }
      return;
    }
  }
}

}  // namespace MOBS
