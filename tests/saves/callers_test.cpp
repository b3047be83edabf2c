// The commands that save: "zapisz" and the quit dialogue's "save and leave".
// Each reports success only when the file was written.
#include <gtest/gtest.h>

#include <string>

#include "codec/cp1250.h"
#include "commands/interpreter.h"
#include "commands/quit.h"
#include "saves/save_fixture.h"
#include "state/command.h"
#include "state/flags.h"
#include "support/data_dir.h"

namespace {

using savetest::SaveGame;

class Callers : public SaveGame {
 protected:
  Callers() {
    dir.write_btf("dat/tn.dat", {"rozkazy:", "zapisz", "rozkazy::", "credits2", "Autor", "endofcredits",
                                 "koniec pliku!"});
    dir.write_btf("dat/reszta.dat", {"koniec", "Do zobaczenia!", "", "koniec pliku!"});
    ROZKAZ = TSTRTAB{};
    BOOLE[FLAG::DALEJ] = 1;
    G1.IMIE = "Jan";
  }
  // A file where the save directory would be: every save fails.
  void block_saves() const { dir.write("config/Murgwal 1.3/zapisy", ""); }
};

TEST_F(Callers, TheSaveCommand) {
  MAIN::CHECKS("zapisz");
  EXPECT_EQ(text.take(), "Gra została zapisana.\n"_w);
  EXPECT_TRUE(ZAPISANA);
  EXPECT_TRUE(exists(1));
}

TEST_F(Callers, TheSaveCommandWhenTheSaveFails) {
  block_saves();
  platform::keys::script("x");  // the key the failed save waits for
  MAIN::CHECKS("zapisz");
  const std::string out = text.take();
  EXPECT_NE(out.find("Nie udało sie zapisać w "_w), std::string::npos) << out;
  EXPECT_EQ(out.find("zapisana"), std::string::npos) << out;
  EXPECT_FALSE(ZAPISANA);
  EXPECT_EQ(SLOT, 0);
}

TEST_F(Callers, SaveAndLeave) {
  platform::keys::script("3\n");
  EXPECT_EQ(testsupport::exit_code_of([] { MAIN::WYJDZ(1); }), 0);
  const std::string out = text.take();
  EXPECT_NE(out.find("Gra została zapisana.\nDo zobaczenia!"_w), std::string::npos) << out;
  EXPECT_TRUE(exists(1));
  EXPECT_EQ(SLOT, 1);
}

TEST_F(Callers, SaveAndLeaveStaysWhenTheSaveFails) {
  block_saves();
  platform::keys::script("3\nx");
  EXPECT_EQ(testsupport::exit_code_of([] { MAIN::WYJDZ(1); }), -1);
  const std::string out = text.take();
  EXPECT_EQ(out.find("zapisana"), std::string::npos) << out;
  EXPECT_EQ(out.find("Do zobaczenia!"), std::string::npos) << out;
  EXPECT_FALSE(ZAPISANA);
}

}  // namespace
