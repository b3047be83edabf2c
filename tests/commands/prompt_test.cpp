/*
 * Checks how a prompt template is expanded and what happens around reading the player's line. The
 * first tests pass their own record to MAIN::MAKEPROMPT and compare the returned text. The
 * PromptGame tests put the same starting record into G1, script the keys and call MAIN::PROMPT,
 * which leaves the expanded text in PROMPTS and the typed line in S. Keys have to be scripted
 * before the call, since running out of them ends the game.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "character/levels.h"
#include "commands/prompt.h"
#include "platform/clock.h"
#include "platform/keys.h"
#include "state/command.h"
#include "state/flags.h"
#include "state/player.h"
#include "state/modes.h"
#include "state/prompt_state.h"
#include "support/data_dir.h"
#include "support/text_state.h"

namespace {

using testsupport::TextState;

TGRACZ new_character() {
  TGRACZ g;
  // A marker takes exactly one letter and the rest is plain text: "#hhp" is the value of #h
  // followed by "hp", giving "20hp".
  g.PRSTR = "{k:11}<#hhp #mm #vmv #fexp>";
  g.HP = 20;
  g.HPS = 25;
  g.MANA = 40;
  g.MANAS = 40;
  g.MV = 100;
  g.MVS = 120;
  g.LEVEL = 1;
  // #f shows one point more than the plain difference: a gap of 34 is displayed as 35.
  g.EXPE = TARVIK::EXPDOLEV(1) - 34;  // 35 points missing for the next level
  return g;
}

std::string expand(const std::string& tmpl, const std::function<void(TGRACZ&)>& set = {}) {
  TGRACZ g = new_character();
  g.PRSTR = tmpl;
  // The changes come last, so they win over the starting values and even over the template. A call
  // without them passes an empty function, which is skipped.
  if (set) set(g);
  return MAIN::MAKEPROMPT(g);
}

TEST(Prompt, NewGameTemplate) {
  TextState state;
  EXPECT_EQ(MAIN::MAKEPROMPT(new_character()), "{k:11}<20hp 40m 100mv 35exp>");
}

TEST(Prompt, EveryPlaceholder) {
  TextState state;
  G1.CZAS = 1080;  // #T reads the game's clock whatever record is passed
  G1.PRZYSOBIE.OBJ[1] = {1105, 2};  // #g counts the coins of the player
  G1.PRZYSOBIE.OBJ[2] = {500, 7};
  G1.PRZYSOBIE.LAST = 2;
  // Worked values: 15999 / 1000 gives 15 kg, 545 / 180 gives 3 h, and G1.CZAS 1080 / 180 gives 6,
  // where the record's own 3000 would give 16. The coins are 2 x 100 + 7 x 1 = 207. For the
  // percentages, 20.7 of 25 is 82.8, shown as 82, and 18 of 3 x 12 is 50.
  auto set = [](TGRACZ& g) {
    g.HP = 20.7;
    g.MV = -3.9;
    g.EXPE = 1234;
    g.UDZWIG = 15999;
    g.QUESTBT.ILECZASU = 545;
    g.CZAS = 3000;
    g.LICZT = 18;
    g.KONDYCJA = 12;
  };
  EXPECT_EQ(expand("#h/#i #m/#n #v/#w #e", set), "20/25 40/40 -3/120 1234");
  EXPECT_EQ(expand("#u kg, #t h, #T:00, #g zl", set), "15 kg, 3 h, 6:00, 207 zl");
  EXPECT_EQ(expand("@h% @m% @v% @t%", set), "82% 100% -3% 50%");
}

TEST(Prompt, PercentagesTruncate) {
  TextState state;
  // Values are cut towards zero, not rounded: 99.9 % shows 99, and -0.5 shows 0 without a sign.
  struct Case {
    const char* tmpl;
    double hp;
    const char* expected;
  } cases[] = {
      {"@h", 7.9, "79"},
      {"#h", -0.5, "0"},
      {"#h", -1.5, "-1"},
      {"@h", 9.99, "99"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(expand(c.tmpl,
                     [&](TGRACZ& g) {
                       g.HP = c.hp;
                       g.HPS = 10;
                     }),
              c.expected)
        << c.tmpl << " at " << c.hp;
  }
  // Air: 60 units of 3 x 12 is 166.7 %, truncated.
  EXPECT_EQ(expand("@t", [](TGRACZ& g) {
              g.LICZT = 60;
              g.KONDYCJA = 12;
            }),
            "166");
}

// A maximum of 0 (no mana, a fresh record, a level of no width) shows 0
// instead of dividing by it.
TEST(Prompt, ZeroMaximaShowZero) {
  TextState state;
  auto zero = [](TGRACZ& g) {
    g.HP = 5;
    g.HPS = 0;
    g.MANA = 3;
    g.MANAS = 0;
    g.MV = 0;
    g.MVS = 0;
    g.LICZT = 7;
    g.KONDYCJA = 0;
  };
  EXPECT_EQ(expand("@h @m @v @t", zero), "0 0 0 0");
  EXPECT_EQ(MAIN::MAKEPROMPT(TGRACZ{}), "");
}

TEST(Prompt, LevelProgress) {
  TextState state;
  // The progress of level 3 runs from the threshold of level 2, shown as 0, to its own, shown as
  // 100. Equal thresholds show 0.
  const LongInt e0 = TARVIK::EXPDOLEV(2), e1 = TARVIK::EXPDOLEV(3);
  auto at = [](LongInt exp) {
    return [exp](TGRACZ& g) {
      g.LEVEL = 3;
      g.EXPE = exp;
    };
  };
  EXPECT_EQ(expand("@x", at(e0)), "0");
  EXPECT_EQ(expand("@x", at(e1)), e1 == e0 ? "0" : "100");
  // Level 0 asks for the threshold of level -1.
  EXPECT_NO_THROW(expand("@x", [](TGRACZ& g) { g.LEVEL = 0; }));
}

TEST(Prompt, MarkersAndLimits) {
  TextState state;
  struct Case {
    std::string tmpl, expected;
  } cases[] = {
      {"#z", ""},            // an unknown letter is dropped with its marker
      {"##", ""},            // so is a second marker
      {"@i@hx", "80x"},      // @ knows fewer letters than #
      {"a#", "a"},           // a marker at the end adds nothing
      {"b@", "b"},
      {"{k:3}#w", "{k:3}120"},
      {std::string(100, 'x'), std::string(80, 'x')},
      {std::string(78, 'y') + "#w", std::string(78, 'y') + "12"},
  };
  // The limit of 80 applies to the expanded text, so a value can be split: 78 letters leave room
  // for only "12" of "120".
  for (const Case& c : cases) EXPECT_EQ(expand(c.tmpl), c.expected) << c.tmpl;
  // Each value is cut to nine characters.
  EXPECT_EQ(expand("#e", [](TGRACZ& g) { g.EXPE = -2000000000; }), "-20000000");
  // A value too large for a LongInt is held at 2147483647 first, and then loses its tenth digit.
  EXPECT_EQ(expand("#h", [](TGRACZ& g) { g.HP = 1e300; }), "214748364");
}

struct PromptGame : ::testing::Test {
  TextState state;
  void SetUp() override {
    platform::clock::set_virtual(true);
    G1 = new_character();
    G1.TRYB = 3;  // a plain ASCII transcript
    PAQ = 1;
  }
};

TEST_F(PromptGame, ReadsTheLineIntoS) {
  S = "stara";
  platform::keys::script("idz na polnoc\n");
  MAIN::PROMPT();
  EXPECT_EQ(S, "idz na polnoc");
  // PROMPTS keeps the colour code, while the ASCII transcript shows the line without it.
  EXPECT_EQ(PROMPTS, "{k:11}<20hp 40m 100mv 35exp>");
  EXPECT_EQ(state.take(), "\n<20hp 40m 100mv 35exp>idz na polnoc\n");
}

TEST_F(PromptGame, AirUnderWater) {
  BOOLE[33] = 1;
  G1.KONDYCJA = 12;
  struct Case {
    LongInt air;
    Byte kondycja;
    const char* shown;
  } cases[] = {{60, 12, "(167%)"}, {18, 12, "(50%)"}, {7, 0, "(0%)"}};
  // This figure is rounded, unlike the truncated @t: 60 of 3 x 12 is 166.7 % and shows 167. A
  // KONDYCJA of 0 shows 0 instead of dividing by it.
  for (const Case& c : cases) {
    G1.LICZT = c.air;
    G1.KONDYCJA = c.kondycja;
    platform::keys::script("\n");
    MAIN::PROMPT();
    EXPECT_EQ(PROMPTS.str(), "{k:11}<20hp 40m 100mv 35exp> {k:9}" + std::string(c.shown) + " ");
  }
}

TEST_F(PromptGame, BleedingOutAfterTwentyPrompts) {
  // Where the death brings the player back.
  testsupport::DataDir dir;
  dir.write_btf("area/ogrod.are", {"(302,336,12)", "000100 L d3", "Kaplica", "-", "", ""});
  dir.write("dat/tkm.dat", std::vector<Byte>{});
  DEBUG = true;
  G1.ILOSC_ZYC = 8;
  G1.HP = -1;
  PAQ = 0;
  // Each prompt with HP below zero adds one to PAQ, so 19 of them stop just short of the death at
  // 20.
  for (int i = 1; i <= 19; ++i) {
    platform::keys::script("\n");
    MAIN::PROMPT();
  }
  EXPECT_EQ(PAQ, 19);
  std::string out = state.take();
  EXPECT_NE(out.find("Jestes powaznie ranny!"), std::string::npos);
  EXPECT_EQ(out.find("Plujac"), std::string::npos);
  // Recovering does not reset the count.
  G1.HP = 3;
  platform::keys::script("\n");
  MAIN::PROMPT();
  EXPECT_EQ(PAQ, 19);
  // Still counts as below zero, although #h would show it as 0. This is the twentieth such prompt:
  // it costs one life, sets HP to 1 and starts the count again.
  G1.HP = -0.1;
  platform::keys::script("\n");
  MAIN::PROMPT();
  EXPECT_EQ(PAQ, 0);
  out = state.take();
  EXPECT_NE(out.find("Plujac krwia osuwasz sie na ziemie..."), std::string::npos);
  EXPECT_NE(out.find("Powoli wraca Ci swiadomosc"), std::string::npos);
  EXPECT_EQ(G1.HP, 1);
  EXPECT_EQ(G1.ILOSC_ZYC, 7);
  DEBUG = false;
}

TEST_F(PromptGame, KeyNavigationKeepsTheLine) {
  BOOLE[12] = 1;
  S = "n";
  // The explicit length 4 keeps the zero byte inside the string. The zero and the H after it form
  // one special key, which ends the input: the letters "ab" are dropped and S keeps its old value.
  platform::keys::script(std::string("ab\0H", 4));
  MAIN::PROMPT();
  EXPECT_EQ(ZNAK, 'H');
  EXPECT_EQ(S, "n");
}

TEST_F(PromptGame, EndOfInputEndsTheGame) {
  platform::keys::script("");
  EXPECT_EQ(testsupport::exit_code_of([] { MAIN::PROMPT(); }), 0);
}

}  // namespace
