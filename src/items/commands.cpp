#include "items/commands.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "character/modifiers.h"
#include "codec/cp1250.h"
#include "items/catalogue.h"
#include "items/identify.h"
#include "items/itemlist.h"
#include "items/money.h"
#include "platform/clock.h"
#include "state/command.h"
#include "state/flags.h"
#include "state/player.h"
#include "state/world.h"
#include "text/codepage.h"
#include "text/qlist.h"
#include "text/random.h"
#include "text/screen.h"
#include "text/strings.h"
#include "text/writers.h"
#include "world/ground.h"

namespace {

constexpr Word kCoin = 500;
constexpr Word kFullSkin = 380, kEmptySkin = 384;
constexpr Byte kDrink = 5, kFood = 6, kPotion = 7, kFoodDrink = 18;
constexpr Byte kAmmunition = 10, kRightHand = 1, kLeftHand = 2, kBothHands = 23;
constexpr Byte kGood = 22, kEvil = 23;  // the alignment a wearer needs

void say(const std::string& s) { TARVIK::PISZLN(s); }

// The object text "[count*]name".
struct Object {
  Word count = 1;
  std::string name;
};

std::string trimmed(const std::string& s) {
  const std::size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

Object split(const std::string& co) {
  const std::size_t star = co.find('*');
  if (star == std::string::npos) return {1, trimmed(co)};
  // A missing, malformed or zero count is one piece.
  const LongInt n = COMMON::LICZB(trimmed(co.substr(0, star)));
  return {static_cast<Word>(n < 1 ? 1 : std::min<LongInt>(n, 65535)), trimmed(co.substr(star + 1))};
}

std::string times(Word n) { return n > 1 ? COMMON::SES(n) + "*" : std::string(); }

// The item of the player's list that the name means; 0, and the refusal,
// when there is none.
Word held(std::string& name, const TOBJLIST& list) {
  const Word nr = KAVPN2::STRTONR(name, list);
  if (nr == 0) TARVIK::NIEMASZOBJ();
  return nr;
}

bool cursed(const TOBJ& o) {
  return std::any_of(o.MODYF.begin(), o.MODYF.end(), [](const TMODYF_PAIR& p) { return p.PARAM == items::CURSED; });
}

// ---- take ---------------------------------------------------------------------

// Purses and bundles that turn into money when picked up: per piece
// base + step x r, r drawn below `range`, pieces of `paper` (coins when 0).
struct Purse {
  Word item, base, step, range, paper;
  LongInt value;  // of one paper
};
constexpr std::array<Purse, 9> kPurses = {{
    {335, 36, 3, 10, 0, 1},
    {336, 1000, 20, 10, 0, 1},
    {337, 300, 10, 5, 0, 1},
    {338, 5000, 12, 50, 0, 1},
    {1169, 2, 1, 3, 490, 1000},
    {1170, 7, 1, 5, 490, 1000},
    {1171, 20, 1, 5, 490, 1000},
    {1172, 5, 1, 5, 493, 10000},
    {1173, 5, 1, 5, 494, 20000},
}};

const Purse* purse(Word nr) {
  for (const Purse& p : kPurses)
    if (p.item == nr) return &p;
  return nullptr;
}

void count_out(const Purse& p) {
  // The purses draw from the run-time generator; the bundles reseed from the clock.
  const Word r = p.paper == 0 ? static_cast<Word>(Random(p.range)) : COMMON::RAND2R(p.range);
  const Word amount = static_cast<Word>(p.base + p.step * r);
  if (p.paper == 0) {
    say("Naliczyłeś "_w + COMMON::SES(amount) + " złotych monet."_w);
  } else {
    say("Naliczyłeś "_w + COMMON::SES(amount) + " papierów o wartości "_w + COMMON::SES(p.value) +
        " złotych monet."_w);
  }
  KAVPN2::DOSTAJESZPRZEDMIOT(p.paper == 0 ? kCoin : p.paper, amount, G1.PRZYSOBIE);
  KAVPN2::EARTH(p.item, 1, G1.LOKAC, true);
  platform::clock::delay(10);
}

void take(const Object& ob) {
  std::string name = ob.name;
  const TOBJLIST& pile = items::ground_here();
  const Word nr = KAVPN2::STRTONR(name, pile);
  if (nr == 0) {
    TARVIK::NIELEZYOBJ();
    return;
  }
  if (KAVPN2::ILEPRZEDM(nr, pile) < ob.count) {
    say("Nie ma tu tego tyle."_w);
    return;
  }
  if (!KAVPN2::OBJNSR(nr, ob.count, G1.PRZYSOBIE)) return;
  TOBJ o{};
  KAVPN2::DAWAJOBJ(nr, o);
  const Purse* p = purse(nr);
  // A take the counters cannot hold is refused before anything moves: the
  // weight (computed wide), and the purse's value for coins and for the most
  // a purse or bundle can count out.
  const std::int64_t grams = static_cast<std::int64_t>(ob.count) * (p ? 0 : o.WAGA);
  if (!items::weight_fits(grams)) return items::say_too_heavy();
  const std::int64_t gold =
      p ? std::int64_t{ob.count} * (p->base + std::int64_t{p->step} * (p->range - 1)) * p->value
        : std::int64_t{ob.count} * items::coin_value(nr);
  if (const LongInt room = items::purse_room(); gold > room) return items::say_purse_room(room);
  say("Podnosisz z ziemi "_w + times(ob.count) + name + ".");
  if (p) {
    // The purse itself never enters the inventory.
    for (Word k = 0; k < ob.count; ++k) count_out(*p);
    return;
  }
  COMMON::ADDOBJ(nr, ob.count, G1.PRZYSOBIE);
  KAVPN2::EARTH(nr, ob.count, G1.LOKAC, true);
  items::add_weight(grams);
}

// ---- take off ------------------------------------------------------------------

enum class Off { DONE, CURSED, NO_ROOM };

// Takes one piece of the worn item nr off into the carried list. The carried
// list's room is tested before anything changes, so an item whose modifiers
// were reverted always lands there.
Off take_off(Word nr, const std::string& name) {
  TOBJ o{};
  if (!KAVPN2::DAWAJOBJ(nr, o)) return Off::NO_ROOM;
  if (cursed(o)) {
    say(COMMON::ZDUZEJ(name) + " nie daje sie zdjąć!"_w);
    return Off::CURSED;
  }
  if (!KAVPN2::OBJNSR(nr, 1, G1.PRZYSOBIE)) return Off::NO_ROOM;
  if (!COMMON::REMOBJ(nr, 1, G1.NASOBIE)) return Off::NO_ROOM;
  say((o.IL > kLeftHand ? "Zdejmujesz "_w : "Chowasz "_w) + name + ".");
  if (!items::consumable(o)) KAVPN2::CZYTMOD(false, o.MODYF);
  COMMON::ADDOBJ(nr, 1, G1.PRZYSOBIE);
  return Off::DONE;
}

bool take_off_named(const Object& ob) {
  std::string name = ob.name;
  const Word nr = held(name, G1.NASOBIE);
  if (nr == 0) return true;
  // Exactly one piece moves, whatever the count.
  return take_off(nr, name) != Off::CURSED;
}

// ---- wear ----------------------------------------------------------------------

bool refuses_wearer(const TOBJ& o) {
  for (const TMODYF_PAIR& p : o.MODYF) {
    if (p.PARAM == kGood && p.OILE > G1.MORALE) return true;
    if (p.PARAM == kEvil && p.OILE < G1.MORALE) return true;
  }
  return false;
}

// The line of the command word; false when the item cannot be worn so.
bool announce_wearing(const TOBJ& o, const std::string& name) {
  if (ROZKAZ[1] == "dobądź"_w) {
    if (o.IL == kRightHand) {
      say("Bierzesz do prawej ręki "_w + name + " jako broń."_w);
    } else if (o.IL == kBothHands) {
      say("Bierzesz do obu rąk "_w + name + " jako broń."_w);
    } else {
      say("Nie możesz tego dobyć."_w);
      return false;
    }
  } else if (ROZKAZ[1] == "załóż"_w) {
    if (o.IL == kAmmunition) {
      say("Wybierasz "_w + name + " jako podstawową amunicję."_w);
    } else if (o.IL == kLeftHand) {
      say("Bierzesz do lewej ręki "_w + name + ".");
    } else if (o.IL == kRightHand || o.IL == kBothHands) {
      say("Nie możesz tego założyć."_w);
      return false;
    } else {
      say("Wkładasz na siebie "_w + name + ".");
    }
  }
  return true;
}

void wear(const Object& ob) {
  std::string name = ob.name;
  const Word nr = held(name, G1.PRZYSOBIE);
  if (nr == 0) return;
  if (!KAVPN2::OBJNSR(nr, ob.count, G1.NASOBIE)) return;
  TOBJ o{};
  if (!KAVPN2::DAWAJOBJ(nr, o)) return;
  if ((o.WAGA / 1000) * 3 > G1.SILA) {
    say("To jest za ciężkie byś mógł tego używać."_w);
    return;
  }
  if (o.LEVEL > G1.LEVEL) {
    say("Jeszcze jesteś za zielony żeby tego używać."_w);
    return;
  }
  // What fills the slot comes off first, taken off by its number: every
  // round takes one piece off or stops.
  Word blocking = 0;
  Byte pieces = 0;
  while (!KAVPN2::CZYWOLNYSLOT(G1.NASOBIE, o.IL, blocking, pieces)) {
    TOBJ b{};
    if (blocking == 0 || !KAVPN2::DAWAJOBJ(blocking, b)) return;
    if (take_off(blocking, b.NAZWA.str()) != Off::DONE) return;
  }
  if (!announce_wearing(o, name)) return;
  if (refuses_wearer(o)) {
    say(COMMON::ZDUZEJ(name) + " parzy Cię!"_w);
    say("Zdejmujesz "_w + name + ".");
    return;
  }
  // One piece, whatever the count; worn items weigh what they weighed carried.
  COMMON::REMOBJ(nr, 1, G1.PRZYSOBIE);
  COMMON::ADDOBJ(nr, 1, G1.NASOBIE);
  if (!items::consumable(o)) KAVPN2::CZYTMOD(true, o.MODYF);
}

// ---- drop ----------------------------------------------------------------------

void drop(const Object& ob) {
  std::string name = ob.name;
  const Word nr = held(name, G1.PRZYSOBIE);
  if (nr == 0) return;
  if (KAVPN2::ILEPRZEDM(nr, G1.PRZYSOBIE) < ob.count) {
    screen::writeln("Nie masz tego tyle!");
    return;
  }
  TOBJ o{};
  if (!KAVPN2::DAWAJOBJ(nr, o) || KAVPN2::NOREM(o)) return;
  // A pile that cannot take them says so, and the player keeps them.
  if (!KAVPN2::EARTH(nr, ob.count, G1.LOKAC, false)) return;
  say("Wyrzucasz na ziemię "_w + times(ob.count) + name + ".");
  KAVPN2::TRACISZPRZEDMIOT(nr, ob.count, G1.PRZYSOBIE);
}

// ---- potions, food and drink -------------------------------------------------------

// One piece of item `from` becomes one of `to`, in place of weight and modifiers.
bool swap_piece(Word from, Word to, TOBJLIST& ol) {
  const bool room = KAVPN2::ILEPRZEDM(from, ol) == 1 || KAVPN2::ILEPRZEDM(to, ol) > 0 || ol.LAST < TOBJLIST::MAX;
  if (!room) {
    say("Więcej rzeczy nie pomieścisz."_w);
    return false;
  }
  COMMON::REMOBJ(from, 1, ol);
  COMMON::ADDOBJ(to, 1, ol);
  return true;
}

void drink_from_skin(Word nr) {
  if (G1.LICZS <= 500) {
    say("Więcej nie wypijesz, jesteś pełen."_w);
    return;
  }
  if (nr == kEmptySkin) {
    say("Bukłak jest już pusty."_w);
    return;
  }
  if (!swap_piece(nr, static_cast<Word>(nr + 1), G1.PRZYSOBIE)) return;
  say("Upijasz parę łyków z bukłaka."_w);
  G1.LICZS -= 2500;
}

void consume(Byte tryb, const Object& ob) {
  static const std::string missing[] = {"Nie masz takiej mikstury."_w, "Nie posiadasz takiej strawy."_w,
                                        "Nie posiadasz takiego napitku."_w};
  static const std::string wrong[] = {"Fajnie, ale tego się nie zażywa...:)"_w,
                                      "Niestety to nie służy do jedzenia."_w,
                                      "Niestety to nie służy do picia."_w};
  const int k = tryb - 5;
  std::string name = ob.name;
  const Word nr = KAVPN2::STRTONR(name, G1.PRZYSOBIE);
  if (nr == 0) {
    say(missing[k]);
    return;
  }
  TOBJ o{};
  if (!KAVPN2::DAWAJOBJ(nr, o)) return;
  const bool fits = (tryb == 5 && o.TYP == kPotion) || (tryb == 6 && (o.TYP == kFood || o.TYP == kFoodDrink)) ||
                    (tryb == 7 && o.TYP == kDrink);
  if (!fits) {
    say(wrong[k]);
    return;
  }
  if (tryb == 7 && nr >= kFullSkin && nr <= kEmptySkin) {
    drink_from_skin(nr);
    return;
  }
  if (o.TYP == kDrink) {
    if (G1.LICZS <= 500) {
      say("Więcej nie wypijesz, jesteś pełen."_w);
      return;
    }
    say("Wypijasz "_w + name + ".");
  } else if (o.TYP == kFood) {
    if (G1.LICZG <= 500) {
      say("Więcej nie wepchniesz, jesteś najedzony."_w);
      return;
    }
    say("Zjadasz "_w + name + ".");
  } else if (o.TYP == kFoodDrink) {
    say("Zjadasz "_w + name + ".");
  } else {
    say("Zażywasz "_w + name + ".");
  }
  // This is how food, drink and potions act: their modifiers stay applied.
  KAVPN2::CZYTMOD(true, o.MODYF);
  KAVPN2::TRACISZPRZEDMIOT(nr, 1, G1.PRZYSOBIE);
}

}  // namespace

namespace items {

const TOBJLIST& ground_here() {
  // The working copy follows the player's square even when no description
  // has rebuilt it since he came here.
  if (!(LOKOBJ.WSP == G1.LOKAC)) {
    LOKOBJ = TLOKOBJLIST{};
    LOKOBJ.WSP = G1.LOKAC;
    for (L_TLOKOBJ_POSITION p = QLIST::TLOKOBJ_FIRST(SWIAT.LOKOBJE); p && p->NEXT; p = p->NEXT) {
      if (p->NEXT->ELEMENT.WSP == G1.LOKAC) {
        LOKOBJ = p->NEXT->ELEMENT;
        break;
      }
    }
  }
  return LOKOBJ.OL;
}

}  // namespace items

namespace KAVPN2 {

bool PRZEDMIOTY(Byte tryb, const std::string& co) {
  if (tryb < 1 || tryb > 7) return true;
  BOOLE[FLAG::SKRADANIE] = 0;
  const Object ob = split(co);
  switch (tryb) {
    case 1: take(ob); break;
    case 2: wear(ob); break;
    case 3: drop(ob); break;
    case 4: return take_off_named(ob);
    default: consume(tryb, ob); break;
  }
  return true;
}

}  // namespace KAVPN2
