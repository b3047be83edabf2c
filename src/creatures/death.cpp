/*
 * Turns a creature whose hit points have run out into messages, a corpse, rewards and dropped
 * items, and announces the player's own death in a fight. WALKA_USMIERC drives the creature side:
 * it fetches the static record, and the helpers test that record's codes and draw through
 * fight::rand, so a test can steer them. Event script 37 is asked before and after, and its first
 * answer can replace the whole telling, rewards included. The clean-up and the level test run
 * either way. The fight table is not touched here; the fight loop removes the dead creature from
 * it after the call.
 */
#include "creatures/death.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "character/levels.h"
#include "character/needs.h"
#include "codec/cp1250.h"
#include "creatures/arealist.h"
#include "creatures/draws.h"
#include "creatures/questslots.h"
#include "creatures/registry.h"
#include "items/identify.h"
#include "items/money.h"
#include "platform/clock.h"
#include "scripts/events.h"
#include "state/arealist.h"
#include "state/flags.h"
#include "state/player.h"
#include "state/questmobs.h"
#include "text/codepage.h"
#include "text/keyed.h"
#include "text/strings.h"
#include "text/writers.h"
#include "world/ground.h"

namespace MAIN {

void ZABITY(const std::string& name) {
  // The flag drops before anything else, so whatever SMIERC runs already finds no fight in
  // progress.
  BOOLE[FLAG::WALKA] = 0;
  if (!name.empty()) TARVIK::PISZLN("Zostałeś zabity przez "_w + name + "!!!!");
  platform::clock::delay(1000);
  TARVIK::PISZLN("Padasz martwy na ziemię."_w);
  platform::clock::delay(2000);
  SMIERC(true);
}

namespace {

constexpr Word kScript = 37;  // the creature-death event script
constexpr Word kTold = 10;    // its result: the script has told the death itself

constexpr Word kCorpseHumanoid = 313, kCorpseAnimal = 312, kCoin = 500;

PStr<80> text_field(Word n, int field) {
  std::string s;
  KAVPN2::DAWAJTXT(COMMON::SES(n), field, 2, s);
  return s;
}

// The player's own kill takes text field 4 after the verb; any other kill starts with field 1 and
// builds the endings by gender: "została zabita.", "został zabity.", and "zostało zabite." for a
// creature with neither code.
void kill_message(const TSMOB& kto, Word n, bool own) {
  using namespace MOBCODE;
  const bool destroyed = PROFF2::CZY2(NISZCZONY, kto);
  if (own) {
    TARVIK::PISZ(destroyed ? "Zniszczyłeś "_w : "Zabiłeś "_w);
    TARVIK::PISZLN(text_field(n, 4).str() + " !!!");
    return;
  }
  const bool female = PROFF2::CZY2(ZENSKI, kto);
  const bool male = !female && PROFF2::CZY2(MESKI, kto);
  std::string s = COMMON::ZDUZEJ(text_field(n, 1).str()) + " został"_w;
  s += female ? "a" : male ? "" : "o";
  s += destroyed ? " zniszczon" : " zabit";
  s += female ? "a." : male ? "y." : "e.";
  TARVIK::PISZLN(s);
}

// One cell of the death descriptions: the capitalised name followed by tail,
// or lead, the name as it stands and " kona."; neither: an empty line.
struct Cell {
  const std::string* tail = nullptr;
  const std::string* lead = nullptr;
};
using Column = Cell[5];

// ziut runs from 1 to 5. A cell with a tail wins over one with a lead.
void describe(const Column& col, int ziut, const PStr<80>& d, const PStr<80>& texts) {
  const Cell& c = col[ziut - 1];
  if (c.tail) TARVIK::PISZLN(d.str() + *c.tail);
  else if (c.lead) TARVIK::PISZLN(*c.lead + texts.str() + " kona.");
  else TARVIK::PISZLN("");
}

void death_description(const TSMOB& kto, Word n) {
  using namespace MOBCODE;
  // The cells keep addresses, not copies, so the strings that _w returns must outlive the call.
  static const std::string& bluzg = "Bluzgając posoką wokoło "_w;
  static const Column humanoid = {{&" kiwa się chwilę i krwawiąc obficie pada na mordę."_w},
                                  {&" przewraca się z wyrazem zaskoczenia na mordzie."_w},
                                  {nullptr, &bluzg},
                                  {&" pada na ziemię w pośmiertnych drgawkach."_w},
                                  {&" traci głowę pod twoim fachowym cięciem."_w}};
  static const Column animal = {{&" chlapiąc krwią upada Ci pod nogi."_w},
                                {&" wydając dziwne charknięcia wije się chwile na ziemi."_w},
                                {nullptr, &bluzg},
                                {&" wydając dziwne charknięcia wije się chwilę na ziemi."_w},
                                {&" pada na ziemię i kona krwawiąc obficie."_w}};
  // Only three texts here: draws 4 and 5 meet empty cells and print a blank line, as in no_corpse.
  static const Column plant = {{&" zwija się w kłąb martwego zielska."_w},
                               {&" zamiera w bezruchu."_w},
                               {nullptr, &"Chlapiąc sokami wokoło "_w},
                               {},
                               {}};
  static const Column no_corpse = {{&" rozpada się w pył."_w},
                                   {&" rozwiewa się w powietrzu."_w},
                                   {&" zmienia się w kłąb szybko rozwiewającego się dymu."_w},
                                   {},
                                   {}};
  // The remainder keeps the index inside the five cells even when a test's draw returns more than
  // 4.
  const int ziut = fight::rand(5) % 5 + 1;
  const PStr<80> d = COMMON::ZDUZEJ(text_field(n, 1).str());
  const PStr<80> texts = text_field(n, 1);
  if (!PROFF2::CZY2(ZWLOKI, kto)) {
    describe(no_corpse, ziut, d, texts);
    return;
  }
  // A creature of two kinds gets both lines; one of none gets none.
  if (PROFF2::CZY2(HUMANOID, kto)) describe(humanoid, ziut, d, texts);
  if (PROFF2::CZY2(ZWIERZE, kto)) describe(animal, ziut, d, texts);
  if (PROFF2::CZY2(ROSLINA, kto)) describe(plant, ziut, d, texts);
}

// Ranges are 33..52, 170..249 and 1000..1599. With several codes set the last one replaces the
// earlier sums, it does not add to them.
LongInt gold_of(const TSMOB& kto) {
  LongInt g = 0;
  if (PROFF2::CZY2(MOBCODE::ZLOTO1, kto)) g = fight::rand(20) + 33;
  if (PROFF2::CZY2(MOBCODE::ZLOTO2, kto)) g = fight::rand(80) + 170;
  if (PROFF2::CZY2(MOBCODE::ZLOTO3, kto)) g = fight::rand(600) + 1000;
  return g;
}

// One of a..b.
LongInt one_of(LongInt a, LongInt b) { return a + fight::rand(static_cast<Word>(b - a + 1)); }
// k is in thousandths: chance(55) succeeds for draws 0..54, or 5.5%.
bool chance(Word k) { return fight::rand(1000) < k; }

// Builds a list such as "708;30;" for ZMOBA. Each line draws on its own, so one creature may drop
// several items or none. The level is tested before the draw, so a player of level 14 or less uses
// up no draw for 710..712.
std::string random_loot(const TSMOB& kto) {
  using namespace MOBCODE;
  std::string t;
  auto add = [&t](LongInt item) { t += COMMON::SES(item) + ";"; };
  if (PROFF2::CZY2(ZWLOKI, kto) && PROFF2::CZY2(HUMANOID, kto)) {
    if (chance(100)) add(one_of(707, 709));
    if (G1.LEVEL > 14 && chance(55)) add(one_of(710, 712));
    if (G1.LEVEL > 27 && chance(35)) add(one_of(713, 715));
    if (G1.LEVEL > 50 && chance(15)) add(one_of(716, 718));
    if (chance(20)) add(one_of(739, 753));
    if (chance(5)) add(one_of(753, 763));
    if (chance(12)) add(1141);
  }
  if (PROFF2::CZY2(LUP1, kto)) {
    if (chance(20)) add(one_of(1145, 1149));
    if (chance(20)) add(30);
    if (chance(20)) add(183);
    if (chance(20)) add(184);
    if (chance(20)) add(one_of(381, 383));
  }
  if (PROFF2::CZY2(LUP2, kto)) {
    if (chance(10)) add(one_of(1142, 1144));
    if (chance(6)) add(1150);
    if (chance(4)) add(1152);
  }
  return t;
}

}  // namespace

void WALKA_USMIERC(Word NUMER, bool MAIN_ENEMY, bool WROG) {
  // NUMER indexes MOBY and BOOLE_MOBY below, so a number outside them must stop here.
  if (NUMER < 1 || NUMER > MOBY_MAX) return;
  TSMOB kto;
  MOBS::DAWAJMOB(NUMER, kto);
  TARVIK::PISZLN("");
  const bool scripted = PROFF2::CZY2(MOBCODE::SKRYPT_SMIERCI, kto);
  const bool told =
      scripted && NEWGAD::RUN_SKRYPT(kScript, "", "niezyje_przed" + COMMON::SES(NUMER)) == kTold;
  if (!told) {
    kill_message(kto, NUMER, MAIN_ENEMY);
    death_description(kto, NUMER);
    // Killing a creature of the opposite sign moves the player away from it: a MORALE of -100
    // gives him +5. The clamp further down holds the result to -1000..1000.
    if (WROG && kto.MORALE != 0) G1.MORALE -= kto.MORALE / 20;
    if (PROFF2::CZY2(MOBCODE::ZWLOKI, kto)) {
      if (PROFF2::CZY2(MOBCODE::HUMANOID, kto)) KAVPN2::EARTH(kCorpseHumanoid, 1, G1.LOKAC, false);
      else if (PROFF2::CZY2(MOBCODE::ZWIERZE, kto)) KAVPN2::EARTH(kCorpseAnimal, 1, G1.LOKAC, false);
    }
    G1.MORALE = std::clamp<LongInt>(G1.MORALE, -1000, 1000);
    // Level times 9..13, so level 10 yields 90..130. The product is taken in 64 bits and clamped,
    // so a huge level cannot wrap into negative experience.
    const std::int64_t wide = std::int64_t{MOBY[NUMER].LEVELM} * (fight::rand(5) + 9);
    const LongInt expw = static_cast<LongInt>(std::clamp<std::int64_t>(wide, 0, std::numeric_limits<LongInt>::max()));
    if (WROG) GAINEXP(expw);
    // Drawn even without WROG, when the sum is then simply dropped.
    const LongInt gold = gold_of(kto);
    if (gold > 0 && WROG) {
      if (MAIN_ENEMY) {
        TARVIK::PISZLN("Przy zwłokach znajdujesz "_w + COMMON::SES(gold) + " złotych monet."_w);
        items::gain_gold(gold);
      } else {
        KAVPN2::EARTH(kCoin, gold, G1.LOKAC, false);
      }
    }
    if (MOBY[NUMER].COMA1 != 0) KAVPN2::ZMOBA(COMMON::SES(MOBY[NUMER].COMA1) + ";", MAIN_ENEMY);
    // Fields 6 and 7 hold item lists in the same ";" form, with "0;" standing for none. Unlike the
    // gold, belongings and loot do not depend on WROG.
    for (int field : {6, 7}) {
      const PStr<80> list = text_field(NUMER, field);
      if (list != "0;") KAVPN2::ZMOBA(list.str(), MAIN_ENEMY);
    }
    const std::string loot = random_loot(kto);
    if (!loot.empty()) KAVPN2::ZMOBA(loot, MAIN_ENEMY);
  }
  // Runs before the clean-up, so the script still finds the creature's wounds and its place on the
  // square.
  if (scripted) NEWGAD::RUN_SKRYPT(kScript, "", "niezyje" + COMMON::SES(NUMER));
  // Without its wound record the creature counts as being at full health, so the fight loop's
  // checks for hit points below 0 do not kill it a second time.
  MOBS::REMMOBA(NUMER);
  G1.BOOLE_MOBY[NUMER] = false;
  // Drops the grudge built up in life, such as the -5000 added at the start of a fight.
  MOBY[NUMER].NIECHEC = 0;
  MOBS::REMMOBLOK(MOBLOK, NUMER);
  if (NUMER >= MOBQ_FIRST && NUMER <= MOBQ_LAST) MOBS::KILLMOBQ(MOBQ[NUMER].ID.str());
  // Comes last, once the experience is in and the creature is gone.
  LEVTEST();
}

}  // namespace MAIN
