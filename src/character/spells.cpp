// Spell casting: the slot of the spell named, the roll that pays its mana,
// then either the effect of the same name or the spell's built-in action.
#include "character/spells.h"

#include <algorithm>
#include <string_view>

#include "character/effects.h"
#include "character/skills.h"
#include "codec/cp1250.h"
#include "creatures/actions.h"
#include "creatures/arealist.h"
#include "creatures/draws.h"
#include "items/catalogue.h"
#include "items/commands.h"
#include "items/identify.h"
#include "items/itemlist.h"
#include "platform/clock.h"
#include "scripts/blocks.h"
#include "state/effects.h"
#include "state/flags.h"
#include "state/player.h"
#include "text/codepage.h"
#include "text/keyed.h"
#include "text/writers.h"
#include "world/clock.h"
#include "world/doors.h"
#include "world/ground.h"

namespace spells {
namespace {

constexpr std::string_view kSummons[] = {
    "wezwanie śmiercioniosa"_wv, "wezwanie upiora"_wv,   "wezwanie szkieletu"_wv,  "wezwanie zombiaka"_wv,
    "wezwanie sokoła"_wv,        "wezwanie niedźwiedzia"_wv, "wezwanie demona"_wv, "wezwanie gryfa"_wv,
    "wezwanie elementala"_wv,    "wezwanie e. wody"_wv,  "wezwanie e. ziemi"_wv,   "wezwanie e. ognia"_wv,
    "wezwanie e. powietrza"_wv,
};

constexpr Word kCorpse = 313, kRemains = 312, kDust = 700;
constexpr Word kCoin = 500;
constexpr Word kDawn = 1260;
constexpr LongInt kDayUnits = 4321;  // the time of day runs 0..4320

void say(const std::string& s) { TARVIK::PISZLN(s); }

// The slot of the named spell: its folded name that of word 2 followed by
// word 3, else that of word 2; the last such slot. 0 for none.
int slot_of(const TSTRTAB& src) {
  const std::string w2 = COMMON::OBETNIJ(src[2].str());
  const std::string w3 = COMMON::OBETNIJ(src[3].str());
  for (const std::string& wanted : {w2 + w3, w2}) {
    int found = 0;
    for (int k = 1; k <= PROFF2::UMI_SLOTS; ++k) {
      const TUMI& u = G1.UMI[k];
      if (!u.NAZWA.empty() && COMMON::OBETNIJ(u.NAZWA.str()) == wanted) found = k;
    }
    if (found) return found;
  }
  return 0;
}

std::string last_word(const TSTRTAB& src) {
  std::string w;
  for (int i = 1; i <= 7; ++i)
    if (!src[i].empty()) w = src[i].str();
  return w;
}

void dom() {
  if (BOOLE[FLAG::WALKA]) return;
  switch (G1.PROFESJA) {
    case 2:
      G1.LOKAC = TLOKWSP{274, 348, 14};
      G1.PLIKAREA = "miasto.are";
      break;
    case 4:
      G1.LOKAC = TLOKWSP{273, 334, 13};
      G1.PLIKAREA = "miasto.are";
      break;
    case 5:
      G1.LOKAC = TLOKWSP{282, 348, 12};
      G1.PLIKAREA = "underdes.are";
      break;
    default:
      break;
  }
  TARVIK::SETRANGE();
}

// Unit by unit until dawn: through midnight when it is past, and never
// longer than a day, nor on when the clock does not move (a unit passed
// while the command takes no time).
void swit() {
  for (LongInt n = 0; n < kDayUnits && G1.CZAS != kDawn; ++n) {
    const Word before = G1.CZAS;
    KAVPN2::CZASJ(1);
    if (G1.CZAS == before) break;
  }
}

void wessanie(const TSTRTAB& src) {
  std::string name = src[3].str();
  const Word item = KAVPN2::STRTONR(name, items::ground_here());
  if (item != kCorpse && item != kRemains) {
    say("Z tego nic nie wyssiesz."_w);
    return;
  }
  KAVPN2::EARTH(item, 1, G1.LOKAC, true);
  const LongInt fresh = kCorpse - item;  // remains hold more of the life left
  G1.HP = static_cast<Real>(G1.HP + 45 + static_cast<LongInt>(fight::random(20)) + fresh * 30);
  G1.MANA = static_cast<Real>(G1.MANA + 25 + static_cast<LongInt>(fight::random(10)) + fresh * 15);
  say(item == kCorpse ? "Zwłoki rozpadają się na kupę pyłu w miarę jak wchłaniasz ich energię życiową."_w
                      : "Szczątki rozpadają się na kupę pyłu w miarę jak wchłaniasz ich energię życiową."_w);
  KAVPN2::EARTH(kDust, 1, G1.LOKAC, false);
}

// The carried item named by word 3, 0 (with the message) when there is none.
Word carried(const TSTRTAB& src) {
  std::string name = src[3].str();
  const Word item = KAVPN2::STRTONR(name, G1.PRZYSOBIE);
  if (item == 0) say("Nie masz czegoś takiego."_w);
  return item;
}

void kupiec(const TSTRTAB& src) {
  const Word item = carried(src);
  if (item == 0) return;
  TOBJ o;
  if (!KAVPN2::DAWAJOBJ(item, o)) return;
  for (const TMODYF_PAIR& m : o.MODYF) {
    if (m.PARAM == items::CURSED) {
      say("Nie możesz tego poświęcić."_w);
      return;
    }
  }
  KAVPN2::TRACISZPRZEDMIOT(item, 1, G1.PRZYSOBIE);
  const LongInt worth = std::min<LongInt>(o.CENA / 3, items::MAX_PIECES);
  if (worth > 0) KAVPN2::DOSTAJESZPRZEDMIOT(kCoin, static_cast<Word>(worth), G1.PRZYSOBIE);
}

// The built-in action of a spell that is no effect.
void perform(const std::string& name, const TSTRTAB& src) {
  for (std::string_view s : kSummons) {
    if (name == s) {
      PROFF2::KLAWISZWAR(0, name);
      return;
    }
  }
  if (name == "magiczne otwarcie") MAIN::OZ_DOOR(last_word(src), true, false, false, true);
  if (name == "wessanie") wessanie(src);
  if (name == "uzdrowienie") raise_to_max(G1.HP, 3.0L * G1.KONDYCJA, G1.HPS);
  if (name == "wyczarowanie owoców raju"_w) KAVPN2::DOSTAJESZPRZEDMIOT(29, 1, G1.PRZYSOBIE);
  if (name == "wyczarowanie wody") KAVPN2::DOSTAJESZPRZEDMIOT(30, 1, G1.PRZYSOBIE);
  if (name == "wyczarowanie strawy") KAVPN2::DOSTAJESZPRZEDMIOT(7, 1, G1.PRZYSOBIE);
  if (name == "strumień życia"_w) G1.HP = static_cast<Real>(G1.HPS);
  if (name == "dom") dom();
  if (name == "świt"_w) swit();
  if (name == "mobilność"_w) G1.MV = static_cast<Real>(G1.MV + 40);
  if (name == "identyfikacja") {
    if (const Word item = carried(src)) {
      std::string shown;
      KAVPN2::IDENT(item, false, shown);
    }
  }
  if (name == "kupiec") kupiec(src);
  if (name == "wicher") say("Ten czar działa tylko w walce."_w);
}

}  // namespace

void raise_to_max(Real& value, Extended gain, LongInt max) {
  const Extended raised = static_cast<Extended>(value) + gain;
  if (raised <= max) {
    value = static_cast<Real>(raised);
  } else if (value < max) {
    value = static_cast<Real>(max);
  }
}

}  // namespace spells

namespace TARVIK {

void SPELL(TSTRTAB& SRC) {
  platform::clock::delay(100);
  const int k = spells::slot_of(SRC);
  const TUMI& u = G1.UMI[k < 1 ? 1 : k];
  PROFF2::MANALOSTREQ = k ? u.MANAREQ : 0;
  // A spell whose cost has worn down to nothing is still a spell.
  if (k == 0 || (PROFF2::MANALOSTREQ == 0 && !u.CZAR)) {
    PISZLN("To nie jest czar."_w);
  } else {
    const std::string name = u.NAZWA.str();
    bool known = false, success = false;
    if (PROFF2::SPRUMI(name, known, success) && known) {
      if (!success) {
        PISZLN("Straciłeś koncentrację."_w);
      } else {
        GLOB_CZAR = name;
        if (!PROFF2::DOSTAJESZCZAR(true, 0, 0)) {
          KAVPN2::OPISTN(name + "+", 2);
          spells::perform(name, SRC);
        }
      }
    }
  }
  if (G1.MANA < 0) G1.MANA = 0;
}

}  // namespace TARVIK
