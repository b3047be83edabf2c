/*
 * Checks that state::reset puts the engine's globals back, in three ways. One test changes a
 * sample of globals and lists and compares them after the reset, one counts the calls of a
 * registered hook, and one reads the state headers as text and looks for each global it finds in
 * the source of the reset. The last works on the source tree, so it needs no list of globals kept
 * by hand.
 */
#include "state/reset.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "state/combat.h"
#include "state/command.h"
#include "state/flags.h"
#include "state/journal_state.h"
#include "state/player.h"
#include "state/quests.h"
#include "state/random_state.h"
#include "state/world.h"
#include "text/qlist.h"

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty string, not an error.
std::string read(const fs::path& p) {
  std::ifstream f(p);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

TEST(Reset, PutsBackWhatAGameChanged) {
  G1.LEVEL = 17;
  G1.IMIE = "Jan";
  BOOLE[FLAG::TEKST] = 0;
  BOOLE[1200] = 9;
  FLOG = "elsewhere.mgy";
  MAIN::S2T = true;
  PROFF2::TXT = "tnie";
  RandSeed = 1234;
  TQUEST q;
  QLISTTAB::INSERT_L(q, QLISTTAB::ENDL(QUESTT), QUESTT);
  TPOJEMNIK c;
  QLIST::TPOJ_INSERT_L(c, QLIST::TPOJ_FIRST(SWIAT.POJEMNIKI), SWIAT.POJEMNIKI);

  state::reset();

  EXPECT_EQ(G1.LEVEL, TGRACZ{}.LEVEL);
  EXPECT_TRUE(G1.IMIE.empty());
  EXPECT_EQ(BOOLE[FLAG::TEKST], 0);
  EXPECT_EQ(BOOLE[1200], 0);
  // Some globals start with a value, so the reset must restore it and not merely clear them.
  EXPECT_EQ(FLOG, "dat/log.dat");
  EXPECT_FALSE(MAIN::S2T);
  EXPECT_TRUE(PROFF2::TXT.empty());
  EXPECT_EQ(RandSeed, 0u);
  // First equal to end means that the list is empty again.
  EXPECT_EQ(QLISTTAB::FIRST(), QLISTTAB::ENDL(QUESTT));
  EXPECT_EQ(QLIST::TPOJ_FIRST(SWIAT.POJEMNIKI), QLIST::TPOJ_ENDL(SWIAT.POJEMNIKI));
}

int forgotten = 0;
const state::OnReset count_forgetting{[] { ++forgotten; }};

TEST(Reset, RunsTheHooksOfTheModules) {
  // The listener that resets the state before each test runs this hook too, so only the difference
  // counts, not the total.
  const int before = forgotten;
  state::reset();
  EXPECT_EQ(forgotten, before + 1);
}

// A global added to state/ and left out of the reset would carry one test's
// game into the next: every one the headers define is named in the reset.
TEST(Reset, NamesEveryGlobalOfTheState) {
  const fs::path src = fs::path(MURGWAL_SOURCE_DIR) / "src" / "state";
  const std::string reset = read(src / "reset.cpp");
  // No "(" may stand before the captured name, which keeps functions out; the lookahead drops
  // constants.
  const std::regex global(R"(^inline\s+(?!constexpr|const\b)[^(=;{]*?([A-Za-z_][A-Za-z_0-9]*)\s*(=[^;]*|\{[^}]*\})?;)");
  const std::regex more(R"(,\s*([A-Za-z_][A-Za-z_0-9]*)\s*(=\s*[^,;]*)?)");
  int seen = 0;
  for (const auto& e : fs::directory_iterator(src)) {
    if (e.path().extension() != ".h") continue;
    std::istringstream lines(read(e.path()));
    for (std::string line; std::getline(lines, line);) {
      line = line.substr(0, line.find("//"));
      if (line.find("const ") != std::string::npos) continue;  // a fixed pointer into a global
      std::smatch m;
      if (!std::regex_search(line, m, global)) continue;
      std::vector<std::string> names{m[1]};
      // "inline bool A = false, B = false;" defines several.
      const std::string rest = line.substr(static_cast<std::size_t>(m.position(1) + m.length(1)));
      // For the line above, the first pattern captures A, rest is " = false, B = false;", and this
      // loop adds B.
      for (std::sregex_iterator it(rest.begin(), rest.end(), more), end; it != end; ++it)
        names.push_back((*it)[1]);
      for (const std::string& name : names) {
        ++seen;
        // For S2T this accepts "keep(S2T)", "S2T." or "S2T = ", with or without a qualifier such
        // as "MAIN::". The word boundary keeps the name from matching the tail of a longer one.
        const std::regex named("(keep\\(|\\b)(\\w+::)?" + name + "(\\)|\\.| = )");
        EXPECT_TRUE(std::regex_search(reset, named))
            << e.path().filename().string() << ": " << name << " is not put back by state::reset";
      }
    }
  }
  // Without this floor, a pattern that matched nothing would let the test pass with no global
  // checked.
  EXPECT_GT(seen, 80);
}

}  // namespace
