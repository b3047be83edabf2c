// The demo world's event scripts, quests and quest creatures, read back from
// the compiled game directory: the scripts the engine runs by number are
// there with the labels it uses, every block ends, every state a script or
// quest moves to has its block, every quest an action starts has its file,
// and every creature an action or a summoning spell creates has its record
// and its texts.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "codec/cp1250.h"
#include "creatures/questslots.h"
#include "creatures/registry.h"
#include "scripts/events.h"
#include "scripts/quests.h"
#include "state/player.h"
#include "state/questmobs.h"
#include "support/data_dir.h"
#include "support/text_state.h"
#include "text/btf.h"
#include "text/keyed.h"

namespace fs = std::filesystem;
using V = std::vector<std::string>;

namespace {

class ScriptContent : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.copy_demo_world();
    COMMON::INITPLIKBTF();
  }
  void TearDown() override {
    MOBQ = {};
    COMMON::INITPLIKBTF();
  }

  static V files(const std::string& d) {
    V v;
    for (const auto& e : fs::directory_iterator(d)) v.push_back(d + "/" + e.path().filename().string());
    return v;
  }
  // Every line of every text file the world's scripts live in.
  static V all_script_lines() {
    V all;
    for (const char* d : {"area", "skr", "quest"})
      for (const std::string& f : files(d))
        for (const std::string& l : btf::read_all_lines(f)) all.push_back(l);
    return all;
  }

  testsupport::TextState text;
  testsupport::DataDir dir;
};

TEST_F(ScriptContent, TheScriptsTheEngineRunsHaveTheirLabels) {
  const std::vector<std::pair<const char*, V>> fixed = {
      {"skr/skr001.skr", {"001;"}},
      {"skr/skr003.skr", {"003;"}},
      {"skr/skr004.skr", {"004;1detect", "004;1blow"}},  // the trap of underdes.are
      {"skr/skr032.skr", {"032;"}},
      {"skr/skr034.skr", {"034;"}},
      {"skr/skr036.skr", {"036;", "036;rem"}},
      {"skr/skr037.skr", {"037;niezyje30", "037;niezyje_przed151"}},
  };
  for (const auto& [file, labels] : fixed) {
    ASSERT_TRUE(fs::exists(file)) << file;
    const V lines = btf::read_all_lines(file);
    for (const std::string& l : labels)
      EXPECT_NE(std::find(lines.begin(), lines.end(), l), lines.end()) << file << ": " << l;
  }
  // A death script runs only for a creature with code 66.
  for (Word n : std::initializer_list<Word>{30, 151}) {
    TSMOB m;
    ASSERT_TRUE(MOBS::DAWAJMOB(n, m));
    EXPECT_TRUE(PROFF2::CZY2(66, m)) << "creature " << n;
  }
}

// Blocks (scripts) and sections (quests): each label line starts one; it has
// a condition line before its other lines, and ends with "/"; every state it
// moves to by "=", "+" or a menu has a block of its own.
TEST_F(ScriptContent, TheBoarFallsBetweenTheBedsOnlyOnTheBeds) {
  // The boar dies where the player fights it.
  const TLOKWSP was = G1.LOKAC;
  G1.LOKAC = TLOKWSP{301, 337, 12};
  NEWGAD::RUN_SKRYPT(37, "", "niezyje30");
  const std::string beds = text.take();
  G1.LOKAC = TLOKWSP{302, 338, 12};
  NEWGAD::RUN_SKRYPT(37, "", "niezyje30");
  const std::string pond = text.take();
  G1.LOKAC = was;
  EXPECT_NE(beds.find("między grządki"_w), std::string::npos) << beds;
  EXPECT_EQ(pond.find("między grządki"_w), std::string::npos) << pond;
  EXPECT_NE(pond.find("Dzik pada ciężko na ziemię"_w), std::string::npos) << pond;
  for (const std::string& out : {beds, pond}) EXPECT_NE(out.find("Ogrodnik Wit"), std::string::npos) << out;
}

TEST_F(ScriptContent, EveryBlockEndsAndEveryStateItNamesExists) {
  V all = files("skr");
  for (const std::string& f : files("quest")) all.push_back(f);
  for (const std::string& file : all) {
    const V lines = btf::read_all_lines(file);
    const bool quest = file.rfind("quest/", 0) == 0;
    const std::string prefix = quest ? file.substr(7, 4) + ";" : file.substr(7, 3) + ";";
    std::set<std::string> labels;
    for (const std::string& l : lines)
      if (l.rfind(prefix, 0) == 0) labels.insert(l);
    EXPECT_FALSE(labels.empty()) << file;
    std::string label;
    bool in_block = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const std::string& l = lines[i];
      if (!in_block) {
        if (labels.count(l)) {
          in_block = true;
          label = l;
          ASSERT_LT(i + 1, lines.size()) << file << ": " << l;
          EXPECT_EQ(lines[i + 1].substr(0, 5), "!spr.") << file << ": " << l << " starts without a condition";
        }
        continue;
      }
      if (l == "/") {
        in_block = false;
        continue;
      }
      EXPECT_FALSE(labels.count(l)) << file << ": " << label << " runs into " << l;
      auto expect_label = [&](const std::string& to) {
        EXPECT_TRUE(labels.count(to)) << file << ": " << label << " moves to " << to << ", which has no block";
      };
      if (l[0] == '=') {
        label = prefix + l.substr(1);
        expect_label(label);
      } else if (l[0] == '+') {
        label += l.substr(1);
        expect_label(label);
      } else if (l[0] == '^') {
        std::string rest = l.substr(1);
        for (std::size_t h; (h = rest.find('#')) != std::string::npos; rest.erase(0, h + 1))
          expect_label(label + rest.substr(2, h - 2));
      }
    }
    EXPECT_FALSE(in_block) << file << ": " << label << " has no end";
  }
}

// A quest begins in the state its starting action names (quest 22 in its
// first state "0022;", the others in "start"), so that state has a section.
// A menu prints nothing and takes every line until one begins with a key of
// its own, so the narration right before it ends by saying what to type:
// every key of the menu stands in that last line.
TEST_F(ScriptContent, EveryMenuIsToldWithTheKeysToType) {
  V all = files("skr");
  for (const std::string& f : files("quest")) all.push_back(f);
  int menus = 0;
  for (const std::string& file : all) {
    const V lines = btf::read_all_lines(file);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].rfind("^", 0) != 0) continue;
      ++menus;
      ASSERT_GT(i, 0u) << file;
      const std::string& told = lines[i - 1];
      EXPECT_FALSE(told.empty() || std::string("!~+=^@/").find(told[0]) != std::string::npos)
          << file << ": the line before the menu " << lines[i] << " is no narration";
      std::size_t at = 1;
      while (at < lines[i].size()) {
        const std::size_t end = lines[i].find('#', at);
        const char key = lines[i][at];
        EXPECT_NE(told.find(key), std::string::npos)
            << file << ": the narration before " << lines[i] << " does not say the key " << key << ": " << told;
        if (end == std::string::npos) break;
        at = end + 1;
      }
      EXPECT_NE(told.find("Wpisz"), std::string::npos) << file << ": " << told;
    }
  }
  EXPECT_GE(menus, 3);
}

TEST_F(ScriptContent, EveryQuestStartedHasItsFileAndTitle) {
  std::set<std::string> started, states;
  const std::regex start("^~zrob\\.\\[\\.(([0-9]{4});.*)");
  for (const std::string& l : all_script_lines()) {
    std::smatch m;
    if (!std::regex_match(l, m, start)) continue;
    started.insert(m[2]);
    states.insert(m[1]);
  }
  EXPECT_EQ(started, (std::set<std::string>{"0005", "0007", "0011", "0012", "0022", "0033", "0042", "0050", "0062"}));
  for (const std::string& id : started) {
    EXPECT_TRUE(fs::exists("quest/q" + id + ".qst")) << id;
    EXPECT_FALSE(QUESTS::QUEST_GET_NAZWA(static_cast<Byte>(std::stoi(id))).empty()) << id << ": no title";
  }
  EXPECT_TRUE(states.count("0022;")) << "quest 22 begins in its first state";
  for (const std::string& state : states) {
    const V lines = btf::read_all_lines("quest/q" + state.substr(0, 4) + ".qst");
    EXPECT_NE(std::find(lines.begin(), lines.end(), state), lines.end()) << state << " has no section";
  }
}

TEST_F(ScriptContent, EveryCreatureMadeHasItsRecordAndTexts) {
  // The summoning spells' creatures, the bureau's traveller, the girl the
  // upgrade of an old save makes, and those the content makes.
  std::set<std::string> names = {"demon"_w, "elemental"_w, "gryf"_w, "śmiercionios"_w, "niedźwiedź"_w,
                                 "elemental ognia"_w, "elemental powietrza"_w, "szkielet"_w, "upiór"_w,
                                 "zombiak"_w, "elemental ziemi"_w, "elemental wody"_w, "sokół"_w,
                                 "podróżnik"_w};
  const std::set<std::string> summoned(names.begin(), names.end());
  // The girl the upgrade of a save of version 59 makes, and the watcher
  // that of version 70 takes away.
  names.insert("dziewczynka");
  names.insert("obserwator");
  const std::regex make("^~zrob\\.<\\.[^;]*;([^;]*);.*");
  for (const std::string& l : all_script_lines()) {
    std::smatch m;
    if (std::regex_match(l, m, make)) names.insert(m[1]);
  }
  EXPECT_TRUE(names.count("ogrodnik Wit"));
  for (const std::string& name : names) {
    TSMOB s;
    TMOBIK k;
    ASSERT_TRUE(MOBS::GETMOBQTSMOB(name, s, k)) << name;
    EXPECT_GE(s.RASA, 1) << name;
    if (summoned.count(name) && name != "podróżnik"_w) {
      EXPECT_TRUE(PROFF2::CZY2(12, s)) << name << ": summoned";
    }
    MOBQ[240].IMIE = name;
    MOBQ[240].ZMATRYCY = 0;
    for (LongInt field = 1; field <= 5; ++field) {
      std::string got;
      KAVPN2::DAWAJTXT("240", field, 2, got);
      EXPECT_FALSE(got.empty()) << name << ": case " << field;
    }
    std::string nominative;
    KAVPN2::DAWAJTXT("240", 1, 2, nominative);
    EXPECT_EQ(nominative, name);
  }
}

}  // namespace
