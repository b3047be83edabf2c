// Shared setup of the script tests: a fresh game state in a temporary game
// directory holding the item catalogue, the creature files, the effect
// catalogue and the clock's scripts; the player on a square of his area;
// the screen captured and the keys typed from a string.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/effects.h"
#include "codec/cp1250.h"
#include "platform/clock.h"
#include "platform/keys.h"
#include "state/arealist.h"
#include "state/creatures.h"
#include "state/effects.h"
#include "state/flags.h"
#include "state/player.h"
#include "state/questmobs.h"
#include "state/quests.h"
#include "state/script_state.h"
#include "support/creature_files.h"
#include "support/data_dir.h"
#include "support/script_files.h"
#include "support/text_state.h"
#include "text/qlist.h"
#include "text/scrambler.h"
#include "scripts/conditions.h"
#include "../items/item_fixture.h"

namespace scripttest {

inline constexpr TLOKWSP kHere{10, 20, 3};

struct ScriptTest : ::testing::Test {
  testsupport::TextState text;
  testsupport::DataDir dir;

  ScriptTest() {
    platform::clock::set_virtual(true);
    itemtest::write_catalogue(itemtest::catalogue());
    items::reset_cache();
    testsupport::write_unplaced_creatures(dir);
    testsupport::write_clock_scripts(dir);
    dir.write("dat/tkm.dat", std::string());
    G1.TRYB = 5;  // UTF-8 out, so captured text compares with the literals here
    G1.LOKAC = kHere;
    G1.PLIKAREA = "test.are";
    G1.PRZYSOBIE.CZYP = 0;
    G1.NASOBIE.CZYP = 1;
    G1.UDZWIGS = 100000;
    G1.DZIENSMIERCI = 1000;
    BOOLE[FLAG::DALEJ] = 1;
    reset_world();
  }

  static void reset_world() {
    QLISTTAB::INIT_L(QUESTT);
    MOBQ = {};
    MOBY = {};
    MOBLOK = {};
    MOBYWK = {};
    MMM = decltype(MMM){};
    POSS = {};
    SKRYPT_RANDOM = 0;
    CHECKQUEST = false;
  }

  std::string output() { return text.take(); }
  bool printed(const std::string& s) { return output().find(s) != std::string::npos; }

  // The keys the player will type, lines ended by Enter.
  static void type(const std::string& keys) { platform::keys::script(keys); }

  void effect_catalogue(std::initializer_list<LongInt> numbers) {
    std::vector<Byte> bytes;
    for (LongInt n : numbers) {
      TCZAR c;
      c.NUMER = n;
      c.OKRES = -1;
      c.NAZWA = COMMON::ZAKOD(true, "czar " + std::to_string(n));
      std::vector<Byte> r = effects::encode_record(c);
      bytes.insert(bytes.end(), r.begin(), r.end());
    }
    dir.write("dat/czary.dat", bytes);
  }

  // Named creatures of dat/mobyqdek.dat: name, race, codes, weapon.
  struct Named {
    std::string name;
    Byte race;
    std::vector<Byte> codes;
    LongInt weapon = 0;
  };
  void named_creatures(const std::vector<Named>& records) {
    std::vector<Byte> bytes;
    for (const Named& n : records) {
      TSMOBQ r;
      r.NAZWA = COMMON::ZAKOD(true, n.name);
      r.TTSMOB.RASA = n.race;
      long long i = 1;
      for (Byte c : n.codes) r.TTSMOB.PARAM[i++] = c;
      r.TTMOBIK.COMA1 = n.weapon;
      r.TTMOBIK.LEVELM = 99;  // overwritten by every creation
      codec::encode(bytes, r);
    }
    dir.write("dat/mobyqdek.dat", bytes);
    // Their texts, which the creatures of the square are listed with.
    std::vector<std::string> texts;
    for (const Named& n : records)
      for (const std::string& l : {"*" + n.name, n.name, n.name, n.name, n.name, n.name, std::string("0;"),
                                   std::string("0;"), "Stoi tu " + n.name + ".", std::string()})
        texts.push_back(l);
    texts.push_back("koniec pliku!");
    dir.write_btf("dat/mobyq.dat", texts);
  }

  TQUEST& start(const std::string& ciag) {
    TQUEST q;
    q.CIAG = ciag;
    q.KIERLICZ = true;
    QLISTTAB::INSERT_L(q, QLISTTAB::ENDL(QUESTT), QUESTT);
    return *QUESTT.ELEMENT[QUESTT.I_LAST];
  }
  static std::vector<std::string> states() {
    std::vector<std::string> v;
    for (Byte p = 1; p <= QUESTT.I_LAST; ++p) v.push_back(QUESTT.ELEMENT[p]->CIAG.str());
    return v;
  }
};

}  // namespace scripttest
