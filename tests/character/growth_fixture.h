// Shared setup of the tests of growing and surviving: the fight fixture's
// world (the player on (5,5,0), creatures placed on his square, the revival
// chapel of ogrod.are), with the texts the level, training, death and sheet
// code prints, a catalogue of the items they handle, and the skill roll's
// draw chosen through the virtual time of day it reseeds from.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "character/effects.h"
#include "character/levels.h"
#include "character/needs.h"
#include "creatures/fight_fixture.h"
#include "text/random.h"
#include "world/clock.h"

namespace growthtest {

inline constexpr Word SWORD = 8;      // +20 damage while worn
inline constexpr Word LAMP = 40;      // +3 light while worn
inline constexpr Word RING = 41;      // effect 7 while worn
inline constexpr Word ARROWS = 11;
inline constexpr Word GAME = 14;      // what a snare catches
inline constexpr Word COIN = 500, COIN100 = 1105, LETTER1000 = 490;
inline constexpr Word MASTER = 60;    // a guild master of the professions given

class GrowthTest : public fighttest::FightTest {
 protected:
  void SetUp() override {
    FightTest::SetUp();
    catalogue();
    file("dat/tn.dat", {"ciemno", "Ciemno.", "", "wsp:", "hp", "mana", "mv", "siła"_w, "zręczność"_w, "kondycja",
                        "mądrość"_w, "inteligencja", "charyzma", "wsp::", "", "notren", "Brak sesji.", "",
                        "cotren", "Czego?", "", "hpup", "Zdrowiej.", "", "mup", "Mana.", "", "mvup", "Sił."_w, "",
                        "strup", "Siła."_w, "", "dexup", "Zręczność."_w, "", "conup", "Kondycja.", "", "wisup",
                        "Mądrość."_w, "", "intup", "Rozum.", "", "charup", "Urok.", "", "koniec pliku!"});
    file("dat/book.dat", {"tu1", "Mistrz: pierwsza", "tu2", "Mistrz: druga", "tu3", "Mistrz: trzecia", "tua1",
                          "Mistrz: wyższa"_w, "tua2", "Mistrz: najwyższa", "koniec pliku!"});
    file("dat/reszta.dat", {"krzyzyk;", "  +", "", "koniec pliku!"});
    file("skr/skr001.skr", {"001;", "!spr.!.", "Skrypt poziomu.", "/"});
    // A timed, a lasting and a permanent effect.
    std::vector<Byte> czary;
    for (const auto& [nr, okres] : {std::pair{5, 100}, std::pair{7, -1}, std::pair{9, -2}}) {
      TCZAR c{};
      c.NUMER = nr;
      c.OKRES = okres;
      c.NAZWA = "czar " + std::to_string(nr);
      COMMON::CIAGTOTMODYF("+2a", c.MODYF);
      std::vector<Byte> r = effects::encode_record(c);
      czary.insert(czary.end(), r.begin(), r.end());
    }
    write(effects::CATALOGUE, czary);
    G1.CZAS = 100;  // far from midnight and the day's events
    G1.CMOWY = 0;
  }

  static void catalogue() {
    std::vector<Byte> image;
    for (Word n = 1; n <= COIN100; ++n) {
      TOBJ o{};
      o.NUMER = n;
      o.WAGA = 100;
      auto set = [&](const char* name, Byte typ, Byte il, Word waga, const char* modyf) {
        o.NAZWA = name;
        o.TYP = typ;
        o.IL = il;
        o.WAGA = waga;
        COMMON::CIAGTOTMODYF(modyf, o.MODYF);
      };
      if (n == SWORD) set("miecz", 11, 1, 2000, "+20d");
      if (n == LAMP) set("latarnia", 15, 2, 800, "+3l");
      if (n == RING) set("pierscien", 9, 3, 10, "+7b");
      if (n == ARROWS) set("strzaly", 30, 10, 20, "+0h");
      if (n == GAME) set("zajac", 6, 0, 1500, "-3000G");
      if (n == COIN || n == COIN100 || (n >= 490 && n <= 495)) set("moneta", 39, 0, 10, "+0h");
      std::vector<Byte> r = items::encode_record(o);
      image.insert(image.end(), r.begin(), r.end());
    }
    write(items::CATALOGUE, image);
    items::reset_cache();
  }

  // A guild master of the professions given, on the player's square.
  void master(std::initializer_list<Byte> professions, bool alive = true) {
    fighttest::Creature m{MASTER, {14, 46}, 20, {"mistrz", "mistrza", "mistrzowi", "mistrza", "mistrzem"}};
    for (Byte p : professions) m.codes.push_back(static_cast<Byte>(32 + p));
    creatures({m});
    G1.BOOLE_MOBY[MASTER] = alive;
  }

  void known(int slot, const char* name, Byte proc, Byte lev = 0) {
    TUMI u;
    u.NAZWA = name;
    u.PROC = proc;
    u.LEV = lev;
    u.CZY = lev <= G1.LEVEL;
    G1.UMI[slot] = u;
  }

  // Sets the virtual time of day to `seconds` and returns the draw 0..99 the
  // next skill roll makes: the roll reseeds from the whole seconds, and the
  // generator restarts only on a changed seed.
  static LongWord next_roll_at(std::uint32_t seconds) {
    platform::clock::set_virtual(
        true, {static_cast<int>(seconds / 3600), static_cast<int>(seconds / 60 % 60),
               static_cast<int>(seconds % 60), 0});
    RandSeed = seconds + 1;
    Random(1);
    std::mt19937 g(seconds);
    return static_cast<LongWord>((static_cast<std::uint64_t>(g()) * 100) >> 32);
  }
  // A time at which the next roll draws within [low, high].
  static void roll_between(LongWord low, LongWord high) {
    for (std::uint32_t s = 30000;; ++s) {
      const LongWord r = next_roll_at(s);
      if (r >= low && r <= high) {
        next_roll_at(s);
        return;
      }
    }
  }

  static std::uint64_t units() { return KAVPN2::JEDNOSTKI; }
  static int count(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  }
  // The runs of event script 1 (after each level gained) since the last
  // output taken, read from what it tells.
  static int scripts_run(const std::string& out) { return count(out, "Skrypt poziomu."); }
};

}  // namespace growthtest
