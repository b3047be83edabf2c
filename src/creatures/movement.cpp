/*
 * Moves creatures one square at a time and tells the player about it. RUCHMOB gives one creature
 * of the area list a turn at a random exit, while SCANMOB looks along the four compass lines from
 * the player and draws in creatures that want to come. Both end in SUNMOBA2, which writes the new
 * square into MOBY and, when the player's square is involved, prints the message and keeps MOBLOK
 * in step.
 */
#include "creatures/movement.h"

#include <string>

#include "character/skills.h"
#include "codec/cp1250.h"
#include "creatures/arealist.h"
#include "creatures/attitude.h"
#include "creatures/registry.h"
#include "creatures/seeing.h"
#include "platform/terminal.h"
#include "state/arealist.h"
#include "state/combat.h"
#include "state/exits.h"
#include "state/flags.h"
#include "state/player.h"
#include "text/codepage.h"
#include "text/random.h"
#include "text/strings.h"
#include "text/writers.h"
#include "world/coords.h"
#include "world/exits.h"
#include "world/movement.h"

namespace {

// The order is an index: direction_index returns the place + 1, and the same 1..6 selects the
// entry of a TWYJSCIAB, so the letters cannot be reordered alone.
constexpr const char kKierunki[] = "ewnsud";

bool in_registry(LongInt n) { return n >= 1 && n <= MOBY_MAX; }

// Entries 1 .. LAST-1 of the area list, never past its 100 entries.
Word area_list_end() {
  return MOBYWK.LAST > TKRAINAMOBY::MAX + 1 ? static_cast<Word>(TKRAINAMOBY::MAX + 1) : MOBYWK.LAST;
}

// 1..6 for "ewnsud", 0 for anything else.
Byte direction_index(char d) {
  for (Byte i = 0; i < 6; ++i)
    if (kKierunki[i] == d) return static_cast<Byte>(i + 1);
  return 0;
}

char opposite(char d) {
  switch (d) {
    case 'e': return 'w';
    case 'w': return 'e';
    case 'n': return 's';
    case 's': return 'n';
    case 'u': return 'd';
    case 'd': return 'u';
    default: return '0';
  }
}

// A creature standing in a fight pair, as attacker or as target.
bool in_fight_pair(Word c) {
  for (const TWALKA& w : WALKAA)
    if (w.ACY == c || w.ANY == c) return true;
  return false;
}

struct Verbs {
  const std::string& arriving;
  const std::string& leaving;
};

Verbs verbs(const TSMOB& m) {
  if (PROFF2::CZY2(MOBCODE::POJAZD, m)) return {"nadjeżdża"_w, "odjeżdża"_w};
  if (m.RASA == 31) return {"nadpływa"_w, "odpływa"_w};
  switch (m.RASA) {
    case 18: case 20: case 28: case 39: case 40: case 42: return {"nadlatuje"_w, "odlatuje"_w};
    default: return {"nadchodzi"_w, "odchodzi"_w};
  }
}

// "... z" + this, by the side the creature came from.
const std::string& from_side(char side) {
  // The text completes the "z" before it: " z" + "e wschodu." gives " ze wschodu.", while the
  // other sides start with a space.
  switch (side) {
    case 'w': return " zachodu."_w;
    case 'e': return "e wschodu."_w;
    case 'n': return " północy."_w;
    case 's': return " południa."_w;
    case 'u': return " góry."_w;
    default: return " dołu."_w;
  }
}

// "... stąd na " + this, by the direction taken.
const std::string& towards(char d) {
  switch (d) {
    case 'e': return "wschód."_w;
    case 'w': return "zachód."_w;
    case 'n': return "północ."_w;
    case 's': return "południe."_w;
    case 'u': return "górę."_w;
    default: return "dół."_w;
  }
}

// A random open exit of creature n, or '0' when it has none.
char random_exit(Word n) {
  TWYJSCIAB exits;
  const TLOKWSP at = MOBY[n].LOKACMOB;
  if (!KAVPN2::SPRWYJ(n, at, G1.PLIKAREA.str(), exits))
    TARVIK::PISZLN("Zgubil sie mob " + COMMON::SES(n) + COMMON::KONWTLOKWSPTOSTR(at));
  std::string open;
  for (Byte d = 1; d <= 6; ++d)
    if (exits[d]) open += kKierunki[d - 1];
  if (open.empty()) return '0';
  return open[COMMON::RAND(static_cast<Word>(open.size()))];
}

// Would creature c come toward the player now?
bool drawn_to_player(const TSMOB& m, LongInt a) {
  const bool fight = BOOLE[FLAG::WALKA];
  const bool night = G1.CZAS > 4000 || G1.CZAS < 600;
  const bool guard = PROFF2::CZY2(MOBCODE::STRAZNIK, m);
  // a is the result of WYLICZAGRESJE. Below -7000 it is enough alone; during a fight a value
  // beyond 4000 on either side counts, so -5000 and 5000 draw a creature only while WALKA is set,
  // unless another condition holds.
  return a < -7000 || (fight && a < -4000) || (fight && a > 4000) || PROFF2::CZY2(MOBCODE::AGRESYWNY, m) ||
         (PROFF2::CZY2(MOBCODE::WROGI_NOCA, m) && night) || (guard && fight) || (m.RASA == 6 && fight) ||
         (guard && BOOLE[FLAG::SPI]) || (guard && G1.REPUT < -115);
}

// POLUJE stands alone: it brings a creature that does not wander, and it outweighs NIE_PODCHODZI.
bool able_to_come(const TSMOB& m) {
  return (PROFF2::CZY2(MOBCODE::WEDRUJE, m) && !PROFF2::CZY2(MOBCODE::NIE_PODCHODZI, m)) ||
         PROFF2::CZY2(MOBCODE::POLUJE, m);
}

// "Ktoś rusza ku tobie z" + this, by the step the creature takes.
const std::string& warning_side(char step) {
  // The step points toward the player, so the side named is its opposite: a step 'e' comes from
  // the west.
  switch (step) {
    case 'e': return " zachodu."_w;
    case 'n': return " południa."_w;
    case 's': return " północy."_w;
    default: return "e wschodu."_w;
  }
}

void warn(char step) { TARVIK::PISZLN("Ktoś rusza ku tobie z"_w + warning_side(step)); }

}  // namespace

namespace MOBS {

// LICZMOBRUCH is kept between calls, so each call serves one entry: with LAST 4 the turns go 1, 2,
// 3, 1. A dead, fighting or non-wandering creature uses its turn up without moving.
void RUCHMOB() {
  const Word end = area_list_end();
  if (end <= 1) return;  // an empty list moves nothing
  LICZMOBRUCH = static_cast<Byte>(LICZMOBRUCH + 1);
  if (LICZMOBRUCH >= end) LICZMOBRUCH = 1;
  const Word c = MOBYWK.MOBY[LICZMOBRUCH];
  if (!in_registry(c) || in_fight_pair(c)) return;
  if (G1.BOOLE_MOBY[c] && PROFF2::CZY(MOBCODE::WEDRUJE, c)) SUNMOBA2(c, '0');
  KAVPN2::NORM();
}

void SUNMOBA2(Word n, char dir, const TLOKWSP* to) {
  if (!in_registry(n)) return;
  Randomize();
  const TLOKWSP old = MOBY[n].LOKACMOB;
  if (dir == '0') dir = random_exit(n);
  // Catches the '0' of a creature with no open exit as well as an unknown letter, before any
  // position is changed.
  if (direction_index(dir) == 0) return;
  // No exit is tested for a direction given by the caller; SCANMOB checks the creature's exit
  // first.
  MOBY[n].LOKACMOB = to ? *to : world::step(old, dir);
  const TLOKWSP now = MOBY[n].LOKACMOB;
  const char side = opposite(dir);
  if (!(old == G1.LOKAC) && !(now == G1.LOKAC)) return;

  const std::string name = COMMON::ZDUZEJ(creatures::name_of(n));
  platform::term::set_color(5);
  TSMOB m;
  DAWAJMOB(n, m);
  // Decides the text only. MOBLOK is updated for an unseen creature too, because it holds who is
  // here, not who is seen.
  const bool shown = creatures::player_sees(m, creatures::Wykrycie::UKRYTY) && !BOOLE[FLAG::SPI];
  const Verbs v = verbs(m);
  if (now == G1.LOKAC) {
    if (shown) TARVIK::PISZLN(name + " " + v.arriving + " z" + from_side(side));
    ADDMOBLOK(MOBLOK, n, m);
  }
  if (old == G1.LOKAC && !(now == G1.LOKAC)) {
    REMMOBLOK(MOBLOK, n);
    if (shown) TARVIK::PISZLN(name + " " + v.leaving + " stąd na "_w + towards(dir));
    KAVPN2::NORM();
  }
}

void SCANMOB() {
  struct Line {
    char d;
    char back;
  };
  static constexpr Line lines[] = {{'e', 'w'}, {'w', 'e'}, {'n', 's'}, {'s', 'n'}};
  if (area_list_end() <= 1) return;  // an area without creatures has no hunters
  const std::string plik = G1.PLIKAREA.str();
  TWYJSCIAB from_player;
  KAVPN2::SPRWYJ(-1, G1.LOKAC, plik, from_player);
  for (const Line& l : lines) {
    const Byte d = direction_index(l.d), back = direction_index(l.back);
    TLOKWSP at = G1.LOKAC;
    bool open = from_player[d];
    for (Word step = 1; step <= 4 && open; ++step) {
      // Squares are taken from the nearest outward. A creature drawn from square 3 lands on square
      // 2, which is already done, so it is not moved again along this line.
      at = world::step(at, l.d);
      const Word end = area_list_end();
      for (Word i = 1; i < end; ++i) {
        const Word c = MOBYWK.MOBY[i];
        if (!in_registry(c) || !G1.BOOLE_MOBY[c] || !(MOBY[c].LOKACMOB == at)) continue;
        TWYJSCIAB own;
        KAVPN2::SPRWYJ(c, at, plik, own);
        // The open way out from the player does not prove the way back, so the exits are read
        // again for the creature itself.
        if (!own[back]) continue;
        TSMOB m;
        DAWAJMOB(c, m);
        const LongInt a = TARVIK::WYLICZAGRESJE(m);
        if (!creatures::sees_player(m)) continue;
        if (!drawn_to_player(m, a) || !able_to_come(m)) continue;
        // From the nearest square the step ends at the player and SUNMOBA2 tells of it, so the
        // warning is for farther ones. The skill is tried only when the 3 in 10 chance fails.
        if (step > 1 && creatures::player_sees(m, creatures::Wykrycie::CZAR_NAJPIERW) && !BOOLE[FLAG::SPI] &&
            (COMMON::RAND(10) < 3 || PROFF2::UMI(0, "orientacja")))
          warn(l.back);
        SUNMOBA2(c, l.back);
      }
      TWYJSCIAB onward;
      KAVPN2::SPRWYJ(-1, at, plik, onward);
      open = onward[d];
    }
  }
}

}  // namespace MOBS
