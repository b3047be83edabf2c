// Shared setup of the world tests: a temporary game directory holding the
// area file under test, a clean player record and square state, captured
// output, and the script seams of the world module pointed at small
// stand-ins (condition lines "!fN" hold while flag N is set, "!tak" always
// and "!nie" never; actions, scripts and skill rolls are recorded).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/modifiers.h"
#include "platform/keys.h"
#include "state/exits.h"
#include "state/flags.h"
#include "state/location_state.h"
#include "state/modes.h"
#include "state/objects_state.h"
#include "state/player.h"
#include "support/data_dir.h"
#include "support/text_state.h"
#include "text/strings.h"
#include "world/area_file.h"
#include "world/hooks.h"
#include "world/objects.h"

namespace worldtest {

class WorldTest : public ::testing::Test {
 protected:
  explicit WorldTest(bool ansi = false) : text_(ansi) {}

  void SetUp() override {
    G1.TRYB = 5;  // UTF-8 out, so captured text compares with plain literals
    G1.PLIKAREA = "t.are";
    G1.CZAS = 2000;  // midday
    BOOLE[7] = 1;    // open sky: light
    LOKFLAGS.clear();
    CZYE = CZYWE = CZYN = CZYS = CZYU = CZYD = false;
    LOKQ = NOEXIT = false;
    KNAZWA = 10, KWYJSCIA = 13, KTEXT = 7;
    DAWAJLOKACJE = false;
    OGNISKO = TLOKWSP{9999, 9999, 9999};
    AREA.LAST = 0;
    AREA.PLIK.clear();
    NEWGAD::INITOBIEKTS();
    OBIEKTY.LAST = 1;
    COMMON::CIAGTOTMODYF("+0h", G1.LOKMODYF);
    world::forget_area_files();
    file("dat/tn.dat", {"ciemno", "Ciemno.", ""});
    world::hooks::condition = [this](const std::string& l) {
      evaluated.push_back(l);
      if (l == "!tak") return true;
      if (l.rfind("!f", 0) == 0) return BOOLE[COMMON::LICZB(l.substr(2))] != 0;
      return false;
    };
    world::hooks::action = [this](const std::string& l) { actions.push_back(l); };
    world::hooks::script = [this](Word nr, const std::string& label) {
      scripts.push_back(std::to_string(nr) + ":" + label);
    };
    world::hooks::skill = [this](const std::string& s) {
      skills.push_back(s);
      return skill_succeeds;
    };
  }

  void TearDown() override {
    world::hooks::condition = nullptr;
    world::hooks::action = nullptr;
    world::hooks::script = nullptr;
    world::hooks::skill = nullptr;
    world::forget_area_files();
    NEWGAD::INITOBIEKTS();
    AREA.LAST = 0;
    AREA.PLIK.clear();
    LOKRELOADING = false;
  }

  // The area file t.are (or another) from its source lines.
  void area(const std::vector<std::string>& lines, const std::string& name = "t.are") {
    dir_.write_btf("area/" + name, lines);
  }
  void file(const std::string& name, const std::vector<std::string>& lines) { dir_.write_btf(name, lines); }
  void raw(const std::string& name, const std::vector<Byte>& bytes) { dir_.write(name, bytes); }

  std::string output() { return text_.take(); }

  std::vector<std::string> evaluated, actions, scripts, skills;
  bool skill_succeeds = false;

 private:
  testsupport::DataDir dir_;
  testsupport::TextState text_;
};

}  // namespace worldtest
