#include <gtest/gtest.h>

#include "codec/cp1250.h"
#include "commands/interpreter.h"
#include "state/aliases.h"
#include "state/command.h"
#include "state/flags.h"
#include "state/location_state.h"
#include "state/player.h"
#include "support/creature_files.h"
#include "support/data_dir.h"
#include "support/script_files.h"
#include "support/text_state.h"
#include "world/clock.h"

namespace {

// Words the tests type as commands have to stand between the opening and closing "rozkazy"
// markers, in game text.
const std::vector<std::string> kTn = {
    "rozkazy:", "north", "south", "east", "west", "up", "down", "pchnij"_w, "wypłać"_w, "help",
    "zapisz", "zagadaj", "czaruj", "pomoc", "dane", "przyjmij", "anuluj", "zdaj", "rozkazy::", ""};
const std::vector<std::string> kReszta = {"pomoc", "Tekst pomocy.", ""};

struct Chain : ::testing::Test {
  testsupport::TextState text;
  testsupport::DataDir dir;
  Chain() {
    dir.write_btf("dat/tn.dat", kTn);
    dir.write_btf("dat/reszta.dat", kReszta);
    testsupport::write_unplaced_creatures(dir);
    testsupport::write_clock_scripts(dir);
    ROZKHIST = TROZKHIST{};
    ALIAS = TALIASY{};
    LOKQ = false;
    // With this flag clear, CHECKS returns at once and no command would run.
    BOOLE[FLAG::DALEJ] = 1;
    G1.TRYB = 2;
    G1.HP = G1.HPS = 10;
  }
};

TEST_F(Chain, MissingObjectsAndRefusals) {
  struct Case {
    std::string line;  // typed in code page 2, as the game's own text
    std::string printed;
  } cases[] = {
      {"pchnij", "Co chcesz poruszyć?\n"_w},
      {"wypłać 100"_w, "Nie jesteś w banku.\n"_w},
      {"help", "Tekst pomocy.\nUżywaj raczej \"pomoc\"\n"_w},
  };
  for (const Case& c : cases) {
    MAIN::CHECKS(c.line);
    EXPECT_EQ(text.take(), c.printed) << c.line;
  }
  BOOLE[41] = 1;  // a bank here
  MAIN::CHECKS("wypłać"_w);
  EXPECT_EQ(text.take(), "Ile chcesz wypłacić?\n"_w);
}

TEST_F(Chain, TheBureauWordsAndTheirSecondWord) {
  // Away from the counters every command the bureau hears says so; the ones
  // it does not hear say nothing.
  struct Case {
    const char* line;
    std::string printed;
  } cases[] = {
      {"przyjmij zad", "Nikt tu nie ma dla Ciebie zadania\n"},
      {"przyjmij zadanie", "Nikt tu nie ma dla Ciebie zadania\n"},
      {"przyjmij adan", "Nikt tu nie ma dla Ciebie zadania\n"},
      {"przyjmij zadaniem", ""},
      {"przyjmij", ""},
      {"anuluj zad", "Nikt tu nie ma dla Ciebie zadania\n"},
      {"anuluj", ""},
      {"zdaj zadanie", "Nikt tu nie ma dla Ciebie zadania.\n"},
      {"zdaj zad", ""},
      {"zdaj", ""},
  };
  // The second word counts when it is a piece of "zadanie": "zad" and even "adan" will do, but
  // "zadaniem" is longer and does not match. "zdaj" is stricter and ignores "zad".
  G1.LOKAC = TLOKWSP{1, 1, 1};
  for (const Case& c : cases) {
    MAIN::CHECKS(c.line);
    EXPECT_EQ(text.take(), c.printed) << c.line;
  }
}

TEST_F(Chain, InformationCommandsTakeNoTime) {
  MAIN::CHECKS("help");
  EXPECT_FALSE(CJ);
  // A command that takes time must set CJ again, or the clock would stay stopped after "help".
  MAIN::CHECKS("north");
  EXPECT_TRUE(CJ);
}

TEST_F(Chain, PeaceOnlyCommandsDoNothingInAFight) {
  BOOLE[FLAG::WALKA] = 1;
  // Each of these must stay silent rather than print a refusal.
  for (const char* line : {"zapisz", "zagadaj kupiec", "czaruj kula", "north"}) {
    MAIN::CHECKS(line);
    EXPECT_EQ(text.take(), "") << line;
  }
  MAIN::CHECKS("zagadaj");
  EXPECT_EQ(text.take(), "");  // not even its question
  BOOLE[FLAG::WALKA] = 0;
  // The same line outside the fight does ask its question, which shows that the flag alone caused
  // the silence.
  MAIN::CHECKS("zagadaj");
  EXPECT_EQ(text.take(), "Kogo chcesz zagadać?\n"_w);
}

TEST_F(Chain, TheClampCutsValuesToTheirMaxima) {
  // Both values start above their maxima, HP 50 over the fixture's 10 and MANA 9 over 5. An
  // ordinary command is enough to bring them down.
  G1.HP = 50;
  G1.MANA = 9;
  G1.MANAS = 5;
  MAIN::CHECKS("north");
  EXPECT_EQ(G1.HP, 10);
  EXPECT_EQ(G1.MANA, 5);
}

// A command that takes no time gets no caps of the world's clock, which
// would hide the chain's own: the chain cuts the values itself.
TEST_F(Chain, TheClampCutsEvenWhenNoTimePasses) {
  G1.HP = 50;
  G1.MV = 120;
  G1.MVS = 100;
  G1.MANA = 9;
  G1.MANAS = 5;
  MAIN::CHECKS("help");
  text.take();
  EXPECT_EQ(G1.HP, 10);
  EXPECT_EQ(G1.MV, 100);
  EXPECT_EQ(G1.MANA, 5);
}

TEST_F(Chain, DrunkenFallIsCertainPastNineThousand) {
  G1.MVS = 100;
  G1.MV = 100;
  G1.DZIENSMIERCI = 1000;  // old age, whose pauses are real seconds here, far away
  for (LongInt drunk : {9000, 12001, 20000}) {
    G1.LICZP = drunk;
    std::uint64_t before = KAVPN2::JEDNOSTKI;
    MAIN::CHECKS("north");
    EXPECT_NE(text.take().find("Przewracasz się na ziemię i zasypiasz."_w), std::string::npos) << drunk;
    EXPECT_GT(KAVPN2::JEDNOSTKI - before, 1000u) << drunk;  // a whole night's sleep
  }
}

}  // namespace
