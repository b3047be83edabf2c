/*
 * Checks the full-screen texts of the game: title bar, start-up messages, logo, credits, intro and
 * outro. Output is read either as a plain transcript or, where colour and exact blanks matter, as
 * captured ANSI codes. Time runs on a virtual clock, so delays can be compared to the millisecond
 * without waiting. Keys come from a script, or from an empty pipe when a test needs silence,
 * because a waiting key changes how the credits and the narration run.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "codec/cp1250.h"
#include "commands/screens.h"
#include "platform/clock.h"
#include "platform/keys.h"
#include "platform/terminal.h"
#include "state/command.h"
#include "state/modes.h"
#include "state/player.h"
#include "support/data_dir.h"
#include "support/text_state.h"
#include "text/random.h"
#include "text/writers.h"

namespace {

using testsupport::DataDir;
using testsupport::TextState;

// Standard input as a terminal with nothing typed: an open pipe with no
// bytes in it, so that no key is waiting.
struct NoKeyWaiting {
  int saved = ::dup(0);
  int fds[2] = {-1, -1};
  // Scripted keys are dropped first so that reads go to descriptor 0. The write end stays open for
  // the object's lifetime: closing it would make the empty pipe report end of input instead of
  // "nothing yet".
  NoKeyWaiting() {
    platform::keys::unscript();
    if (::pipe(fds) == 0) ::dup2(fds[0], 0);
  }
  // Standard input is put back before the pipe is closed. The script is cleared here too, so a
  // test must set its next keys after this object is gone.
  ~NoKeyWaiting() {
    ::dup2(saved, 0);
    ::close(saved);
    ::close(fds[0]);
    ::close(fds[1]);
    platform::keys::unscript();
  }
};

struct Screens : ::testing::Test {
  TextState state;
  DataDir dir;
  void SetUp() override {
    platform::clock::set_virtual(true);
    G1.TRYB = 3;
    // The "logo:o" block stands before "logo" and must not be taken for it. The "dalej" lines give
    // a reader that runs past the credits something to read before the end mark.
    std::vector<std::string> tn = {"logo:o"};
    for (int i = 1; i <= 27; ++i) tn.push_back("kawalek " + std::to_string(i));
    tn.insert(tn.end(), {"logo", "  /\\/\\  MURGWAL", "  \\/\\/", "", "credits2", "Autor", "",
                         std::string(78, 'M'), "endofcredits"});
    for (int i = 1; i <= 8; ++i) tn.push_back("dalej " + std::to_string(i));
    tn.push_back("koniec pliku!");
    dir.write_btf("dat/tn.dat", tn);
  }
};

TEST_F(Screens, TitleBar) {
  std::string ansi;
  platform::term::capture(&ansi, true);
  MURGINIT::INIT();
  EXPECT_EQ(platform::term::color(), 15);
  platform::term::capture(nullptr);
  // 97 is bright white, which is colour 15, and 42 is a green background.
  EXPECT_EQ(ansi, "\x1b[0;97;42m        MURGWAL  ver 1.3         \r\n");
}

// A step message has no line end of its own; the "Ok" mark supplies it. The spinner drawn by
// WIATRAK leaves no trace in the transcript.
TEST_F(Screens, OkAfterAStepMessage) {
  COMMON::WIATRAKENABLED = true;
  MURGINIT::INIT_STEP0();
  COMMON::WIATRAK();
  MURGINIT::WIATRAK_OK();
  MURGINIT::INIT_STEP2();
  MURGINIT::WIATRAK_OK();
  COMMON::WIATRAKENABLED = false;
  MURGINIT::INIT_STEP3();
  MURGINIT::WIATRAK_OK();  // no mark once the start-up is over
  EXPECT_EQ(state.take(), "Sprawdzanie plikow...Ok\nDeklaracja mobow...Ok\nDeklaracja przedmiotow...");
}

TEST_F(Screens, Logo) {
  MURGINIT::ANIM(2);
  EXPECT_EQ(state.take(), "\n\n  /\\/\\  MURGWAL\n  \\/\\/\n\n");
  EXPECT_EQ(ROZKAZ[1], "  /\\/\\  MURGWAL");  // the lines the window mode would draw
  // The table is filled with consecutive lines after "logo", beyond what is printed: two picture
  // lines, an empty one, "credits2", then "Autor" as the fifth.
  EXPECT_EQ(ROZKAZ[5], "Autor");
}

TEST_F(Screens, CreditsCentred) {
  NoKeyWaiting quiet;
  std::string ansi;
  platform::term::capture(&ansi, true);
  const auto start = platform::clock::monotonic_ms();
  MOBS::CREDITS();
  // Fourteen lines at 350 ms each: a blank one, the three credit lines and ten empty ones that
  // scroll them away.
  EXPECT_EQ(platform::clock::monotonic_ms() - start, 14u * 350u);
  platform::term::capture(nullptr);
  const std::string colour = "\x1b[0;37;40m";
  ASSERT_EQ(ansi.rfind(colour, 0), 0u) << ansi;
  // The indent is (80 - length) / 2, rounded down: 40 for an empty line, 37 for the five letters
  // of "Autor", 1 for the line of 78.
  std::string expected = std::string(40, ' ') + "\r\n" + std::string(37, ' ') + "Autor\r\n" +
                         std::string(40, ' ') + "\r\n " + std::string(78, 'M') + "\r\n";
  for (int i = 0; i < 10; ++i) expected += "\r\n";
  EXPECT_EQ(ansi.substr(colour.size()), expected);
}

TEST_F(Screens, AKeyStopsTheCreditsAndStaysUnread) {
  platform::keys::script("q");
  MOBS::CREDITS();
  EXPECT_EQ(state.take(), "\n");  // the first line, all blanks, then the key
  EXPECT_EQ(platform::keys::readkey(), 'q');
}

struct Intro : Screens {
  void SetUp() override {
    Screens::SetUp();
    // Distinctive values, so that a test can see whether the intro puts the player's own speed
    // settings back.
    G1.CMOWY = 7;
    KROPKA = 3;
  }
};

TEST_F(Intro, EscSkipsTheRest) {
  G1.PLIKAREA = "miasto.are";
  // The literal is split because "d" and "a" are hex digits and would otherwise be read as part of
  // the escape.
  platform::keys::script("\x1b" "dalej");
  const auto start = platform::clock::monotonic_ms();
  MURGINIT::INIT_INTRO();
  EXPECT_EQ(platform::clock::monotonic_ms() - start, 30u);  // one letter, no silent pause
  EXPECT_EQ(state.take(), "\nP\n");
  EXPECT_EQ(G1.CMOWY, 7);
  EXPECT_EQ(KROPKA, 3);
  EXPECT_EQ(platform::term::color(), 7);
  EXPECT_EQ(platform::keys::readkey(), 'd');
}

// Other keys are swallowed; the narration runs to its end and the silent
// pause, and the next text is in the normal colour, not in black.
TEST_F(Intro, OtherKeysAreSwallowed) {
  G1.PLIKAREA = "hexen.are";
  platform::keys::script(std::string(2000, 'x') + "!");
  MURGINIT::INIT_INTRO();
  const std::string out = state.take();
  EXPECT_EQ(out.rfind("\nPomalu dociera do ciebie szum morza...", 0), 0u) << out;
  EXPECT_NE(out.find("\nPlaza.\n"), std::string::npos);
  EXPECT_NE(out.find("daleko na zachod...\n...............\n\n"), std::string::npos) << out;
  EXPECT_EQ(out.find("Las."), std::string::npos);
  EXPECT_EQ(platform::term::color(), 7);
  EXPECT_EQ(G1.CMOWY, 7);
  std::size_t left = 0;
  while (platform::keys::readkey() == 'x') ++left;
  // The loop above stops at "!", so left counts the unused x keys. The keys used are 2000 - left,
  // which is twelve fewer than the characters printed.
  EXPECT_EQ(left + out.size(), 2000u + 1u + 11u);  // one key per letter typed
}

TEST_F(Intro, LineTimingAndEsc) {
  G1.CMOWY = 10;
  KROPKA = 4;
  platform::keys::unscript();
  {
    NoKeyWaiting quiet;
    const auto start = platform::clock::monotonic_ms();
    EXPECT_FALSE(MURGINIT::MOWA2("Ab. Co?"));
    // Seven characters at 10 ms, plus a pause of four letter times after "." and again after "?":
    // 70 + 80 = 150 ms.
    EXPECT_EQ(platform::clock::monotonic_ms() - start, 7u * 10u + 2u * 40u);
  }
  EXPECT_EQ(state.take(), "Ab. Co?\n");
  // The length is given because the string holds a zero byte. "k" goes with the letter a, the two
  // bytes of the arrow key count as one press for b, and Esc stops the line after c, without a
  // line end.
  platform::keys::script(std::string("k\0H\x1b", 4));
  EXPECT_TRUE(MURGINIT::MOWA2("abcdef"));
  EXPECT_EQ(state.take(), "abc");
}

TEST_F(Screens, Outro) {
  platform::keys::script("zz");
  MURGINIT::OUTRO();
  const std::string out = state.take();
  EXPECT_NE(out.find("Przekraczasz brame...\n\nSzeroka droga"), std::string::npos) << out;
  // The credits stop after their first line: a key was waiting.
  EXPECT_EQ(out.substr(out.size() - 22), "droge ku nieznanemu.\n\n") << out;
  // Unlike the intro, the outro leaves its own letter delay in place.
  EXPECT_EQ(G1.CMOWY, 55);
  EXPECT_EQ(platform::term::color(), 7);
  EXPECT_EQ(platform::keys::readkey(), 'z');  // the second key stopped the credits
}

// Both limits are inclusive: columns 1 to 79, and 24 as the last row. Column 80 and row 25 are
// already outside.
TEST(ScreensWindow, Bounds) {
  EXPECT_TRUE(MURGINIT::CZYXYOK(1, 1));
  EXPECT_TRUE(MURGINIT::CZYXYOK(79, 24));
  EXPECT_FALSE(MURGINIT::CZYXYOK(0, 5));
  EXPECT_FALSE(MURGINIT::CZYXYOK(80, 5));
  EXPECT_FALSE(MURGINIT::CZYXYOK(5, 25));
}

}  // namespace
