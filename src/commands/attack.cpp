/*
 * Resolves the creature named in a typed command, then fights it, dismisses it or measures the
 * player against it. The three attack commands end in one helper, attack, which has MOBS::SPRMOB
 * find a number and hands a positive one to WALKA. The words in ROZKAZ and ROZKAZ_OB must be
 * filled in before any of these commands run.
 */
#include "commands/attack.h"

#include <cctype>
#include <cmath>
#include <cstdint>

#include "character/effects.h"
#include "character/skills.h"
#include "codec/cp1250.h"
#include "creatures/fight.h"
#include "creatures/questslots.h"
#include "creatures/registry.h"
#include "creatures/seeing.h"
#include "items/catalogue.h"
#include "items/commands.h"
#include "state/arealist.h"
#include "state/combat.h"
#include "state/command.h"
#include "state/creatures.h"
#include "state/flags.h"
#include "state/player.h"
#include "state/questmobs.h"
#include "text/codepage.h"
#include "text/keyed.h"
#include "text/strings.h"
#include "text/writers.h"

namespace MAIN {
namespace {

// The creature the typed words name here, then the fight with it.
void attack(const std::string& typed) {
  // QA carries the target's number only for the length of the fight. It stays 0 when no creature
  // is found, and WALKA is then not called.
  QA = 0;
  std::string name = ROZKAZ[10].str();
  Word nr = 0;
  MOBS::SPRMOB(typed, name, nr, false);
  ROZKAZ[10] = name;
  QA = nr;
  if (QA > 0) WALKA(QA, G1);
  QA = 0;
}

std::string folded(const std::string& s) {
  std::string r = COMMON::OBETNIJ(s);
  // std::tolower is undefined for negative char values, which code page letters above 127 can
  // have, hence the cast to unsigned char first.
  for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return r;
}

std::string text_line(Word n, int line) {
  std::string s;
  KAVPN2::DAWAJTXT(COMMON::SES(n), line, 2, s);
  return s;
}

bool player_sees(Word n) {
  const bool hidden = PROFF2::CZY(MOBCODE::UKRYTY, n);
  // The skill is rolled only for a hidden creature.
  const bool detects = hidden && (PROFF2::UMI(0, "wykrycie ukrytych") || KAVPN2::CZYCZAR(0, CZAR::WIDZI_UKRYTYCH));
  return PROFF2::CZYWIDZ(KAVPN2::CZYCZAR(0, CZAR::WIDZI_NIEWIDZIALNYCH), detects, PROFF2::CZY(MOBCODE::NIEWIDZIALNY, n), hidden);
}

// Compared wide: a level or armour at the edge of its 32 bits must not wrap.
const std::string& level_phrase(std::int64_t mob, std::int64_t own) {
  // The words describe the player, not the creature: a creature of level 12 against the player's
  // 10 gives "wyraźnie mniej".
  if (mob == own + 1) return "nieco mniej"_w;
  if (mob == own + 2) return "wyraźnie mniej"_w;
  if (mob >= own + 3) return "dużo mniej"_w;
  if (mob == own - 1) return "nieco bardziej"_w;
  if (mob == own - 2) return "wyraźnie bardziej"_w;
  if (mob <= own - 3) return "dużo bardziej"_w;
  return "podobnie"_w;
}

const std::string& compared(std::int64_t mob, std::int64_t own, std::int64_t margin) {
  if (mob > own + margin) return "słabiej"_w;
  if (mob < own - margin) return "lepiej"_w;
  return "podobnie"_w;
}

}  // namespace

void zabij() {
  BOOLE[FLAG::SKRADANIE] = 0;
  attack(ROZKAZ_OB[10].str());
}

void strzel() {
  BOOLE[FLAG::SKRADANIE] = 0;
  QA = 0;
  bool mam = false;
  LongInt t = 0;
  KAVPN2::COWPRAWEJ(G1.NASOBIE, 1, mam, t);
  if (t < 27 || t > 29) {
    TARVIK::PISZLN("Nie masz broni strzeleckiej.");
    return;
  }
  Word ammo = 0;
  Byte count = 0;
  KAVPN2::CZYWOLNYSLOT(G1.NASOBIE, 10, ammo, count);
  if (count == 0) {
    TARVIK::PISZLN("Nie masz amunicji.");
    return;
  }
  // The ammunition's value must be the weapon's plus 3: 28 in the hand needs 31 in the slot.
  if (KAVPN2::OBJINFO(ammo, 5) != t + 3) {
    TARVIK::PISZLN("Amunicja nie pasuje o broni.");
    return;
  }
  attack(ROZKAZ_OB[10].str());
}

// Unlike zabij and strzel, this leaves FLAG::SKRADANIE as it stands and passes on ROZKAZ[10]
// rather than ROZKAZ_OB[10].
void poderznij() { attack(ROZKAZ[10].str()); }

void odegnaj() {
  const std::string typed = ROZKAZ[10].str();
  for (Word n = MOBQ_FIRST; n <= MOBQ_LAST; ++n) {
    if (!PROFF2::CZY2(MOBCODE::PRZYZWANY, MOBQ[n].INF)) continue;
    std::string name = MOBQ[n].IMIE.str();
    Word nr = 0;
    const bool match = MOBS::SPRMOB(typed, name, nr, true);
    MOBQ[n].IMIE = name;
    if (!match) continue;
    // Printed before KILLMOBQ because the message reads the name from the slot. The return then
    // limits one command to one creature.
    TARVIK::PISZLN(COMMON::ZDUZEJ(MOBQ[n].IMIE.str()) + " zostaje odegnany.");
    MOBS::KILLMOBQ(MOBQ[n].ID.str());
    return;
  }
}

void kontra() {
  const std::string typed = COMMON::OBETNIJ(ROZKAZ[2].str());
  for (Word i = 1; i < MOBYWK.LAST && i <= TKRAINAMOBY::MAX; ++i) {
    const Word n = MOBYWK.MOBY[i];
    if (n < 1 || n > MOBY_MAX) continue;
    if (!(MOBY[n].LOKACMOB == G1.LOKAC) || !G1.BOOLE_MOBY[n]) continue;
    bool found = false;
    KAVPN2::DETECTCIAG(typed, folded(text_line(n, 1)), found);
    if (!found || !player_sees(n)) continue;
    const TMOBIK& m = MOBY[n];
    TARVIK::PISZ("Jesteś "_w);
    TARVIK::PISZ(level_phrase(m.LEVELM, G1.LEVEL));
    TARVIK::PISZLN(" doświadczony w porównaniu z "_w + text_line(n, 5) + ".");
    TARVIK::PISZ("Wydaje ci się, że jesteś "_w);
    // A third of the creature's level stands in for its armour: level 30 gives 10, so an AC from 5
    // to 15 reads "podobnie".
    TARVIK::PISZ(compared(m.LEVELM / 3, G1.AC, 5));
    TARVIK::PISZ(" opancerzony oraz ");
    // Level 20 with an item value of 12 gives 40 + 4 = 44, as 3.6 rounds to 4. COMA1 must fit a
    // Word before the cast.
    std::int64_t d = 2 * std::int64_t{m.LEVELM};
    if (m.COMA1 > 0 && m.COMA1 <= 0xFFFF)
      d += static_cast<std::int64_t>(std::nearbyint(KAVPN2::OBJINFO(static_cast<Word>(m.COMA1), 9) * 0.3L));
    TARVIK::PISZ(compared(d, G1.MODDAM, 10));
    TARVIK::PISZLN(" uzbrojony.");
  }
}

}  // namespace MAIN
