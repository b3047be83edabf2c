// The demo world's texts that the game joins with a value before it prints
// them, each joined with the longest value it can carry: the narration of the
// scripts and quests (the character's name), the masters' lines (a skill's
// name), a creature's line on the square (its tags) and the bureau's job line
// (an area's name and a target's). Each must fit the screen in UTF-8 and in
// plain letters (/cp3), for a man and for a woman: the typewriter narration
// and the tags are not wrapped at all, so a longer line breaks mid-word. A
// row is taken to hold 79 columns: the writers end a row that fills all 80,
// and the line's own end would then leave an empty row after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "character/skills.h"
#include "codec/cp1250.h"
#include "creatures/questslots.h"
#include "creatures/registry.h"
#include "platform/files.h"
#include "state/creatures.h"
#include "state/player.h"
#include "state/questmobs.h"
#include "support/data_dir.h"
#include "support/text_state.h"
#include "text/btf.h"
#include "text/codepage.h"
#include "text/grammar.h"
#include "text/keyed.h"
#include "text/strings.h"
#include "text/utf8.h"
#include "text/writers.h"
#include "codec/pstr.h"

namespace fs = std::filesystem;
using V = std::vector<std::string>;

namespace {

constexpr std::size_t kRow = 79;

// The columns a text takes once written: gender tokens for the given sex,
// converted to the code page (5 UTF-8, 3 plain letters); with markup true
// the colour markup takes none.
std::size_t columns(std::string s, Byte sex, Byte page, bool markup) {
  TGRACZ g{};
  g.PLEC = sex;
  GRAMATYK::ODMIEN(s, g);
  if (markup) s = std::regex_replace(s, std::regex("\\{k:[0-9]*\\}"), "");
  const std::string out = COMMON::KONWERT_OUT(s, page);
  std::size_t n = 0;
  for (char c : out)
    if (page != 5 || (static_cast<Byte>(c) & 0xC0) != 0x80) ++n;
  return n;
}

// The widest the text comes out for either sex in either code page.
std::size_t widest(const std::string& s, bool markup = false) {
  std::size_t w = 0;
  for (Byte sex : {Byte{1}, Byte{2}})
    for (Byte page : {Byte{5}, Byte{3}}) w = std::max(w, columns(s, sex, page, markup));
  return w;
}

std::string utf8(const std::string& w1250) { return textconv::w1250_to_utf8(w1250); }

class TextWidths : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(fs::exists(fs::path(MURGWAL_GAME_DIR) / "dat" / "tn.dat"))
        << "the demo world is not built in " << MURGWAL_GAME_DIR;
  }
  void SetUp() override {
    for (const char* d : {"dat", "area", "gad", "skr", "quest", "txt"}) {
      fs::path from = fs::path(MURGWAL_GAME_DIR) / d;
      if (fs::exists(from)) fs::copy(from, fs::path(dir.path()) / d, fs::copy_options::recursive);
    }
    COMMON::INITPLIKBTF();
    creatures::reset_cache();
  }
  void TearDown() override {
    COMMON::INITPLIKBTF();
    creatures::reset_cache();
  }

  static V files(const std::string& d, const std::string& ext) {
    V r;
    for (const auto& e : fs::directory_iterator(d))
      if (e.path().extension() == ext) r.push_back(d + "/" + e.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
  }
  static V lines(const std::string& file) { return btf::read_all_lines(file); }

  testsupport::TextState text;
  testsupport::DataDir dir;
};

// The narration lines of a script or quest file: every line that is not a
// label, a condition, an action, a label change, a menu, a result or an end.
V narration(const V& file, const std::regex& label) {
  V r;
  for (const std::string& l : file) {
    if (l.empty() || std::string("!~+=^@/#").find(l[0]) != std::string::npos) continue;
    if (std::regex_search(l, label)) continue;
    r.push_back(l);
  }
  return r;
}

// A line told by the typewriter: the placeholders of narration as the game
// replaces them, with a name of the most letters a character can have.
std::string told(const std::string& line, Byte sex) {
  G1.IMIE = std::string(30, 'W');
  G1.PLEC = sex;
  std::string s = line;
  TARVIK::REPLACE_SPECIALS(s);
  return s;
}

TEST_F(TextWidths, ScriptAndQuestNarrationFitsWithTheLongestName) {
  int told_lines = 0;
  const std::pair<std::string, std::regex> kinds[] = {{"skr", std::regex("^[0-9]{3};")},
                                                      {"quest", std::regex("^[0-9]{4};")}};
  for (const auto& [d, label] : kinds)
    for (const std::string& f : files(d, d == "skr" ? ".skr" : ".qst"))
      for (const std::string& l : narration(lines(f), label))
        for (Byte sex : {Byte{1}, Byte{2}}) {
          ++told_lines;
          // Narration prints colour markup as it stands: it takes its columns.
          EXPECT_LE(widest(told(l, sex)), kRow) << f << ": " << utf8(l);
        }
  EXPECT_GT(told_lines, 100);
}

TEST_F(TextWidths, MastersLinesFitWithTheLongestSkill) {
  // The skills a character can practise: his profession's, and those that
  // scripts, quests and talks grant (the action "g", its first field).
  std::string longest;
  for (Byte p = 1; p <= 9; ++p) {
    G1 = TGRACZ{};
    G1.PROFESJA = p;
    PROFF2::DEKLARUM();
    for (const TUMI& u : G1.UMI)
      if (u.NAZWA.size() > longest.size()) longest = u.NAZWA.str();
  }
  V talk = files("skr", ".skr"), more = files("quest", ".qst");
  talk.insert(talk.end(), more.begin(), more.end());
  for (const std::string& f : files("gad", ".gad"))
    if (fs::file_size(f) >= 64) talk.push_back(f);  // not a redirect stub
  talk.push_back("dat/textsnew.dat");
  talk.push_back("dat/texts2.dat");
  for (const std::string& f : talk)
    for (const std::string& l : lines(f)) {
      const std::size_t at = l.find("zrob.g.");
      if (at == std::string::npos) continue;
      std::string name = l.substr(at + 7);
      name = cut(name.substr(0, name.find(';')), 30);
      if (name.size() > longest.size()) longest = name;
    }
  ASSERT_GE(longest.size(), 10u);
  V all = lines("dat/book.dat");
  int masters = 0;
  for (const char* key : {"tu1", "tu2", "tu3", "tua1", "tua2"}) {
    auto at = std::find(all.begin(), all.end(), key);
    ASSERT_NE(at, all.end()) << key;
    ASSERT_NE(at + 1, all.end()) << key;
    ++masters;
    for (Byte sex : {Byte{1}, Byte{2}})
      EXPECT_LE(widest(told(at[1] + ": " + longest + ".", sex)), kRow) << key << ": " << utf8(at[1]);
  }
  EXPECT_EQ(masters, 5);
}

// The line of a creature on the square: its text record found as the listing
// finds it (the first line equal to its key, then the number lines passed
// over), field 8.
bool sighting(const V& file, const std::string& key, std::string& line) {
  auto at = std::find(file.begin(), file.end(), key);
  if (at == file.end()) return false;
  for (++at; at != file.end() && COMMON::LICZB(*at) != 0;) ++at;
  if (file.end() - at < 8) return false;
  line = at[7];
  return true;
}

// The tags the creature can wear: the alignment's longest and those of its
// codes, back to back.
std::string tags(const TSMOB& m) {
  std::string t = "(NEUTRALNY)";
  const std::pair<Byte, std::string> all[] = {{MOBCODE::NIEWIDZIALNY, "(NIEWIDZIALNY)"}, {MOBCODE::UKRYTY, "(UKRYTY)"},
                                              {MOBCODE::PRZYZWANY, "(PRZYZWANY)"},       {MOBCODE::PODAZA, "(PODĄŻA)"_w},
                                              {MOBCODE::CEL, "(CEL)"},                   {MOBCODE::TOWARZYSZ, "(TOWARZYSZ)"}};
  for (const auto& [code, text] : all)
    if (PROFF2::CZY2(code, m)) t += text;
  return t;
}

TEST_F(TextWidths, CreatureLinesFitWithTheirTags) {
  const V moby = lines("dat/moby.dat");
  const std::vector<TSMOB> init = creatures::read_static_file();
  ASSERT_EQ(init.size(), MOBY_MAX);
  int seen = 0;
  for (Word n = 1; n <= MOBY_MAX; ++n) {
    if (n >= MOBQ_FIRST && n <= MOBQ_LAST) continue;
    const TSMOB& m = init[n - 1];
    std::string line;
    if (m.NUMER != n || !sighting(moby, std::to_string(n), line)) continue;
    ++seen;
    EXPECT_LE(widest(tags(m) + line), kRow) << "creature " << n << ": " << utf8(tags(m) + line);
  }
  EXPECT_GT(seen, 20);

  // The creatures of the quest slots, by the names of their records.
  const V q = lines("dat/mobyq.dat");
  int quest = 0;
  for (const std::string& key : q) {
    if (key.size() < 2 || key[0] != '*') continue;
    TSMOB m;
    TMOBIK k;
    if (!MOBS::GETMOBQTSMOB(key.substr(1), m, k)) continue;
    std::string line;
    ASSERT_TRUE(sighting(q, key, line)) << utf8(key);
    ++quest;
    EXPECT_LE(widest(tags(m) + line), kRow) << utf8(key) << ": " << utf8(tags(m) + line);
  }
  EXPECT_GT(quest, 10);
}

// The bureau's job line: each opening joined with an area's name and with
// each of the area's targets, or at a high level with the phrase that owns
// not knowing where; the item to find on a line of its own.
TEST_F(TextWidths, BureauJobLinesFitWithEveryAreaAndTarget) {
  const std::string openings[] = {"\"Podobno ukryty został "_w, "\"Ukrywa się "_w, "\"Eskortuj go do miejsca zwanego "_w,
                                  "\"Znajdziesz go "_w, "\"Spotkasz go "_w};
  int areas = 0, targets = 0;
  for (const std::string& f : files("area", ".are")) {
    const V a = lines(f);
    auto first = std::find(a.begin(), a.end(), "[qlok]");
    if (first == a.end()) continue;
    auto last = std::find(first + 1, a.end(), "[qlok]");
    ASSERT_NE(last, a.end()) << f;
    const std::string area = f.substr(5);
    std::string name;
    KAVPN2::DAWAJTXT(area, 1, 3, name);
    ASSERT_FALSE(name.empty()) << area << " has no name for the bureau";
    ++areas;
    for (auto t = first + 1; t != last; ++t) {
      ASSERT_GT(t->size(), 5u) << f;
      const std::string at = t->substr(5);
      auto key = std::find(a.begin(), a.end(), at);
      ASSERT_NE(key, a.end()) << f << ": target " << at;
      ASSERT_GT(a.end() - key, 2) << f << ": target " << at;
      const std::string place = key[2];
      EXPECT_FALSE(place.empty()) << f << ": target " << at;
      EXPECT_NE(place.back(), '.') << f << ": the line adds its own full stop: " << utf8(place);
      ++targets;
      for (const std::string& o : openings) {
        const std::string whole = o + "{k:12}" + name + "{k:15}, w miejscu zwanym {k:12}" + place + "{k:15}.\"";
        EXPECT_LE(widest(whole, true), kRow) << utf8(whole);
        if (o.find("Eskortuj") != std::string::npos) continue;  // an escort always names the place
        const std::string vague = o + "{k:12}" + name + "{k:15}" + ", ale niestety nie wiemy gdzie dokładnie."_w;
        EXPECT_LE(widest(vague, true), kRow) << utf8(vague);
      }
    }
  }
  EXPECT_GE(areas, 14);
  EXPECT_GE(targets, 30);
  for (Word item = 80; item <= 86; ++item) {
    std::string name;
    KAVPN2::DAWAJTXT(std::to_string(item), 1, 1, name);
    const std::string line = "\"Masz znaleźć przedmiot o nazwie \"{k:12}"_w + name + "{k:15}.\"";
    EXPECT_LE(widest(line, true), kRow) << utf8(line);
  }
}

// "Szef mówi:" opens every briefing and the bureau's texts speak of "Urzędnik":
// the clerk at each counter is the man in charge there.
TEST_F(TextWidths, TheClerksAreTheMenTheBriefingsSpeakOf) {
  const std::vector<TSMOB> init = creatures::read_static_file();
  const V moby = lines("dat/moby.dat");
  for (Word clerk : {Word{17}, Word{177}}) {
    EXPECT_TRUE(PROFF2::CZY2(MOBCODE::MESKI, init[clerk - 1])) << clerk;
    std::string name;
    KAVPN2::DAWAJTXT(std::to_string(clerk), 1, 2, name);
    EXPECT_EQ(name.rfind("urzędnik "_w, 0), 0u) << clerk << ": " << utf8(name);
  }
}

}  // namespace
