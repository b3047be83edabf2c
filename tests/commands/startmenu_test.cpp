/*
 * Plays the start menu from scripted keys over a small data directory, then checks the exit code,
 * the printed text and the choices left in G1. G1 is global, so a second game in one test must
 * clear it and set TRYB again.
 */
#include <gtest/gtest.h>

#include "codec/cp1250.h"
#include "commands/startmenu.h"
#include "platform/keys.h"
#include "state/player.h"
#include "support/data_dir.h"
#include "support/text_state.h"

namespace {

// Entries of the data that name no race or profession of the game.
const std::vector<std::string> kTn = {
    "rasy:", "GNOM", "CZŁOWIEK"_w, "rasy::", "prof:", "OPRAWCA", "WOJOWNIK", "prof::", ""};

struct StartMenu : ::testing::Test {
  testsupport::TextState text;
  testsupport::DataDir dir;
  StartMenu() {
    dir.write_btf("dat/tn.dat", kTn);
    dir.write_btf("dat/reszta.dat", {"poczp1", "Pomoc.", ""});
    G1.TRYB = 2;
  }
  int play(const std::string& keys) {
    platform::keys::script(keys);
    return testsupport::exit_code_of([] { MAIN::POCZATEK(); });
  }
};

TEST_F(StartMenu, UnknownEntriesOfTheDataAreRefusedAtTheQuestion) {
  // "gn" fits GNOM in the data, yet is refused and leaves RASA at 0; "qqw" then answers the
  // repeated question.
  EXPECT_EQ(play("NJan\ngn\nqqw\n"), 0);
  EXPECT_NE(text.take().find("Nie ma takiej rasy."), std::string::npos);
  EXPECT_EQ(G1.RASA, 0);

  G1 = TGRACZ{};
  G1.TRYB = 2;
  EXPECT_EQ(play("NJan\nczl\nopr\nqqw\n"), 0);
  EXPECT_NE(text.take().find("Nie ma takiej profesji."), std::string::npos);
  // CZŁOWIEK stands second in the list, so the number isn't its position.
  EXPECT_EQ(G1.RASA, 1);
  EXPECT_EQ(G1.PROFESJA, 0);  // never a profession 0 taken into the game
}

TEST_F(StartMenu, QqwEndsTheGameAtTheFirstThreeQuestions) {
  for (const char* keys : {"Nqqw\n", "NJan\nqqw\n", "NJan\nczl\nqqw\n"}) {
    G1 = TGRACZ{};
    G1.TRYB = 2;
    EXPECT_EQ(play(keys), 0) << keys;
  }
  EXPECT_EQ(play("W"), 0);  // the menu's way out
}

}  // namespace
