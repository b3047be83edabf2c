// Every text key the engine looks up by a name written in its code is in the
// compiled demo world. The engine's sources are read for the lookups
// (OPISTN, OPISTN_BIN, DAWAJTXT of the text files, OBCZAJSTRINGA, the line
// scans of dat/tn.dat and the small helpers that hand a key on); a key made of
// a written beginning and a number or a word is checked for every value the
// table of families below gives, and a beginning the table does not know
// fails the test, so that a new family is entered there with its values.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "items/bank.h"
#include "items/catalogue.h"
#include "platform/files.h"
#include "scripts/blocks.h"
#include "support/data_dir.h"
#include "support/text_state.h"
#include "text/btf.h"
#include "text/utf8.h"

namespace fs = std::filesystem;

namespace {

const char* const kFiles[] = {"", "dat/tn.dat", "dat/book.dat", "dat/reszta.dat", "dat/texts2.dat", "dat/d.dat"};
constexpr Byte kBook = 16;  // the item type "czytaj" reads
// DAWAJTXT's kinds of the text files.
const std::map<int, std::string> kKinds = {{3, "dat/tn.dat"}, {4, "dat/reszta.dat"}, {5, "dat/book.dat"}};

struct Lookup {
  std::string file;    // the text file searched
  std::string key;     // the key as written (UTF-8), or its written beginning
  bool family = false;  // the key goes on with a value the code computes
  std::string where;   // source file, for the message
};

std::string read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> literals(const std::string& args) {
  static const std::regex lit("\"([^\"]*)\"");
  std::vector<std::string> r;
  for (auto it = std::sregex_iterator(args.begin(), args.end(), lit); it != std::sregex_iterator(); ++it)
    r.push_back((*it)[1]);
  return r;
}

std::vector<Lookup> lookups_in_the_engine() {
  // OPISTN("key" [+ more], file) and OPISTN_BIN alike.
  static const std::regex block(R"re((?:OPISTN|OPISTN_BIN)\(\s*"([^"]*)"\s*(\+[^;]*?)?,\s*([1-5])\s*\))re");
  // DAWAJTXT("key" [+ more], line, kind, ...
  static const std::regex record(R"re(DAWAJTXT\(\s*"([^"]*)"\s*(\+[^;]*?)?,\s*[0-9]+\s*,\s*([0-9])\s*,)re");
  // OBCZAJSTRINGA("start", "stop", ...
  static const std::regex section(R"re(OBCZAJSTRINGA\(\s*"([^"]*)"\s*,\s*"([^"]*)")re");
  // Lines read up to in dat/tn.dat by the screens and the data-file check.
  static const std::regex scan(R"re((?:skip_to\(|line != |next\(\) != )\s*"([^"]*)")re");
  // Local helpers that pass their written keys on: the start menu's help
  // (dat/reszta.dat) and the bureau's announcements on a step (dat/tn.dat).
  static const std::regex helper(R"re(\b(help|keyed|escort)\(([^\n]*)\);)re");

  std::vector<Lookup> found;
  for (const auto& e : fs::recursive_directory_iterator(fs::path(MURGWAL_SOURCE_DIR) / "src")) {
    if (e.path().extension() != ".cpp") continue;
    const std::string rel = fs::relative(e.path(), MURGWAL_SOURCE_DIR).string();
    // The tools and the lookups themselves name no keys of the game.
    if (rel.rfind("src/tools/", 0) == 0 || rel == "src/text/keyed.cpp") continue;
    // Only the lines that name a lookup (with the two after them, for a call
    // that goes on) are matched: the patterns are slow on whole files.
    const std::string whole = read(e.path());
    std::vector<std::string> file_lines;
    for (std::size_t at = 0; at <= whole.size();) {
      std::size_t nl = whole.find('\n', at);
      if (nl == std::string::npos) nl = whole.size();
      file_lines.push_back(whole.substr(at, nl - at));
      at = nl + 1;
    }
    static const std::regex named(R"re(OPISTN|DAWAJTXT|OBCZAJSTRINGA|skip_to|line != "|next\(\) != "|\b(help|keyed|escort)\()re");
    std::string text;
    for (std::size_t i = 0; i < file_lines.size(); ++i) {
      if (!std::regex_search(file_lines[i], named)) continue;
      for (std::size_t j = i; j < file_lines.size() && j < i + 3; ++j) text += file_lines[j] + "\n";
      text += "\n";
    }
    for (auto it = std::sregex_iterator(text.begin(), text.end(), block); it != std::sregex_iterator(); ++it)
      found.push_back({kFiles[std::stoi((*it)[3])], (*it)[1], (*it)[2].matched, rel});
    for (auto it = std::sregex_iterator(text.begin(), text.end(), record); it != std::sregex_iterator(); ++it) {
      const int kind = std::stoi((*it)[3]);
      if (kKinds.count(kind)) found.push_back({kKinds.at(kind), (*it)[1], (*it)[2].matched, rel});
    }
    for (auto it = std::sregex_iterator(text.begin(), text.end(), section); it != std::sregex_iterator(); ++it) {
      found.push_back({"dat/tn.dat", (*it)[1], false, rel});
      found.push_back({"dat/tn.dat", (*it)[2], false, rel});
    }
    for (auto it = std::sregex_iterator(text.begin(), text.end(), scan); it != std::sregex_iterator(); ++it)
      if (rel == "src/commands/screens.cpp" || rel == "src/text/filecheck.cpp")
        found.push_back({"dat/tn.dat", (*it)[1], false, rel});
    for (auto it = std::sregex_iterator(text.begin(), text.end(), helper); it != std::sregex_iterator(); ++it) {
      const std::string name = (*it)[1];
      if (name == "help" && rel != "src/commands/startmenu.cpp") continue;
      if (name != "help" && rel != "src/world/movement.cpp") continue;
      for (const std::string& l : literals((*it)[2]))
        if (!l.empty() && l[0] != '~')  // an action line handed along
          found.push_back({name == "help" ? "dat/reszta.dat" : "dat/tn.dat", l, false, rel});
    }
  }
  return found;
}

// The keys a family stands for, by its file and written beginning.
std::vector<std::string> family(const std::string& file, const std::string& prefix,
                                const std::vector<std::string>& tn) {
  std::vector<std::string> keys;
  auto numbered = [&](int from, int to) {
    for (int i = from; i <= to; ++i) keys.push_back(prefix + std::to_string(i));
  };
  if (file == "dat/reszta.dat" && prefix == "txrest") numbered(0, 8);  // the rest round's random digit
  if (file == "dat/tn.dat" && prefix == "d") numbered(0, 299);         // the calendar's day of the year
  if (file == "dat/tn.dat" && prefix == "m") numbered(1, 15);          // and its month
  if (file == "dat/tn.dat" && prefix == "rq")                          // a bureau job of each kind
    for (int kind = 1; kind <= 5; ++kind)
      for (const char* end : {"ok", "non"}) keys.push_back(prefix + std::to_string(kind) + end);
  if (file == "dat/tn.dat" && prefix == "bt.wstep.rq") {               // the briefings' variants
    const int variants[] = {0, 6, 3, 3, 1, 1};
    for (int kind = 1; kind <= 5; ++kind)
      for (int v = 1; v <= variants[kind]; ++v) keys.push_back(prefix + std::to_string(kind) + "." + std::to_string(v));
  }
  if (file == "dat/book.dat" && prefix == "czyt:") {                  // a text per book of the catalogue
    auto obj = platform::files::read_all("dat/obj.dat");
    for (std::size_t at = 0; obj && at + items::RECORD_SIZE <= obj->size(); at += items::RECORD_SIZE) {
      const TOBJ o = items::decode_record(std::span<const Byte>(obj->data() + at, items::RECORD_SIZE));
      if (o.TYP == kBook) keys.push_back(prefix + std::to_string(o.NUMER));
    }
  }
  if (file == "dat/reszta.dat" && prefix == "txkarcz")                 // the text of every dish
    for (const TKARCZMA& d : items::read_tavern_file()) keys.push_back(prefix + std::to_string(d.NUMER));
  if (file == "dat/reszta.dat" && prefix == "pomoc:") {                // a page per help topic
    auto at = std::find(tn.begin(), tn.end(), "pomoc:");
    for (++at; at != tn.end() && *at != "pomoc::"; ++at) keys.push_back(textconv::w1250_to_utf8(prefix + *at));
  }
  return keys;
}

class EngineKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(fs::path(MURGWAL_GAME_DIR) / "dat" / "tn.dat"));
    dir.copy_demo_world();
  }
  // The lines of a compiled text file, in UTF-8.
  std::set<std::string> lines_of(const std::string& file) {
    std::set<std::string> r;
    for (const std::string& l : btf::read_all_lines(file)) r.insert(textconv::w1250_to_utf8(l));
    return r;
  }
  testsupport::TextState text;
  testsupport::DataDir dir;
};

TEST_F(EngineKeys, EveryKeyTheEngineNamesIsWritten) {
  const std::vector<Lookup> lookups = lookups_in_the_engine();
  ASSERT_GT(lookups.size(), 30u) << "the sources were not read";
  const std::vector<std::string> tn = btf::read_all_lines("dat/tn.dat");
  std::map<std::string, std::set<std::string>> files;
  for (const char* f : kFiles)
    if (*f) files[f] = lines_of(f);
  std::set<std::string> checked;
  for (const Lookup& l : lookups) {
    std::vector<std::string> keys = {l.key};
    if (l.family) {
      keys = family(l.file, l.key, tn);
      EXPECT_FALSE(keys.empty()) << l.where << ": keys beginning \"" << l.key << "\" in " << l.file
                                 << " are no family of this test: add it with its values";
    }
    for (const std::string& k : keys) {
      checked.insert(l.file + " " + k);
      EXPECT_TRUE(files[l.file].count(k)) << l.where << ": " << l.file << " has no key \"" << k << "\"";
    }
  }
  // What the lookups above must have found, so that a change of the
  // patterns cannot leave them finding nothing.
  for (const char* must : {"dat/reszta.dat txrest8", "dat/tn.dat coff", "dat/tn.dat ciemno",
                           "dat/tn.dat rozkazy:", "dat/tn.dat pliki:", "dat/tn.dat konpodr_fail",
                           "dat/reszta.dat poczp4", "dat/tn.dat konkur2", "dat/tn.dat d299"})
    EXPECT_TRUE(checked.count(must)) << must << " was not collected";
}

}  // namespace
