// The demo world's talk, read back from the compiled game directory: every
// dialogue file belongs to a creature that speaks and stands in the world, a
// stub names a dialogue, every section ends and every option has its answer
// one column in, every jump finds its section, the questions name groups
// that exist and answers that exist, and the chatter file is sorted, counts
// its lines right and ends where the engine expects.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "codec/le.h"
#include "platform/files.h"
#include "scripts/chatter.h"
#include "scripts/dialogue.h"
#include "state/chatter.h"
#include "state/creatures.h"
#include "state/questmobs.h"
#include "support/data_dir.h"
#include "support/record_files.h"
#include "support/text_state.h"
#include "text/btf.h"
#include "text/codepage.h"
#include "text/scrambler.h"

namespace fs = std::filesystem;
using V = std::vector<std::string>;

namespace {

class TalkContent : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.copy_demo_world();
    COMMON::INITPLIKBTF();
  }
  template <class T>
  static std::vector<T> records(const std::string& file) {
    return testsupport::records<T>(file);
  }
  static std::size_t indent(const std::string& l) { return std::min(l.find_first_not_of(' '), l.size()); }

  testsupport::TextState text;
  testsupport::DataDir dir;
  V faults;
};

// The sections of a dialogue file, by key, each up to its "/".
std::map<std::string, V> sections(const V& lines, V& faults, const std::string& file) {
  // A label has no "%" before its first semicolon, so "12;" matches while a line such as
  // "%dek:a;b" does not.
  static const std::regex key(R"(^(\d+|[^%;]+);.*$)");
  std::map<std::string, V> r;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].empty() || lines[i][0] == ' ' || !std::regex_match(lines[i], key)) continue;
    V body;
    std::size_t j = i + 1;
    for (; j < lines.size() && lines[j] != "/"; ++j) body.push_back(lines[j]);
    if (j == lines.size()) faults.push_back(file + " " + lines[i] + ": no \"/\" ends the section");
    // The key is the whole label line, with whatever follows the semicolon. If a label occurs
    // twice, the later body replaces the earlier.
    r[lines[i]] = body;
    // Going on from the closing "/" keeps lines inside a body from being taken for labels. Without
    // a "/" this is the end of the file and the loop stops.
    i = j;
  }
  return r;
}

TEST_F(TalkContent, EveryDialogueBelongsToASpeakerAndIsWellFormed) {
  const std::vector<TSMOB> init = records<TSMOB>("dat/mobyinit.dat");
  const std::vector<TMOBIK> dekl = records<TMOBIK>("dat/mobydekl.dat");
  ASSERT_EQ(init.size(), MOBY_MAX);
  static const std::regex own(R"(gad(\d{4})\.gad)");
  std::map<std::string, std::map<std::string, V>> by_file;
  int dialogues = 0, stubs = 0;
  for (const auto& e : fs::directory_iterator("gad")) {
    const std::string name = e.path().filename().string();
    std::smatch m;
    if (!std::regex_match(name, m, own)) continue;
    const Word n = static_cast<Word>(std::stoi(m[1]));
    ASSERT_GE(n, 1);
    ASSERT_LE(n, MOBY_MAX);
    const Byte r = init[n - 1].RASA;
    EXPECT_TRUE((r >= 1 && r <= 7) || (r >= 9 && r <= 13) || r == 17 || r == 36 || r == 37 || r == 39)
        << name << ": creature " << n << " is of a race that does not speak";
    EXPECT_FALSE(dekl[n - 1].LOKACMOB == TLOKWSP{}) << name << ": creature " << n << " stands nowhere";
    const std::string resolved = dialogue::resolved_file(n);
    ASSERT_FALSE(resolved.empty()) << name << ": a stub that names no dialogue";
    if (resolved != "gad/" + name) ++stubs;
    ++dialogues;
    const V lines = btf::read_all_lines(resolved);
    auto s = sections(lines, faults, resolved);
    EXPECT_TRUE(s.count(std::to_string(n) + ";")) << name << ": no section " << n << ";";
    by_file[resolved] = s;
  }
  EXPECT_GE(dialogues, 2);
  EXPECT_GE(stubs, 1);
  by_file["dat/textsnew.dat"] = sections(btf::read_all_lines("dat/textsnew.dat"), faults, "dat/textsnew.dat");
  for (const auto& [file, secs] : by_file) {
    for (const auto& [key, body] : secs) {
      for (std::size_t i = 0; i < body.size(); ++i) {
        const std::string& l = body[i];
        const std::size_t in = indent(l);
        const std::string t = l.substr(in);
        if (t.rfind("p)", 0) == 0) {
          // Its answer, one column deeper, before the next option of its level.
          bool answered = false;
          for (std::size_t j = i + 1; j < body.size(); ++j) {
            const std::size_t jn = indent(body[j]);
            if (body[j].substr(jn).rfind("p)", 0) == 0 && jn <= in) break;
            if (jn == in + 1 && body[j].substr(jn) == "o)") answered = true;
          }
          if (!answered) faults.push_back(file + " " + key + ": an option without its answer: line " + std::to_string(i + 1));
        }
        if (t.rfind("=>", 0) == 0) {
          const std::string to = t.substr(2);
          const LongInt n = static_cast<LongInt>(std::atol(to.c_str()));
          const std::string target = n > 0 && n <= MOBY_MAX ? dialogue::resolved_file(n) : "dat/textsnew.dat";
          const V tl = target.empty() ? V{} : btf::read_all_lines(target);
          if (std::find(tl.begin(), tl.end(), to) == tl.end()) faults.push_back(file + " " + key + ": " + t + " finds no section");
        }
      }
    }
  }
  for (const std::string& f : faults) ADD_FAILURE() << f;
}

// Whether a section offers at least one option, each level a way back or
// out, and every line it prints fits the screen (an option's first line
// gets its number in front).
void check_talk(const std::string& where, const V& body, V& faults) {
  int options = 0;
  bool farewell = false, option_text = false;
  for (const std::string& l : body) {
    const std::size_t in = std::min(l.find_first_not_of(' '), l.size());
    const std::string t = l.substr(in);
    if (t.rfind("p)", 0) == 0) {
      ++options;
      option_text = true;
      continue;
    }
    if (in == 1 && t == "---/") farewell = true;
    if (t.rfind("!", 0) == 0) continue;
    const LongInt room = option_text ? 74 : 78;  // "12) " before an option
    option_text = false;
    if (COMMON::LENGTH_REAL(2, t) > room) faults.push_back(where + ": a line past the screen: " + t);
  }
  // Each answer goes on: to options of its own, or by a way back, out or on.
  for (std::size_t i = 0; i < body.size(); ++i) {
    const std::size_t in = std::min(body[i].find_first_not_of(' '), body[i].size());
    if (body[i].substr(in).rfind("p)", 0) != 0) continue;
    bool goes_on = false;
    for (std::size_t j = i + 1; j < body.size(); ++j) {
      const std::size_t jn = std::min(body[j].find_first_not_of(' '), body[j].size());
      const std::string t = body[j].substr(jn);
      if (t.rfind("p)", 0) == 0 && jn <= in) break;
      if (jn == in + 1 && (t.rfind("p)", 0) == 0 || t.rfind("=>", 0) == 0 ||
                           (t.size() >= 2 && t[0] == '-' && t.back() == '/')))
        goes_on = true;
    }
    if (!goes_on) faults.push_back(where + ": an answer that leads nowhere: " + body[i + 1 < body.size() ? i + 1 : i]);
  }
  if (options < 2) faults.push_back(where + ": fewer than two options");
  if (!farewell) faults.push_back(where + ": no option of the first level ends the talk");
}

TEST_F(TalkContent, EveryPersonHasSomethingToSay) {
  // A person: a creature of a race that speaks, humanoid (code 14), not one
  // that attacks on sight (code 4), standing in the world; or a named
  // creature of the quest slots that speaks and is not summoned (code 12).
  const std::vector<TSMOB> init = records<TSMOB>("dat/mobyinit.dat");
  const std::vector<TMOBIK> dekl = records<TMOBIK>("dat/mobydekl.dat");
  ASSERT_EQ(init.size(), MOBY_MAX);
  auto speaks = [](Byte r) { return (r >= 1 && r <= 7) || (r >= 9 && r <= 13) || r == 17 || r == 36 || r == 37 || r == 39; };
  auto has = [](const TSMOB& m, Byte code) {
    for (int i = 1; i <= 10; ++i)
      if (m.PARAM[i] == code) return true;
    return false;
  };
  int people = 0;
  for (Word n = 1; n <= MOBY_MAX; ++n) {
    const TSMOB& m = init[n - 1];
    if (!speaks(m.RASA) || !has(m, 14) || has(m, 4) || dekl[n - 1].LOKACMOB == TLOKWSP{}) continue;
    ++people;
    const std::string who = "creature " + std::to_string(n);
    const std::string file = dialogue::resolved_file(n);
    if (file.empty()) {
      faults.push_back(who + ": no dialogue file (\"nie ma ci nic do powiedzenia\")");
      continue;
    }
    auto s = sections(btf::read_all_lines(file), faults, file);
    const auto own = s.find(std::to_string(n) + ";");
    if (own == s.end()) faults.push_back(who + ": no section of its own in " + file);
    else check_talk(file + " " + own->first, own->second, faults);
  }
  EXPECT_GE(people, 30);
  const V news = btf::read_all_lines("dat/textsnew.dat");
  auto quest = sections(news, faults, "dat/textsnew.dat");
  const std::vector<TSMOBQ> named = records<TSMOBQ>("dat/mobyqdek.dat");
  int quest_people = 0;
  for (const TSMOBQ& q : named) {
    if (!speaks(q.TTSMOB.RASA) || has(q.TTSMOB, 12)) continue;
    ++quest_people;
    const std::string name = COMMON::ZAKOD(false, q.NAZWA.str());
    const auto own = quest.find(name + ";");
    if (own == quest.end()) faults.push_back("quest creature " + name + ": no section in dat/textsnew.dat");
    else check_talk("dat/textsnew.dat " + own->first, own->second, faults);
  }
  EXPECT_GE(quest_people, 5);
  for (const std::string& f : faults) ADD_FAILURE() << f;
}

// The options of one level of a section: those whose "p)" stands at the
// indent, from the line `from` up to the first line of a shallower indent.
// Each level needs an option, shown without a condition, whose answer leaves
// it: "-2/" up to the level above (a "-/" in the answer only shows the same
// level's options again), "--/" to the start, "=>" away to another section or
// "---/" out of the talk; at the top only away or out. Every answer that
// opens no options of its own ends in a marker too: else only "qqw" gets the
// player out.
// A quest's grafted section adds its top options to the talk it hooks, whose
// own top level gives the way out (`top_shared`).
void check_levels(const V& body, std::size_t from, std::size_t in, const std::string& where, V& faults,
                  bool top_shared = false) {
  auto indent = [](const std::string& l) { return std::min(l.find_first_not_of(' '), l.size()); };
  auto leaves = [&](const std::string& t) {
    if (in == 0) return t.rfind("---/", 0) == 0 || t.rfind("=>", 0) == 0;
    return t.rfind("-2/", 0) == 0 || t.rfind("--/", 0) == 0 || t.rfind("---/", 0) == 0 ||
           t.rfind("=>", 0) == 0;
  };
  auto any_marker = [](const std::string& t) {
    return t.rfind("-/", 0) == 0 || t.rfind("-2/", 0) == 0 || t.rfind("--/", 0) == 0 ||
           t.rfind("---/", 0) == 0 || t.rfind("=>", 0) == 0;
  };
  bool way_out = false;
  int options = 0;
  std::size_t first_line = 0;
  for (std::size_t i = from; i < body.size(); ++i) {
    const std::size_t n = indent(body[i]);
    if (body[i].empty()) continue;
    if (n < in) break;
    if (n != in || body[i].substr(n).rfind("p)", 0) != 0) continue;
    if (++options == 1) first_line = i;
    const bool conditional = i + 1 < body.size() && body[i + 1].substr(indent(body[i + 1])).rfind("!", 0) == 0;
    bool leaves_here = false, marker = false, deeper = false;
    for (std::size_t j = i + 1; j < body.size(); ++j) {
      const std::size_t jn = indent(body[j]);
      const std::string t = body[j].substr(jn);
      if (body[j].empty()) continue;
      if (jn <= in && (t.rfind("p)", 0) == 0 || jn < in)) break;
      if (jn != in + 1) continue;
      if (t.rfind("p)", 0) == 0) {
        if (!deeper) check_levels(body, j, in + 1, where, faults);
        deeper = true;
      }
      if (!deeper && any_marker(t)) marker = true;
      if (!deeper && leaves(t)) leaves_here = true;
    }
    if (!deeper && !marker)
      faults.push_back(where + ": the answer of the option at line " + std::to_string(i + 1) +
                       " opens no options and leads nowhere");
    if (leaves_here && !conditional) way_out = true;
  }
  if (options > 0 && !way_out && !(in == 0 && top_shared))
    faults.push_back(where + ": the level of the options at line " + std::to_string(first_line + 1) +
                     " (depth " + std::to_string(in) + ") has no way " + (in == 0 ? "out" : "back"));
}

TEST_F(TalkContent, EveryLevelOffersAWayBackOrOut) {
  std::map<std::string, std::map<std::string, V>> by_file;
  for (const auto& e : fs::directory_iterator("gad")) {
    const std::string file = "gad/" + e.path().filename().string();
    if (fs::file_size(e.path()) < dialogue::kStubBelow) continue;
    by_file[file] = sections(btf::read_all_lines(file), faults, file);
  }
  by_file["dat/textsnew.dat"] = sections(btf::read_all_lines("dat/textsnew.dat"), faults, "dat/textsnew.dat");
  // The sections quests graft onto a talk: a key line after a "G" condition.
  for (const auto& e : fs::directory_iterator("quest")) {
    const std::string file = "quest/" + e.path().filename().string();
    const V lines = btf::read_all_lines(file);
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
      if (lines[i].rfind("!spr.G.", 0) != 0 || lines[i + 1].empty() || lines[i + 1].back() != ';') continue;
      V body;
      for (std::size_t j = i + 2; j < lines.size() && lines[j] != "/"; ++j) body.push_back(lines[j]);
      by_file[file][lines[i + 1]] = body;
    }
  }
  int levels_checked = 0;
  for (const auto& [file, secs] : by_file)
    for (const auto& [key, body] : secs) {
      ++levels_checked;
      check_levels(body, 0, 0, file + " " + key, faults, file.rfind("quest/", 0) == 0);
    }
  EXPECT_GE(levels_checked, 6);
  for (const std::string& f : faults) ADD_FAILURE() << f;
}

TEST_F(TalkContent, QuestionsNameGroupsAndAnswersThatExist) {
  // The groups and the definitions of their topics.
  std::map<std::string, std::set<std::string>> groups;
  {
    const V p = btf::read_all_lines("dat/pytdata.dat");
    std::string group;
    for (const std::string& l : p) {
      if (l.rfind("%grupa:", 0) == 0) group = l.substr(7);
      else if (l == "/") group.clear();
      else if (!group.empty() && l.rfind("%dek:", 0) == 0) groups[group].insert(l.substr(5, l.find(';') - 5));
    }
  }
  ASSERT_GE(groups.size(), 1u);
  const V defs = btf::read_all_lines("dat/texts2.dat");
  for (const auto& [g, topics] : groups)
    for (const std::string& t : topics)
      EXPECT_NE(std::find(defs.begin(), defs.end(), "%def:" + t), defs.end()) << "group " << g << ": " << t;
  // Every question section of the world.
  int sections = 0;
  for (const auto& e : fs::directory_iterator("gad")) {
    const std::string file = "gad/" + e.path().filename().string();
    // Files below this size are stubs and hold no question sections of their own.
    if (fs::file_size(e.path()) < dialogue::kStubBelow) continue;
    const V lines = btf::read_all_lines(file);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].rfind("%pytania", 0) != 0) continue;
      ++sections;
      if (lines[i] != "%pytania") {
        // "%pytania" has 8 characters, so position 9 skips one separator before the creature's
        // name.
        const std::string who = lines[i].substr(9);
        const V q = btf::read_all_lines("dat/mobyq.dat");
        EXPECT_NE(std::find(q.begin(), q.end(), "*" + who), q.end()) << file << ": " << lines[i] << " names no quest creature";
      }
      std::set<std::string> declared, defined;
      std::size_t j = i + 1;
      // An empty line or the next "%pytania" closes a section; running off the end of the file is
      // a failure.
      for (; j < lines.size() && !lines[j].empty() && lines[j].rfind("%pytania", 0) != 0; ++j) {
        const std::string l = COMMON::OBETNIJ(lines[j]);
        if (l.rfind("%dek:", 0) == 0) declared.insert(l.substr(5));
        if (l.rfind("%def:", 0) == 0) defined.insert(l.substr(5));
        if (l.rfind("%grupa:", 0) == 0) {
          EXPECT_TRUE(groups.count(l.substr(7))) << file << ": " << l;
        }
      }
      EXPECT_LT(j, lines.size()) << file << ": " << lines[i] << " runs to the end of the file";
      // Checked one way only: an answer without a declaration passes.
      for (const std::string& d : declared) EXPECT_TRUE(defined.count(d)) << file << " " << lines[i] << ": " << d << " has no answer";
    }
  }
  EXPECT_GE(sections, 3);
}

TEST_F(TalkContent, TheChatterIsSortedCountedAndEnded) {
  const std::vector<TGQ> gq = records<TGQ>(chatter::FILE);
  const std::vector<TMOBIK> dekl = records<TMOBIK>("dat/mobydekl.dat");
  ASSERT_FALSE(gq.empty());
  EXPECT_EQ(gq.back().MOB, GQ_END);
  std::map<Word, int> lines;
  std::set<Word> groups;
  for (std::size_t i = 0; i + 1 < gq.size(); ++i) {
    const TGQ& r = gq[i];
    // Equal neighbours are fine, since a creature may have several lines. The last pass compares
    // with the end mark, which therefore must not sort below the real records.
    EXPECT_LE(r.MOB, gq[i + 1].MOB) << "record " << i << ": out of order";
    ASSERT_GE(r.MOB, 1);
    ASSERT_LE(r.MOB, MOBY_MAX);
    // Only the first record of a creature's run has its count checked. For creatures 5, 5, 5, 9
    // the first record must say 3 and the last 1.
    if (i == 0 || gq[i - 1].MOB != r.MOB) {
      int n = 0;
      for (std::size_t j = i; j < gq.size() && gq[j].MOB == r.MOB; ++j) ++n;
      EXPECT_EQ(r.MAX, n) << "creature " << r.MOB << ": its first line counts " << int(r.MAX);
      groups.insert(r.MOB);
    }
    const std::string said = COMMON::ZAKOD(false, r.TEKST.str());
    EXPECT_FALSE(said.empty()) << "creature " << r.MOB;
    EXPECT_LE(COMMON::LENGTH_REAL(2, said), 80) << said;
    EXPECT_FALSE(dekl[r.MOB - 1].LOKACMOB == TLOKWSP{}) << "creature " << r.MOB << " chatters but stands nowhere";
  }
  EXPECT_GE(groups.size(), 2u);
}

}  // namespace
