// The blows of a fight: the opening shots, creatures striking creatures,
// creatures striking the player, and the player's own blows.
#include <algorithm>
#include <cmath>

#include "character/effects.h"
#include "character/needs.h"
#include "character/skills.h"
#include "codec/cp1250.h"
#include "creatures/arealist.h"
#include "creatures/death.h"
#include "creatures/draws.h"
#include "creatures/fight.h"
#include "creatures/fight_internal.h"
#include "creatures/formulas.h"
#include "creatures/movement.h"
#include "creatures/registry.h"
#include "creatures/wording.h"
#include "items/catalogue.h"
#include "items/commands.h"
#include "items/itemlist.h"
#include "platform/clock.h"
#include "state/combat.h"
#include "state/flags.h"
#include "state/player.h"
#include "text/codepage.h"
#include "text/keyed.h"
#include "text/random.h"
#include "text/strings.h"
#include "text/writers.h"
#include "world/ground.h"

namespace fight {

// Both lookups check the number before the cast to Word, so 0 or a -1 mark can't wrap round to
// some other creature. Such a number yields 0, which the hp(t) < 0 tests below don't take for a
// death.
Real hp(LongInt n) { return creature(n) ? MOBS::DAJHAPMOBA(static_cast<Word>(n)) : 0; }
Real hp_max(LongInt n) { return creature(n) ? MOBS::DAJHAPMOBA_MAX(static_cast<Word>(n)) : 0; }

// The string stays empty for a number outside the creature table.
std::string name_form(LongInt n, int field) {
  std::string s;
  if (creature(n)) KAVPN2::DAWAJTXT(COMMON::SES(n), field, 2, s);
  return s;
}

TSMOB record(LongInt n) {
  TSMOB m;
  if (creature(n)) MOBS::DAWAJMOB(static_cast<Word>(n), m);
  return m;
}

// Field 5 of the catalogue entry holds the type. The upper limit matters because a larger number
// would be cut to 16 bits and name another item.
LongInt item_type(LongInt item) {
  return item > 0 && item <= 0xFFFF ? KAVPN2::OBJINFO(static_cast<Word>(item), 5) : 0;
}

LongInt right_hand_type() {
  bool mam = false;
  LongInt typ = 0;
  KAVPN2::COWPRAWEJ(G1.NASOBIE, 1, mam, typ);
  return mam ? typ : 0;
}

// Returns the item number, not its type, so a caller can use it for further lookups or simply test
// it against 0.
Word fitting_ammunition(LongInt t) {
  Word ammo = 0;
  Byte count = 0;
  KAVPN2::CZYWOLNYSLOT(G1.NASOBIE, 10, ammo, count);
  if (ammo == 0 || count == 0) {
    TARVIK::PISZLN("Nie masz amunicji.");
    return 0;
  }
  // Ammunition types lie three above their weapons: 27 takes 30, 28 takes 31 and 29 takes 32.
  if (item_type(ammo) != t + 3) {
    TARVIK::PISZLN("Amunicja nie pasuje o broni.");
    return 0;
  }
  return ammo;
}

void use_ammunition(Word ammo, Word k) {
  // A result of 0 means that nothing was taken from the carried list, and only then does the worn
  // list lose a piece. While carried pieces last, slot 10 therefore stays filled.
  if (KAVPN2::TRACISZPRZEDMIOT(ammo, 1, G1.PRZYSOBIE) == 0) KAVPN2::TRACISZPRZEDMIOT(ammo, 1, G1.NASOBIE);
  if (fight::rand(25) < k) KAVPN2::EARTH(ammo, 1, G1.LOKAC, false);
}

namespace {

bool ranged(LongInt t) { return t >= 27 && t <= 29; }

// The ammunition still in wear slot 10, 0 when it is empty.
Word ammunition_left() {
  Word ammo = 0;
  Byte count = 0;
  KAVPN2::CZYWOLNYSLOT(G1.NASOBIE, 10, ammo, count);
  return count > 0 ? ammo : 0;
}

// A factor that starts at 0.9 and grows by 0.02 for each point drawn; a draw of 5 gives 1.0.
Extended variation() { return 0.9L + 0.02L * fight::rand2r(10); }

// The change is signed, so damage must be passed as a negative number. Nothing is announced or
// removed here; the strike routines test hp() themselves.
void hurt(LongInt n, Extended delta) {
  if (creature(n)) MOBS::MODHPMOB(static_cast<Word>(n), delta);
}

// A creature in the fight is dead: it leaves the table, the pairs are
// re-planned. False when no enemy is left.
bool out_of_fight(LongInt n) {
  // The order matters: the first call only marks the creature's places with -1, and the second
  // clears those marks and picks new targets for the pairs that lost theirs.
  MOBS::WALKA_USUNMOBA(n);
  return MOBS::WALKA_USTAWMOBY();
}

// The player's weapon for a creature's blows: the larger item number of the
// both-hands and the right-hand slot.
LongInt player_weapon() {
  return std::max(KAVPN2::CZYMASZGDZIESIL(G1.NASOBIE, 23), KAVPN2::CZYMASZGDZIESIL(G1.NASOBIE, 1));
}

// Each row links a code in the creature's record to an effect for the player. Rows are tested
// independently, so a creature with several codes can pass on several effects at once. The flags
// exempt profession 5 or 1, and two of them also exempt a player under TARCZA_ZDROWIA.
void poisoned_by(const TSMOB& c) {
  struct Gift {
    Byte code;
    Word effect;
    bool not_prof5_146, not_prof1, not_prof1_146;
  };
  static constexpr Gift gifts[] = {
      {16, 119, true, false, false}, {31, 131, true, false, false}, {27, 127, false, true, false},
      {29, 129, false, true, false}, {26, 126, false, false, true}, {43, 151, false, false, true},
      {25, 125, false, false, false}, {28, 128, false, false, false}, {30, 130, false, false, false},
      {67, 177, false, false, false}, {68, 178, false, false, false}};
  for (const Gift& g : gifts) {
    if (!PROFF2::CZY2(g.code, c)) continue;
    if (g.not_prof5_146 && (G1.PROFESJA == 5 || KAVPN2::CZYCZAR(0, CZAR::TARCZA_ZDROWIA))) continue;
    if (g.not_prof1 && G1.PROFESJA == 1) continue;
    if (g.not_prof1_146 && (G1.PROFESJA == 1 || KAVPN2::CZYCZAR(0, CZAR::TARCZA_ZDROWIA))) continue;
    PROFF2::DOSTAJESZCZAR(true, g.effect, 1);
  }
}

}  // namespace

// A missing ranged weapon or unfitting ammunition returns false before any shot. With the
// rapid-fire skill ATAK becomes 2, otherwise it stays 1. Deaths are not handled here: the target
// may be left below 0 hit points.
bool opening_shots(const std::string& name) {
  ATAK = 1;
  Extended x = 0;
  const LongInt t = right_hand_type();
  if (!ranged(t)) return false;
  const Word fits = fitting_ammunition(t);
  if (fits == 0) return false;
  if (PROFF2::UMI(0, "szybkostrzelność"_w)) ++ATAK;
  Extended a = PROFF2::UMI(0, "celność"_w) ? 10 : 0;
  const TSMOB target = record(QA);
  for (int shot = 1; shot <= ATAK; ++shot) {
    // Read again for each shot, because the previous one may have used the last piece.
    const Word ammo = ammunition_left();
    if (ammo == 0) {
      TARVIK::PISZLN("Nie masz amunicji.");
      continue;
    }
    x += KAVPN2::OBJINFO(ammo, 30);
    x = WALKAU::GETDAM(0, TSMOB{}) * variation() + x - WALKAU::GETACMOBA(target);
    a += 10 + WALKAU::GETPTRAFIENIA(0) + WALKAU::GETMODDEX(0, static_cast<Word>(t)) - WALKAU::GETZREUNIKU(QA);
    if (fight::random(100) < a) {
      // The loss depends on level and MODDAM: level 10 with MODDAM 4 costs the target 15 + 4 = 19.
      // The value x only selects the wording.
      hurt(QA, -(std::trunc(1.5L * G1.LEVEL) + G1.MODDAM));
      MAIN::SPRCIOS(static_cast<Real>(x), hp_max(QA), EFEKT);
      TARVIK::PISZLN2("Twój celny strzał {k:14}"_w + EFEKT + " {k:7}" + name + ".");
    } else {
      TARVIK::PISZLN("Twój strzał chybia "_w + name + ".");
    }
    use_ammunition(ammo, 13);
  }
  return true;
}

bool creatures_strike_creatures() {
  for (Word s = 1; s <= 20; ++s) {
    const LongInt c = WALKAA[s].ACY, t = WALKAA[s].ANY;
    // Skips free slots, pairs that involve the player (0) and places marked -1, so only creature
    // against creature remains.
    if (!creature(c) || !creature(t)) continue;
    const TSMOB cm = record(c), tm = record(t);
    const Byte blows = WALKAU::GETATAKIMOBA(cm);
    Extended d = WALKAU::GETDAM(static_cast<Word>(c), cm);
    const LongInt w = item_type(MOBY[c].COMA1);
    if (!G1.BOOLE_MOBY[t]) continue;
    const bool friend_of_player = WALKAA[s].ACYFRIEND;
    for (Byte b = 1; b <= blows; ++b) {
      if (PROFF2::CZY2(MOBCODE::POJAZD, cm)) continue;
      // Without the fencing skill, a level 20 attacker against a level 30 target has 16 + 10 + 18
      // - 3 = 41, and hits when the draw is below that.
      const LongInt chance = WALKAU::GETPTRAFIENIA(static_cast<Word>(c)) + 10 +
                             WALKAU::GETMODDEX(static_cast<Word>(c), static_cast<Word>(w)) -
                             WALKAU::GETZREUNIKU(static_cast<Word>(t));
      d = d * variation();
      // Without the floor at 0, armour stronger than the blow would turn the loss into a gain of
      // hit points.
      const Extended silacios = std::max<Extended>(0, d - WALKAU::GETACMOBA(tm));
      MAIN::SPRCIOS(static_cast<Real>(silacios), hp_max(t), EFEKTM);
      const bool hit = fight::rand2r(100) < chance;
      if (hit) hurt(t, -silacios);
      if (BOOLE[FLAG::CIOSY_SOJUSZNIKOW]) {
        if (!hit) EFEKTM = "chybia ";
        else EFEKTM = (friend_of_player ? "{k:14}" : "{k:12}") + EFEKTM + "{k:7}";
        if (hit || BOOLE[FLAG::CHYBIENIA])
          TARVIK::PISZLN2(COMMON::ZDUZEJ(name_form(c, 2)) + " " +
                          MAIN::PRCIOS(cm.RASA, static_cast<Byte>(w)) + EFEKTM + name_form(t, 4));
      }
      if (hp(t) < 0) {
        MAIN::WALKA_USMIERC(static_cast<Word>(t), false, friend_of_player);
        // Re-planning rewrites the table while this loop walks it. Later slots are read afresh,
        // but c and t are copies from before, so the break must end the blows on the dead target.
        if (!out_of_fight(t)) return false;
        break;
      }
    }
  }
  return true;
}

bool creatures_strike_player() {
  for (Word s = 1; s <= 20; ++s) {
    const LongInt c = WALKAA[s].ACY;
    // ANY 0 means the player is the target; a pair marked -1 has no target yet and is passed over.
    if (!creature(c) || WALKAA[s].ANY != 0 || !G1.BOOLE_MOBY[c]) continue;
    const TSMOB cm = record(c);
    LongInt w = item_type(MOBY[c].COMA1);
    if (PROFF2::CZY2(MOBCODE::POJAZD, cm)) continue;
    const Extended damroll = WALKAU::GETDAM(static_cast<Word>(c), cm);
    const Byte blows = WALKAU::GETATAKIMOBA(cm);
    if (w == 0) {
      if (PROFF2::CZY2(MOBCODE::ZWIERZE, cm)) w = 1;
      if (PROFF2::CZY2(MOBCODE::HUMANOID, cm)) w = 2;
    }
    const std::string g = name_form(c, 2);
    LongInt weapon = player_weapon();
    bool raz_na_ture = false;
    for (Byte b = 1; b <= blows; ++b) {
      platform::clock::delay(30);
      Extended d = damroll * variation();
      const Extended ac = WALKAU::GETAC(0);
      // Armour 10 turns a blow of 30 into 20 and a blow of 8 into 1. With G1.AC not negative, ac
      // is at least 2, so a blow set to 1 is not reduced a second time.
      if (d <= ac) d = 1;
      if (d > ac) d -= ac;
      MAIN::SPRCIOS(static_cast<Real>(d), G1.HPS, EFEKTM);
      Randomize();
      platform::clock::delay(30);
      const LongInt chance = WALKAU::GETPTRAFIENIA(static_cast<Word>(c)) + 10 +
                             WALKAU::GETMODDEX(static_cast<Word>(c), static_cast<Word>(w)) -
                             WALKAU::GETZREUNIKU(0);
      const bool hit = fight::rand2r(100) <= chance;
      if (!raz_na_ture) {
        // Set on the first blow whether it hits or not, so each attacker gets at most one try at
        // disarming per call, and only if that first blow misses.
        raz_na_ture = true;
        const LongInt max_roz = MOBY[c].COMA1 != 0 ? 1850 : 2000;
        // The threshold falls with level: at level 50 the draw must exceed 1800 if the creature
        // holds an item, or 1950 if it doesn't.
        if (weapon > 0 && !hit && fight::rand(2000) > max_roz - MOBY[c].LEVELM) {
          // Taken off through the worn list, so its modifiers and weight go with it.
          if (KAVPN2::TRACISZPRZEDMIOT(weapon, 1, G1.NASOBIE) > 0) {
            KAVPN2::EARTH(static_cast<Word>(weapon), 1, G1.LOKAC, false);
            TARVIK::PISZLN2("{k:13}Zostajesz rozbrojony!{k:7}");
            // Clearing the copy keeps this attacker's remaining blows from being parried with a
            // weapon that now lies on the ground.
            weapon = 0;
          }
        }
      }
      if (!hit) {
        if (!BOOLE[FLAG::CHYBIENIA]) continue;
        switch (fight::rand2r(5) + 1) {
          case 1: TARVIK::PISZLN("Odskakujesz przed ciosem "_w + g + " w ostatniej chwili."_w); break;
          case 2: TARVIK::PISZLN("Udaje Ci się uniknąć ciosu "_w + g + "."); break;
          case 3: TARVIK::PISZLN("Nie dosięga Cię uderzenie "_w + g + "."); break;
          case 4:
            TARVIK::PISZLN(COMMON::ZDUZEJ(g) + " " + MAIN::PRCIOS(cm.RASA, static_cast<Byte>(w)) + "chybia Cię."_w);
            break;
          default: TARVIK::PISZLN("Uderzenie "_w + g + " mija Cię o włos."_w); break;
        }
        continue;
      }
      TARVIK::PISZ(COMMON::ZDUZEJ(g) + " ");
      bool parried = false;
      // A parry needs a weapon, a lucky draw and the skill. It then either cancels the damage or
      // takes off a twentieth, so 40 becomes 38.
      if (weapon > 0 && fight::rand2r(100) < 50 && PROFF2::UMI(0, "parowanie")) {
        parried = true;
        if (fight::rand2r(100) < 20) d = 0;
        else d -= d / 20;
      }
      // The critical draw follows the parry, so it doubles what the parry left: 38 becomes 76,
      // while a fully stopped blow stays 0.
      if (fight::rand2r(500) < MOBY[c].LEVELM) {
        d *= 2;
        TARVIK::PISZ(">-KRYTYCZNE-< ");
      }
      if (d < 0) d = 0;
      G1.HP = static_cast<Real>(G1.HP - d);
      if (PROFF2::UMI(0, "rekompensata")) G1.MANA += 1;
      TARVIK::PISZ(MAIN::PRCIOS(cm.RASA, static_cast<Byte>(w)));
      KAVPN2::MOBKOL();
      TARVIK::PISZ(EFEKTM);
      KAVPN2::NORM();
      TARVIK::PISZLN(parried ? "Ciebie, ale udaje Ci się je sparować!"_w : "Ciebie!"_w);
      if (fight::random(5) == 0) poisoned_by(cm);
      // Exactly 0 hit points still counts as alive. On death the remaining blows and pairs are
      // dropped.
      if (G1.HP < 0) {
        MAIN::ZABITY(name_form(c, 4));
        return false;
      }
    }
  }
  return true;
}

namespace {

// A null result, as for bare hands, means that no skill governs the type. The caller then leaves
// CZYMA and CZYWY false, which halves the damage.
const std::string* weapon_skill(LongInt t) {
  switch (t) {
    case 11: return &"miecze"_w;
    case 12: return &"sztylety"_w;
    case 13: return &"topory"_w;
    case 20: return &"dzidy"_w;
    case 23: return &"maczugi"_w;
    case 25: return &"bicze"_w;
    case 27: return &"łuki"_w;
    case 28: return &"kusze"_w;
    case 29: return &"proce"_w;
    case 33: return &"laski"_w;
    default: return nullptr;
  }
}

// Needs more than five counted rounds and a target under a fifth of the player's hit points: with
// 100 the target must have fewer than 20. Guards and aggressive creatures stay, and only wandering
// ones leave.
bool retreats(LongInt t, const TSMOB& tm) {
  using namespace MOBCODE;
  return LICZNIK > 5 && hp(t) < std::trunc(G1.HP / 5) && !PROFF2::CZY2(STRAZNIK, tm) &&
         !PROFF2::CZY2(AGRESYWNY, tm) && PROFF2::CZY2(WEDRUJE, tm);
}

}  // namespace

Blows player_strikes() {
  ATAK = 1;
  LongInt t_weapon = right_hand_type();
  if (t_weapon == 0) {
    bool mam = false;
    LongInt typ = 0;
    KAVPN2::COWPRAWEJ(G1.NASOBIE, 23, mam, typ);
    t_weapon = mam ? typ : 0;
  }
  const bool shoot = ranged(t_weapon);
  // The third blow needs the second skill as well as the first. With the haste spell a melee
  // player reaches four blows at most.
  if (!shoot && PROFF2::UMI(0, "podw. atak")) {
    ++ATAK;
    if (PROFF2::UMI(0, "potr. atak")) ++ATAK;
  }
  if (KAVPN2::CZYCZAR(0, CZAR::PRZYSPIESZENIE)) ++ATAK;
  CZYWY = CZYMA = false;
  // Leaves before LICZNIK grows, so a round without an attack does not bring a retreat closer.
  if (NOATAK) return Blows::CUT_SHORT;
  ++LICZNIK;
  if (const std::string* skill = weapon_skill(t_weapon)) {
    PROFF2::SPRUMI(*skill, CZYMA, CZYWY);
    // Drops the haste bonus for ranged weapons; only the rapid-fire skill further down can bring
    // the count back to two.
    if (shoot) ATAK = 1;
  }
  bool shoot_ok = false;
  if (shoot) shoot_ok = fitting_ammunition(t_weapon) != 0;
  // An empty record will do, since GETDAM does not read it for the player.
  Extended d = WALKAU::GETDAM(0, TSMOB{});
  if (CZYMA && CZYWY && !shoot) {
    d = WALKAU::GETDAM(0, TSMOB{});
    // The bonuses multiply: a blessing and the staff spell together give 1.1 x 1.5 = 1.65.
    if (KAVPN2::CZYCZAR(0, CZAR::BLOGOSLAWIENSTWO)) d *= 1.1L;
    if (KAVPN2::CZYCZAR(0, CZAR::MAGICZNA_LASKA) && t_weapon == 33) d *= 1.5L;
    if (KAVPN2::CZYCZAR(0, CZAR::SZTYLET_MROZU) && t_weapon == 12) d *= 1.2L;
    if (KAVPN2::CZYCZAR(0, CZAR::PLONACY_BICZ) && t_weapon == 25) d *= 1.2L;
  } else if (!(CZYMA && CZYWY)) {
    d /= 2;
  }
  LongInt moddex = 0;
  if (shoot_ok) {
    if (PROFF2::UMI(0, "szybkostrzelność"_w)) ++ATAK;
    if (PROFF2::UMI(0, "celność"_w)) moddex = 14;
  }
  for (Word s = 1; s <= 20; ++s) {
    // The player's own pair has attacker 0 and a real target; a free slot has 0 in both places.
    if (WALKAA[s].ACY != 0 || WALKAA[s].ANY <= 0) continue;
    const LongInt t = WALKAA[s].ANY;
    if (!creature(t)) continue;
    const TSMOB tm = record(t);
    for (ShortInt blow = 1; blow <= ATAK; ++blow) {
      QA = static_cast<Word>(t);
      Randomize();
      if (hp(t) < 0) return Blows::TARGET_DOWN;
      platform::clock::delay(30);
      Extended damage = d * variation() - WALKAU::GETACMOBA(tm);
      LongInt chance = WALKAU::GETPTRAFIENIA(0) + 10 + WALKAU::GETMODDEX(0, static_cast<Word>(t_weapon)) -
                       WALKAU::GETZREUNIKU(static_cast<Word>(t));
      platform::clock::delay(30);
      const Word roll = fight::rand2r(100);
      // Clamped before the ammunition bonus is added, so armour can't eat into that bonus: -5
      // becomes 0, and a bonus of 6 then gives 6.
      if (damage < 0) damage = 0;
      if (shoot_ok) {
        const Word ammo = ammunition_left();
        if (ammo == 0) {
          TARVIK::PISZLN("Nie masz już czym strzelać!"_w);
          return Blows::CUT_SHORT;
        }
        damage += KAVPN2::OBJINFO(ammo, 30);
        // Shooting costs 20 points of chance, of which the accuracy skill returns 14. The piece is
        // used up before the hit is decided, so a miss costs one too.
        chance += -20 + moddex;
        use_ammunition(ammo, 16);
      }
      const bool hit = roll < chance;
      if (!hit) {
        damage = 0;
        EFEKT = "chybia ";
      }
      if (hit && PROFF2::CZY2(MOBCODE::NIEUMARLY, tm) && PROFF2::UMI(0, "uświęcenie"_w)) damage *= 1.3L;
      if (hit) MAIN::SPRCIOS(static_cast<Real>(damage), hp_max(t), EFEKT);
      // Weapon and aura spells add up in a separate loss that armour does not reduce and that is
      // applied on a miss as well.
      LongInt staledam = 0;
      if (KAVPN2::CZYCZAR(0, CZAR::OGNISTA_BRON)) staledam += static_cast<LongInt>(fight::random(3)) + 3;
      if (KAVPN2::CZYCZAR(0, CZAR::LODOWA_BRON)) staledam += static_cast<LongInt>(fight::random(5)) + 5;
      if (KAVPN2::CZYCZAR(0, CZAR::ZATRUTE_OSTRZE)) staledam += static_cast<LongInt>(fight::random(8)) + 8;
      if (KAVPN2::CZYCZAR(0, CZAR::CIERNISTA_AURA)) staledam += 3 * static_cast<LongInt>(fight::random(7));
      hurt(t, -staledam);
      std::string linout = "Twoje ";
      if (hit) {
        LongInt crit = G1.INTELIGENCJA;
        if (PROFF2::UMI(0, "znajomość anatomii"_w)) crit += 80;
        if (KAVPN2::CZYCZAR(0, CZAR::BLOGOSLAWIENSTWO)) crit += 30;
        // Intelligence 20 with the anatomy skill and a blessing gives 20 + 80 + 30 = 130 out of
        // 500, roughly one hit in four.
        if (fight::rand2r(500) < crit) {
          damage *= 2.3L;
          linout += "{k:10}>-KRYTYCZNE-< {k:7}";
        }
        hurt(t, -damage);
      }
      linout += MAIN::PRCIOS(0, static_cast<Byte>(t_weapon));
      if (hit && EFEKT != "nie rani ") linout += "{k:14}";
      linout += EFEKT + "{k:7}" + PB.str() + ".";
      TARVIK::PISZLN2(PStr<80>(linout).str());
      if (hp(t) < 0) return Blows::TARGET_DOWN;
      if (retreats(t, tm)) {
        // Restarting the count gives the next opponent more than five rounds before it may
        // retreat.
        LICZNIK = 0;
        TARVIK::PISZLN(COMMON::ZDUZEJ(PM.str()) + " wycofuje się z walki."_w);
        MOBY[t].NIECHEC = add_sat(MOBY[t].NIECHEC, 5000);
        MOBS::SUNMOBA2(static_cast<Word>(t), '0');
        if (!out_of_fight(t)) return Blows::NO_ENEMY;
        // Re-planning has already given the player a new pair if he had none left. This search
        // finds it and loads that creature, so that QA, MLANY and the loaded names no longer refer
        // to the one that left.
        QA = 0;
        for (Word k = 1; k <= 20; ++k) {
          if (WALKAA[k].ACY != 0 || WALKAA[k].ANY <= 0) continue;
          QA = static_cast<Word>(WALKAA[k].ANY);
          MLANY = k;
          MAIN::LOADMOB(QA);
        }
        // Ends only the blows on the departed target. The slot loop goes on, and strikes the new
        // target in this same call if its pair sits in a later slot.
        break;
      }
    }
  }
  return Blows::RAN_TO_END;
}

}  // namespace fight
