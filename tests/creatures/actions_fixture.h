// Shared setup of the combat action and spell tests: the fight fixture's
// world and creatures, a player with mana and movement to spare, his skills
// set slot by slot, a running fight against one creature, and skill rolls
// held steady (the roll reseeds from the clock's second: the clock is put on
// a second whose roll lies in 10..90, so that a skill of 95 % succeeds and
// one of 5 % fails, and none improves).
#pragma once

#include <cstdint>
#include <random>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "character/effects.h"
#include "character/modifiers.h"
#include "creatures/actions.h"
#include "creatures/fight_fixture.h"
#include "creatures/wording.h"
#include "platform/clock.h"
#include "state/questmobs.h"
#include "text/scrambler.h"
#include "state/flags.h"
#include "text/random.h"

namespace actiontest {

inline constexpr Byte SURE = 95, NEVER = 5;

// A catalogue record for the fixture's extra items.
inline TOBJ item(Word nr, const char* name, Byte typ, Byte il, Byte level = 0, TMODYF_PAIR mod = {},
                 LongInt price = 0) {
  TOBJ o{};
  o.NUMER = nr;
  o.NAZWA = name;
  o.TYP = typ;
  o.IL = il;
  o.LEVEL = level;
  o.CENA = price;
  o.WAGA = 100;
  o.MODYF[1] = mod;
  return o;
}

class ActionTest : public fighttest::FightTest {
 protected:
  void SetUp() override {
    FightTest::SetUp();
    for (auto& u : G1.UMI) u = TUMI{};
    G1.HP = G1.HPS = 100;
    G1.MANA = G1.MANAS = 200;
    G1.MV = G1.MVS = 100;
    G1.WSP_MAG_DAM = 100;
    G1.KOSZTMANY = 1000;
    G1.KONDYCJA = 14;
    G1.LEVEL = 10;
    PROFF2::TXT.clear();
    effect_catalogue();
    steady();
  }


  // The player fights creature n: its pair strikes him, his pair (slot 2)
  // strikes it, its names are loaded.
  static void against(Word n) {
    BOOLE[FLAG::WALKA] = 1;
    WALKAA[1] = TWALKA{n, 0, false};
    WALKAA[2] = TWALKA{0, n, true};
    MLANY = 2;
    QA = n;
    MAIN::LOADMOB(n);
  }

  // Skill slot k: a known skill (a spell when it costs mana) with a hot key.
  static void slot(int k, const std::string& name, Byte proc, LongInt mana = 0, char key = 0) {
    TUMI& u = G1.UMI[k];
    u = TUMI{};
    u.NAZWA = name;
    u.PROC = proc;
    u.CZY = true;
    u.CZAR = mana > 0;
    u.MANAREQ = mana;
    u.KEY = key;
  }

  // The effects the tests give: light, and the two summons' own.
  static void effect_catalogue() {
    std::vector<Byte> bytes;
    auto add = [&](LongInt nr, LongInt okres, const std::string& name, const std::string& in, const char* mods) {
      TCZAR c;
      c.NUMER = nr;
      c.OKRES = okres;
      c.NAZWA = name;
      c.CZARIN = in;
      COMMON::CIAGTOTMODYF(mods, c.MODYF);
      const std::vector<Byte> r = effects::encode_record(c);
      bytes.insert(bytes.end(), r.begin(), r.end());
    };
    add(154, 30, "światło"_w, "Rozbłyska światło."_w, "+1l");
    add(156, -2, "przyzwany niedźwiedź"_w, "Niedźwiedź staje u twego boku."_w, "+0h");
    add(167, -2, "przyzwany sokół"_w, "Sokół krąży nad tobą."_w, "+0h");
    write(effects::CATALOGUE, bytes);
  }

  // The summoned creatures of dat/mobyqdek.dat (code 12, their race) with
  // their texts.
  void summoned(std::initializer_list<std::pair<std::string, Byte>> named) {
    std::vector<Byte> bytes;
    std::vector<std::string> texts;
    for (const auto& [name, race] : named) {
      TSMOBQ r;
      r.NAZWA = COMMON::ZAKOD(true, name);
      r.TTSMOB.RASA = race;
      r.TTSMOB.PARAM[1] = 12;
      codec::encode(bytes, r);
      for (const std::string& l : {"*" + name, name, name, name, name, name, std::string("0;"), std::string("0;"),
                                   "Stoi tu " + name + ".", std::string()})
        texts.push_back(l);
    }
    texts.push_back("koniec pliku!");
    write("dat/mobyqdek.dat", bytes);
    file("dat/mobyq.dat", texts);
  }

  // The clock on a second whose skill roll lies in 10..90.
  static void steady() {
    for (std::uint32_t s = 3 * 3600 + 7;; ++s) {
      std::mt19937 g(s);
      const auto roll = (static_cast<std::uint64_t>(g()) * 100) >> 32;
      if (roll < 10 || roll > 90) continue;
      platform::clock::set_virtual(true, {static_cast<int>(s / 3600), static_cast<int>(s / 60 % 60),
                                          static_cast<int>(s % 60), 0});
      SetRandSeed(s + 1);
      return;
    }
  }
};

}  // namespace actiontest
