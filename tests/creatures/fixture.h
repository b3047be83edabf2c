// Shared setup of the creature tests: a temporary game directory for the
// record files, a clean player record and flags, captured output, and the
// creature tables (state, alive flags, quest slots, lists, wounds, the
// static-record cache) emptied before and after each test.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "codec/le.h"
#include "creatures/arealist.h"
#include "creatures/registry.h"
#include "state/arealist.h"
#include "state/combat.h"
#include "state/creatures.h"
#include "state/player.h"
#include "state/questmobs.h"
#include "support/data_dir.h"
#include "support/text_state.h"
#include "world/area_file.h"

namespace creaturetest {

inline void clear_tables() {
  for (auto& m : MOBY) m = TMOBIK{};
  for (auto& q : MOBQ) q = RTYYT{};
  for (auto& r : MMM) r = MOBIK2{};
  MOBLOK = TMOBWLOK{};
  MOBYWK = TKRAINAMOBY{};
  TOTAL_HAPMOB = 0;
  LICZMOBRUCH = 0;
  creatures::reset_cache();
}

inline TSMOB mob(Word n, const std::vector<Byte>& codes = {}, ShortInt reput = 0, Byte rasa = 1,
                 ShortInt morale = 0) {
  TSMOB m;
  m.NUMER = n;
  m.REPUT = reput;
  m.RASA = rasa;
  m.MORALE = morale;
  long long i = 1;
  for (Byte c : codes) m.PARAM[i++] = c;
  return m;
}

inline TMOBIK state(LongInt level, TLOKWSP at, LongInt niechec = 0, LongInt weapon = 0) {
  TMOBIK k;
  k.NIECHEC = niechec;
  k.LEVELM = level;
  k.COMA1 = weapon;
  k.LOKACMOB = at;
  return k;
}

// A record file of `count` records: the given ones at their numbers, the
// others all zero.
template <class T>
std::vector<Byte> image(const std::map<Word, T>& given, std::size_t count = MOBY_MAX) {
  std::vector<Byte> out;
  for (std::size_t n = 1; n <= count; ++n) {
    auto it = given.find(static_cast<Word>(n));
    codec::encode(out, it == given.end() ? T{} : it->second);
  }
  return out;
}

class CreatureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    G1.TRYB = 5;  // UTF-8 out, so captured text compares with plain literals
    clear_tables();
    world::forget_area_files();
  }

  // Static records: the given ones at their numbers, every other creature
  // carrying its own number and no codes.
  void write_static(std::map<Word, TSMOB> given, std::size_t count = MOBY_MAX) {
    for (std::size_t n = 1; n <= count; ++n) given.try_emplace(static_cast<Word>(n), mob(static_cast<Word>(n)));
    dir.write(creatures::STATIC_FILE, image(given, count));
  }
  void write_state(const std::map<Word, TMOBIK>& given, std::size_t count = MOBY_MAX) {
    dir.write(creatures::STATE_FILE, image(given, count));
  }

  std::string output() { return text.take(); }

  testsupport::TextState text;
  testsupport::DataDir dir;
};

}  // namespace creaturetest
