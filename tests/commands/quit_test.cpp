#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "codec/cp1250.h"
#include "commands/quit.h"
#include "platform/clock.h"
#include "platform/keys.h"
#include "state/flags.h"
#include "state/player.h"
#include "state/save_state.h"
#include "support/data_dir.h"
#include "support/text_state.h"

namespace {

using testsupport::DataDir;
using testsupport::exit_code_of;
using testsupport::TextState;

const std::string kQuestion =
    " Czy na pewno chcesz wyjsc? (pamietaj o zapisaniu gry!)\n 1) Tak / 2) Nie / 3) Zapisz i wyjdz\n";

struct Quit : ::testing::Test {
  TextState state;
  DataDir dir;
  bool saved_zapisana = ZAPISANA;
  void SetUp() override {
    platform::clock::set_virtual(true);
    G1.TRYB = 3;
    G1.PASKI = "hm";
    dir.write_btf("dat/tn.dat", {"credits2", "Autor", "endofcredits", "koniec pliku!"});
    dir.write_btf("dat/reszta.dat", {"koniec", "Do zobaczenia!", "", "koniec pliku!"});
  }
  void TearDown() override { ZAPISANA = saved_zapisana; }
};

// Answers that are not "1" or "3" let the game go on; only "2" clears the
// leaving flag, and answers are compared exactly.
TEST_F(Quit, AnswersThatStay) {
  for (const char* answer : {"2", "", "1 ", "tak", "123456", "\x1b[A2"}) {
    BOOLE[FLAG::WYJSCIE] = 1;
    platform::keys::script(std::string(answer) + "\n");
    EXPECT_EQ(exit_code_of([] { MAIN::WYJDZ(1); }), -1) << answer;
    EXPECT_EQ(BOOLE[FLAG::WYJSCIE], std::string(answer) == "2" || std::string(answer) == "\x1b[A2" ? 0 : 1)
        << answer;
    const std::string out = state.take();
    EXPECT_EQ(out.rfind(kQuestion, 0), 0u) << out;
    EXPECT_EQ(out.find("Do zobaczenia!"), std::string::npos);
  }
  EXPECT_EQ(G1.PASKI, "hm");
}

TEST_F(Quit, YesLeavesAfterTheFarewellAndTheCredits) {
  platform::keys::script("1\n");
  const auto start = platform::clock::monotonic_ms();
  EXPECT_EQ(exit_code_of([] { MAIN::WYJDZ(1); }), 0);
  EXPECT_GE(platform::clock::monotonic_ms() - start, 4000u);
  EXPECT_EQ(state.take(), kQuestion + "1\nDo zobaczenia!\n\n");
  EXPECT_EQ(BOOLE[FLAG::WYJSCIE], 1);
  EXPECT_TRUE(G1.PASKI.empty());
}

// The save cannot be written here (a file stands where its directory would
// be; the writer reports it and waits for a key): the game is not left,
// nothing claims it was saved, and the game still has no save.
TEST_F(Quit, SaveAndLeaveStaysWhenTheSaveFails) {
  ZAPISANA = false;
  const std::string home = std::getenv("XDG_CONFIG_HOME");
  dir.write("blocked/Murgwal 1.3", "");
  ::setenv("XDG_CONFIG_HOME", (dir.path() + "/blocked").c_str(), 1);
  platform::keys::script("3\n\n");
  EXPECT_EQ(exit_code_of([] { MAIN::WYJDZ(1); }), -1);
  ::setenv("XDG_CONFIG_HOME", home.c_str(), 1);
  const std::string out = state.take();
  EXPECT_EQ(out.find("zapisana"), std::string::npos);
  EXPECT_EQ(out.find("Do zobaczenia!"), std::string::npos);
  EXPECT_FALSE(ZAPISANA);
  EXPECT_EQ(BOOLE[FLAG::WYJSCIE], 0);
}

TEST_F(Quit, EndOfInputWhileAsking) {
  platform::keys::script("1");
  EXPECT_EQ(exit_code_of([] { MAIN::WYJDZ(1); }), 0);
  EXPECT_EQ(state.take().find("Do zobaczenia!"), std::string::npos);
}

TEST_F(Quit, FromTheMenuAndAtOnce) {
  MAIN::WYJDZ(2);  // the menu ends the program itself
  EXPECT_EQ(state.take(), "Do zobaczenia!\n");
  EXPECT_EQ(BOOLE[FLAG::WYJSCIE], 1);
  EXPECT_EQ(exit_code_of([] { MAIN::WYJDZ(0); }), 0);
  EXPECT_EQ(state.take(), "");
}

}  // namespace
