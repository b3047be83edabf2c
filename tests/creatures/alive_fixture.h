// Shared setup of the tests of creatures that are seen, move and act: the
// world fixture (an area file, captured output) plus creatures written into
// the record files and dat/moby.dat by one call each, the area list made of
// them, and the fight table and the crime counters reset around each test.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "codec/cp1250.h"
#include "creatures/arealist.h"
#include "creatures/fixture.h"
#include "creatures/registry.h"
#include "items/catalogue.h"
#include "state/arealist.h"
#include "state/combat.h"
#include "state/creatures.h"
#include "state/player.h"
#include "state/questmobs.h"
#include "world/world_fixture.h"

namespace alivetest {

class AliveTest : public worldtest::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    creaturetest::clear_tables();
    WALKAA = Arr<TWALKA, 1, 20>{};
    G1A = TGRACZ_ADD{};
    PM.clear();
    G1.LOKAC = kHere;
  }

  // Creature n with its codes, alive on square at, in the area's list; its
  // text record names it in all five cases and shows `seen` on the square.
  void creature(Word n, const std::string& name, std::initializer_list<Byte> codes, TLOKWSP at,
                ShortInt morale = 0, Byte rasa = 1, ShortInt reput = 0) {
    statics_[n] = creaturetest::mob(n, codes, reput, rasa, morale);
    MOBY[n] = creaturetest::state(5, at);
    G1.BOOLE_MOBY[n] = true;
    TARVIK::ADD_MOB_MOBYWK(n, MOBYWK);
    record(std::to_string(n), name, "Tu stoi " + name + ".", {"Opis: " + name + ".", ""});
  }
  // A text record as the files hold it: key, five cases, worn and carried
  // items, the line seen on the square, the description lines.
  void record(const std::string& key, const std::string& name, const std::string& seen,
              const std::vector<std::string>& opis, const std::string& nasobie = "0;") {
    for (const std::string& l : {key, name, name + "-d", name + "-c", name + "-b", name + "-n", nasobie,
                                 std::string("0;"), seen})
      texts_.push_back(l);
    texts_.insert(texts_.end(), opis.begin(), opis.end());
  }
  // Writes the record files and the text files of the creatures so far.
  void commit() {
    std::map<Word, TSMOB> given = statics_;
    for (Word n = 1; n <= MOBY_MAX; ++n) given.try_emplace(n, creaturetest::mob(n));
    raw(creatures::STATIC_FILE, creaturetest::image(given));
    std::vector<std::string> lines = texts_;
    lines.push_back("koniec pliku!");
    file("dat/moby.dat", lines);
    std::vector<std::string> q = quest_texts_;
    q.push_back("koniec pliku!");
    file("dat/mobyq.dat", q);
    TKRAINAMOBY list = MOBYWK;
    list.KRAINA = "t";
    raw(creatures::AREA_LIST_FILE, creatures::encode_area_list(list));
    creatures::reset_cache();
  }

  // An item catalogue of nameless items up to n, but the ones named.
  void catalogue(Word n, const std::map<Word, std::pair<std::string, Byte>>& named) {
    std::vector<Byte> image;
    for (Word i = 1; i <= n; ++i) {
      TOBJ o{};
      o.NUMER = i;
      if (auto it = named.find(i); it != named.end()) {
        o.NAZWA = it->second.first;
        o.IL = it->second.second;
        o.TYP = 10;
        o.WAGA = 100;
      }
      std::vector<Byte> r = items::encode_record(o);
      image.insert(image.end(), r.begin(), r.end());
    }
    raw(items::CATALOGUE, image);
    items::reset_cache();
  }

  // Effects on the player by number (slots 1 on).
  static void effects(std::initializer_list<Word> numbers) {
    long long i = 1;
    for (Word e : numbers) G1.CZARKI[i++].NUMER = e;
  }

  static constexpr TLOKWSP kHere{10, 10, 1};
  std::map<Word, TSMOB> statics_;
  std::vector<std::string> texts_, quest_texts_;
};

}  // namespace alivetest
