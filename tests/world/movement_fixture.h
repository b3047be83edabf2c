// Shared setup of the movement and door tests: the world fixture plus the
// record files a step may read (door texts, the item catalogue, creatures
// and the area creature lists), the keyed texts movement prints, skill rolls
// decided per skill and the door rule's draws taken from a queue.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "codec/cp1250.h"
#include "creatures/arealist.h"
#include "creatures/fixture.h"
#include "items/catalogue.h"
#include "platform/files.h"
#include "state/arealist.h"
#include "state/command.h"
#include "state/creatures.h"
#include "state/doors.h"
#include "state/questmobs.h"
#include "world/doors.h"
#include "world/location.h"
#include "world/world_fixture.h"

namespace movetest {

inline constexpr Word KEY = 12;       // the key of door 7
inline constexpr Word LOCKPICK = 30;  // a lockpick of level 2
inline constexpr Word PARCEL = 1136;  // the courier's parcel

inline TDRZWI door_texts(const std::string& tag) {
  TDRZWI d;
  d.TXTCLOSED = tag + ": zamknięte"_w;
  d.TXTO = tag + ": otwierasz kluczem";
  d.TXTC = tag + ": zamykasz kluczem";
  d.TXTWYW = tag + ": wyważone"_w;
  d.TXTWYTR = tag + ": otwarte wytrychem";
  return d;
}

class MoveTest : public worldtest::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    creaturetest::clear_tables();
    ROZKAZ.fill(PStr<80>());
    world::hooks::skill = [this](const std::string& s) {
      skills.push_back(s);
      auto it = rolls.find(s);
      return it != rolls.end() && it->second;
    };
    world::doors::draw = [this](Word n) {
      draws_asked.push_back(n);
      if (queue.empty()) return Word{0};
      Word r = queue.front();
      queue.pop_front();
      return r;
    };
    file("dat/tn.dat", {"rozkazy:", "north", "south", "east", "west", "up", "down", "spójrz"_w, "ekwipunek",
                        "rozkazy::", "", "noway", "Nie ma przejścia."_w, "", "nomv", "Brak sił."_w, "",
                        "konpodr", "Dotarliście.", "", "konpodr_fail", "Podróżnik odchodzi."_w, "",
                        "konpodr2", "Wędrowiec wrócił."_w, "", "konpodr2_fail", "Wędrowiec odszedł."_w, "",
                        "konkur1", "Kurier bierze paczkę.", "", "konkur2", "Kurier jest zły.", ""});
    write("dat/drzwi.dat", std::vector<Byte>{});
    write("dat/tkm.dat", std::vector<Byte>{});
    G1.KONDYCJA = 25;
    G1.UDZWIGS = 10000;
    G1.HP = G1.HPS = 100;
    G1.MV = G1.MVS = 100;
    G1.LEVEL = 5;
    G1.PRZYSOBIE.CZYP = 0;
    G1.NASOBIE.CZYP = 1;
  }

  void TearDown() override {
    world::doors::draw = nullptr;
    WorldTest::TearDown();
  }

  static void write(const std::string& name, const std::vector<Byte>& bytes) {
    std::filesystem::path p(name);
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
    {
      std::ofstream f(name, std::ios::binary | std::ios::trunc);
      f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    platform::files::forget(name);  // written behind the game's back
  }

  static void doors_file(const std::vector<TDRZWI>& records) {
    std::vector<Byte> image;
    for (const TDRZWI& d : records) {
      std::vector<Byte> r = world::doors::encode_record(d);
      image.insert(image.end(), r.begin(), r.end());
    }
    write(world::doors::FILE, image);
  }

  // Every item up to the parcel, nameless, but the key, the lockpick and
  // the parcel.
  static void catalogue() {
    std::vector<Byte> image;
    for (Word n = 1; n <= PARCEL; ++n) {
      TOBJ o{};
      o.NUMER = n;
      if (n == KEY) {
        o.NAZWA = "klucz";
        o.TYP = 32;
        o.WAGA = 50;
      }
      if (n == LOCKPICK) {
        o.NAZWA = "wytrych";
        o.TYP = 37;
        o.IL = 1;
        o.LEVEL = 2;
        o.WAGA = 20;
      }
      if (n == PARCEL) {
        o.NAZWA = "paczka";
        o.TYP = 32;
        o.WAGA = 500;
      }
      std::vector<Byte> r = items::encode_record(o);
      image.insert(image.end(), r.begin(), r.end());
    }
    write(items::CATALOGUE, image);
    items::reset_cache();
  }

  static void give(TOBJLIST& l, Word nr, LongInt count = 1) {
    l.LAST = static_cast<Byte>(l.LAST + 1);
    l.OBJ[l.LAST] = TOBJLIST_ENTRY{nr, count};
    l.SUMA = static_cast<Word>(l.SUMA + count);
  }

  // The player knows the skill with this percentage.
  static void know(const std::string& name, Byte proc) {
    for (auto& u : G1.UMI) {
      if (u.CZY) continue;
      u.CZY = true;
      u.NAZWA = name;
      u.PROC = proc;
      return;
    }
  }

  // The player stands on loc, described; the description's output dropped.
  void stand(const TLOKWSP& loc) {
    G1.LOKAC = loc;
    MAIN::LOKACJA();
    output();
  }

  std::map<std::string, bool> rolls;  // skill -> the roll succeeds
  std::deque<Word> queue;             // the door rule's next draws
  std::vector<Word> draws_asked;
};

}  // namespace movetest
