#include <gtest/gtest.h>

#include "fixture.h"
#include "scripts/events.h"

namespace {

struct Events : scripttest::ScriptTest {
  void script(Word nr, const std::vector<std::string>& lines) {
    std::string n = std::to_string(nr);
    dir.write_btf("skr/skr" + std::string(3 - std::min<std::size_t>(3, n.size()), '0') + n + ".skr", lines);
  }
};

TEST_F(Events, BlocksRunAfterTheirFirstConditionThatHolds) {
  script(4, {"004;12detect", "bez warunku", "/",                    // never runs
             "004;12detect", "!spr.b.9", "raz", "/",                // runs at once
             "004;12detect", "!spr.B.9", "nie", "!spr.b.9", "dwa", "!spr.B.9", "trzy", "/",
             "004;12blow", "!spr.!.", "wybuch", "/"});
  EXPECT_EQ(NEWGAD::RUN_SKRYPT(4, "", "12detect"), 0);
  const std::string out = output();
  EXPECT_EQ(out.find("bez warunku"), std::string::npos);
  EXPECT_NE(out.find("raz"), std::string::npos);
  EXPECT_EQ(out.find("nie"), std::string::npos);  // between a failing and a holding condition
  EXPECT_NE(out.find("dwa"), std::string::npos);
  EXPECT_NE(out.find("trzy"), std::string::npos);  // once running, conditions are skipped
  EXPECT_EQ(out.find("wybuch"), std::string::npos);
  NEWGAD::RUN_SKRYPT(4, "", "brak");  // a label no line carries: nothing
  EXPECT_EQ(output(), "");
}

TEST_F(Events, LabelsChangeAndResultsAreTheLastSet) {
  script(7, {"007;", "!spr.!.", "@12", "=tekst", "/",
             "007;", "!spr.!.", "nie ta etykieta", "/",
             "007;tekst", "!spr.!.", "+dalej", "/",
             "007;tekstdalej", "!spr.!.", "@5", "~zrob.b.70", "/"});
  EXPECT_EQ(NEWGAD::RUN_SKRYPT(7, "", ""), 5);
  EXPECT_EQ(BOOLE[70], 1);
  EXPECT_EQ(output().find("nie ta etykieta"), std::string::npos);
  script(8, {"008;", "!spr.!.", "@12", "/", "008;", "!spr.!.", "@x", "/"});
  EXPECT_EQ(NEWGAD::RUN_SKRYPT(8, "", ""), 12);
  EXPECT_NE(output().find("nie jest liczbą"), std::string::npos);
  dir.write_btf("skr/inny.skr", {"000;a", "!spr.!.", "@3", "/"});
  EXPECT_EQ(NEWGAD::RUN_SKRYPT(0, "skr/inny.skr", "a"), 3);
  EXPECT_EQ(NEWGAD::RUN_SKRYPT(0, "", "a"), 0);
}

TEST_F(Events, MenusAskUntilAKeyOfThisLineIsTyped) {
  script(9, {"009;", "!spr.!.", "^1)a#2)b#3)c#4)d#", "/",
             "009;c", "!spr.!.", "^1)raz#2)dwa#", "/",
             "009;craz", "!spr.!.", "@1", "/", "009;cdwa", "!spr.!.", "@2", "/"});
  // "3" picks c; then "3" and "x" are no keys of the second menu, "" neither.
  type("3\r3\rx\r\r2\r");
  EXPECT_EQ(NEWGAD::RUN_SKRYPT(9, "", ""), 2);
  EXPECT_EQ(POSS[1].str(), "1)raz");
  EXPECT_TRUE(POSS[3].empty());
  // Only the first seven options of a script's menu can be chosen.
  script(10, {"010;", "!spr.!.", "^1)a#2)b#3)c#4)d#5)e#6)f#7)g#8)h#9)i#", "/", "010;g", "!spr.!.", "@7", "/"});
  type("8\r7\r");
  EXPECT_EQ(NEWGAD::RUN_SKRYPT(10, "", ""), 7);
}

TEST_F(Events, AMenuWithNothingToChooseDoesNotWait) {
  script(11, {"011;", "!spr.!.", "^", "^##", "@4", "/"});
  type("");
  EXPECT_EQ(NEWGAD::RUN_SKRYPT(11, "", ""), 4);
  EXPECT_NE(output().find("menu bez opcji"), std::string::npos);
  // Eleven options: the ten the table holds, and a report.
  script(12, {"012;", "!spr.!.", "^1)a#2)b#3)c#4)d#5)e#6)f#7)g#8)h#9)i#0)j#x)k#", "/", "012;a", "!spr.!.", "@1", "/"});
  type("1\r");
  EXPECT_EQ(NEWGAD::RUN_SKRYPT(12, "", ""), 1);
  EXPECT_NE(output().find("więcej niż 10 opcjach"), std::string::npos);
  EXPECT_EQ(POSS[10].str(), "0)j");
}

TEST_F(Events, ABlockWithoutItsEndStopsAtTheEndOfTheFile) {
  script(13, {"013;", "!spr.!.", "@6", "opowieść"_w});
  EXPECT_EQ(NEWGAD::RUN_SKRYPT(13, "", ""), 6);
  const std::string out = output();
  EXPECT_NE(out.find("opowieść"), std::string::npos);
  EXPECT_NE(out.find("nie kończy się"), std::string::npos);
}

TEST_F(Events, EmptyLinesTellNothingButAfterNarration) {
  script(14, {"014;", "!spr.!.", "", "~zrob.b.5", "", "jeden", "", "dwa", "/"});
  NEWGAD::RUN_SKRYPT(14, "", "");
  EXPECT_EQ(output(), "jeden\n\ndwa\n");
}

TEST_F(Events, AScriptThatRunsItselfEnds) {
  script(15, {"015;", "!spr.!.", "~zrob.l.+1", "~zrob.@.15", "/"});
  NEWGAD::RUN_SKRYPT(15, "", "");
  EXPECT_NE(output().find("zbyt głęboko"), std::string::npos);
}

// Twice itself at every level: without a budget one run would be 2^16
// scripts, with a report at each of the deepest.
TEST_F(Events, AScriptThatRunsItselfTwiceStopsAtTheBudgetWithOneReport) {
  script(16, {"016;", "!spr.!.", "~zrob.l.+1", "~zrob.@.16", "~zrob.@.16", "/"});
  NEWGAD::RUN_SKRYPT(16, "", "");
  const std::string out = output();
  const std::string report = "zbyt głęboko";
  std::size_t reports = 0;
  for (std::size_t at = out.find(report); at != std::string::npos; at = out.find(report, at + 1)) ++reports;
  EXPECT_EQ(reports, 1u) << out.substr(0, 400);
  // Run again, the limits start afresh.
  NEWGAD::RUN_SKRYPT(16, "", "");
  EXPECT_NE(output().find(report), std::string::npos);
}

}  // namespace
