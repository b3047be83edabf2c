// Shared setup of the fight tests: the movement fixture's world (an area of
// two squares, the player on the first), a small item catalogue of weapons,
// ammunition, corpses and coins, creatures with their texts standing on the
// player's square, and the fight's random draws taken from queues (per kind
// and range; an empty queue answers with the range's default).
#pragma once

#include <algorithm>
#include <deque>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "codec/cp1250.h"
#include "creatures/arealist.h"
#include "creatures/draws.h"
#include "creatures/fight_internal.h"
#include "creatures/fixture.h"
#include "items/catalogue.h"
#include "platform/clock.h"
#include "platform/keys.h"
#include "state/combat.h"
#include "state/modes.h"
#include "state/world.h"
#include "text/qlist.h"
#include "world/movement_fixture.h"

namespace fighttest {

inline constexpr Word SWORD = 8, DAGGER = 9, BOW = 10, ARROWS = 11, BOLTS = 13, WHIP = 14;
inline constexpr Word CORPSE_ANIMAL = 312, CORPSE_HUMANOID = 313, COIN = 500;

inline const TLOKWSP kHere{5, 5, 0}, kEast{6, 5, 0};

struct Creature {
  Word nr;
  std::vector<Byte> codes;
  LongInt level;
  std::string forms[5];  // nominative .. instrumental
  ShortInt morale = 0;
  LongInt weapon = 0;
  std::string worn = "0;", carried = "0;";
  Byte rasa = 35;
};

class FightTest : public movetest::MoveTest {
 protected:
  void SetUp() override {
    MoveTest::SetUp();
    platform::clock::set_virtual(true);
    QLIST::TPOJ_INIT_L(SWIAT.POJEMNIKI);
    QLIST::TLOKOBJ_INIT_L(SWIAT.LOKOBJE);
    for (auto& w : WALKAA) w = TWALKA{};
    QA = MLANY = 0;
    UCIECZKA = false;
    fight::QPRZEC = 0;
    area({"(5,5,0)", "100000", "Polana", "-", "", "(6,5,0)", "010000", "Las", "-", "Drzewa.", ""});
    items();
    G1.SILA = 15;
    G1.ZRECZNOSC = 10;
    G1.MODDAM = 10;
    G1.CWALKI = 0;
    G1.INTELIGENCJA = 0;
    G1.PRSTR = "<#hhp>";
    stand(kHere);
    // A death revives the player in the chapel of the gardens; in the debug
    // mode it neither ends the program nor saves the game.
    G1.ILOSC_ZYC = 8;
    DEBUG = true;
    area({"(302,336,12)", "000100 L d3", "Kaplica", "-", "", ""}, "ogrod.are");
    fight::draw = [this](fight::Draw k, LongWord n) -> LongWord {
      asked.emplace_back(k, n);
      auto it = queues.find({k, n});
      if (it != queues.end() && !it->second.empty()) {
        LongWord v = it->second.front();
        it->second.pop_front();
        return v;
      }
      auto d = defaults.find({k, n});
      return d != defaults.end() ? d->second : 0;
    };
    // By default nobody hits, crits, disarms or finds loot.
    defaults[{fight::Draw::RAND2R, 100}] = 99;
    defaults[{fight::Draw::RAND2R, 500}] = 499;
    defaults[{fight::Draw::RAND2R, 10}] = 5;  // the blow's variation: x 1.0
    defaults[{fight::Draw::RAND, 1000}] = 999;
    defaults[{fight::Draw::RAND, 2000}] = 0;
    defaults[{fight::Draw::RAND, 8}] = 7;
    defaults[{fight::Draw::RANDOM, 100}] = 99;
    defaults[{fight::Draw::RANDOM, 5}] = 4;
  }

  void TearDown() override {
    fight::draw = nullptr;
    platform::keys::unscript();
    for (auto& w : WALKAA) w = TWALKA{};
    QA = MLANY = 0;
    QLIST::TPOJ_INIT_L(SWIAT.POJEMNIKI);
    QLIST::TLOKOBJ_INIT_L(SWIAT.LOKOBJE);
    DEBUG = false;
    MoveTest::TearDown();
    platform::clock::set_virtual(false);
  }

  // The catalogue up to the coin, or up to the last extra item given (each
  // extra one in place of the plain record of its number).
  static void items(std::initializer_list<TOBJ> extra = {}) {
    Word last = COIN;
    for (const TOBJ& e : extra) last = std::max(last, e.NUMER);
    std::vector<Byte> image;
    for (Word n = 1; n <= last; ++n) {
      TOBJ o{};
      o.NUMER = n;
      for (const TOBJ& e : extra)
        if (e.NUMER == n) o = e;
      auto set = [&](const char* name, Byte typ, Byte il, std::initializer_list<TMODYF_PAIR> mods) {
        o.NAZWA = name;
        o.TYP = typ;
        o.IL = il;
        o.WAGA = 100;
        int k = 1;
        for (const auto& m : mods) o.MODYF[k++] = m;
      };
      if (n == SWORD) set("miecz", 11, 1, {{20, 4}});
      if (n == DAGGER) set("sztylet", 12, 1, {});
      if (n == BOW) set("luk", 27, 1, {});
      if (n == ARROWS) set("strzaly", 30, 10, {{3, 25}});
      if (n == BOLTS) set("belty", 31, 10, {});
      if (n == WHIP) set("bicz", 25, 1, {});
      if (n == CORPSE_ANIMAL) set("zwloki zwierzecia", 32, 0, {});
      if (n == CORPSE_HUMANOID) set("zwloki", 32, 0, {});
      if (n == COIN) set("moneta", 39, 0, {});
      std::vector<Byte> r = items::encode_record(o);
      image.insert(image.end(), r.begin(), r.end());
    }
    write(items::CATALOGUE, image);
    items::reset_cache();
  }

  // The creatures: static records, texts, state on the player's square,
  // alive, and listed among the creatures here.
  void creatures(const std::vector<Creature>& cs) {
    std::map<Word, TSMOB> statics;
    std::vector<std::string> texts;
    for (const Creature& c : cs) {
      TSMOB m = creaturetest::mob(c.nr, {}, 0, c.rasa, c.morale);
      long long i = 1;
      for (Byte code : c.codes) m.PARAM[i++] = code;
      statics[c.nr] = m;
      texts.push_back(std::to_string(c.nr));
      for (const std::string& f : c.forms) texts.push_back(f);
      texts.push_back(c.worn);
      texts.push_back(c.carried);
      texts.push_back("Stoi tu.");
      texts.push_back("");
      MOBY[c.nr] = creaturetest::state(c.level, G1.LOKAC, 0, c.weapon);
      G1.BOOLE_MOBY[c.nr] = true;
    }
    texts.push_back("koniec pliku!");
    for (Word n = 1; n <= MOBY_MAX; ++n) statics.try_emplace(n, creaturetest::mob(n));
    write(creatures::STATIC_FILE, creaturetest::image(statics));
    creatures::reset_cache();
    file("dat/moby.dat", texts);
    MOBS::CLEARMOBLOK(MOBLOK);
    for (const Creature& c : cs) {
      TSMOB m;
      MOBS::DAWAJMOB(c.nr, m);
      MOBS::ADDMOBLOK(MOBLOK, c.nr, m);
    }
  }

  static Creature boar(Word nr = 30, LongInt level = 1, std::vector<Byte> codes = {15, 13, 46}) {
    return Creature{nr, codes, level, {"dzik", "dzika", "dzikowi", "dzika", "dzikiem"}};
  }

  void queue(fight::Draw k, LongWord n, std::initializer_list<LongWord> values) {
    for (LongWord v : values) queues[{k, n}].push_back(v);
  }

  // The pieces of item nr lying on square w.
  static LongInt on_ground(Word nr, const TLOKWSP& w = kHere) {
    LongInt n = 0;
    for (auto* p = SWIAT.LOKOBJE.header(); p && p->NEXT; p = p->NEXT) {
      const TLOKOBJLIST& pile = p->NEXT->ELEMENT;
      if (!(pile.WSP == w)) continue;
      for (int i = 1; i <= pile.OL.LAST; ++i)
        if (pile.OL.OBJ[i].NUMER == nr) n += pile.OL.OBJ[i].ILOSC;
    }
    return n;
  }

  std::map<std::pair<fight::Draw, LongWord>, std::deque<LongWord>> queues;
  std::map<std::pair<fight::Draw, LongWord>, LongWord> defaults;
  std::vector<std::pair<fight::Draw, LongWord>> asked;
};

}  // namespace fighttest
