// The ground layers stand alone: this executable links the text engine and
// what lies below it (state, platform, codec) and nothing above.
#include <gtest/gtest.h>

#include <string>

#include "state/player.h"
#include "state/reset.h"
#include "state/seams.h"
#include "text/codepage.h"
#include "text/keyed.h"
#include "text/strings.h"

namespace {

TEST(Ground, TextWorksWithoutTheEngine) {
  EXPECT_EQ(COMMON::SES(-42), "-42");
  std::string s = "zażółć";
  COMMON::KONWERT_ZDO(s, 5, 3);
  EXPECT_EQ(s, "zazolc");
}

TEST(Ground, SeamsAreEmptyUntilTheLayersAboveInstallThem) {
  // No item catalogue is linked here, so an item's keyed line is empty and
  // a command line runs nothing.
  EXPECT_EQ(seams::item_text, nullptr);
  std::string line = "x";
  KAVPN2::DAWAJTXT("12", 1, 1, line);
  EXPECT_EQ(line, "");
  seams::command("n", MAIN::LineFrom::TYPED);
  EXPECT_EQ(seams::prompt(), "");
}

TEST(Ground, TheStateResetsAlone) {
  G1.LEVEL = 9;
  state::reset();
  EXPECT_EQ(G1.LEVEL, TGRACZ{}.LEVEL);
}

}  // namespace
