#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>

#include "codec/cp1250.h"
#include "commands/cheat.h"
#include "commands/interpreter.h"
#include "commands/startup.h"
#include "platform/process.h"
#include "scripts/actions.h"
#include "state/aliases.h"
#include "state/command.h"
#include "state/flags.h"
#include "state/location_state.h"
#include "state/modes.h"
#include "state/player.h"
#include "support/data_dir.h"
#include "support/script_files.h"
#include "support/text_state.h"
#include "text/codepage.h"
#include "world/clock.h"

namespace {

// A command list with the abbreviation order deciding: "n" is "north".
const std::vector<std::string> kTn = {
    "rozkazy:", "north", "south", "east", "west", "up", "down", "alias", "unalias", "dziennik",
    "pomoc", "zapisz", "rozkazy::", "konfig:", "kolor", "konfig::",
};

struct Interpreter : ::testing::Test {
  testsupport::TextState text;
  testsupport::DataDir dir;
  Interpreter() {
    dir.write_btf("dat/tn.dat", kTn);
    testsupport::write_clock_scripts(dir);
    dir.write("dat/shopinit.dat", std::string());  // the clock's turnover at six reads it
    ROZKHIST = TROZKHIST{};
    ALIAS = TALIASY{};
    ROZKAZ = TSTRTAB{};
    CHEATY = false;
    LOKQ = false;
    BOOLE[FLAG::DALEJ] = 1;
    G1.TRYB = 5;
  }
  // Clock units a line costs, and what it printed.
  std::uint64_t units(const std::string& line) {
    std::uint64_t before = KAVPN2::JEDNOSTKI;
    MAIN::CHECKS(line);
    return KAVPN2::JEDNOSTKI - before;
  }
  std::string newest() const { return ROZKHIST.ROZKAZY[ROZKHIST.AKT].str(); }
};

TEST_F(Interpreter, LinesCostTheirClockUnits) {
  struct Case {
    std::string line;
    std::uint64_t units;
    std::string printed;
    std::string history;  // the newest history entry afterwards
  } cases[] = {
      {"", 4, "", ""},              // Enter lets four units pass, nothing is stored
      {"   ", 6, "", ""},           // blanks: stored empty, two units, then four
      {"n", 4, "", "n"},
      {"3n", 12, "", "3n"},         // three steps, each with its own end step
      {"5", 30, "", "5"},           // the line empties: five rounds of 2 + 4
      {"1n", 4, "Hmm?\n", "1n"},    // a count of 1 leaves the digits: no command
      {"0n", 4, "Hmm?\n", "0n"},
      {"xyzzy", 4, "Hmm?\n", "xyzzy"},
  };
  for (const Case& c : cases) {
    ROZKHIST = TROZKHIST{};
    text.take();
    EXPECT_EQ(units(c.line), c.units) << "'" << c.line << "'";
    EXPECT_EQ(text.take(), c.printed) << "'" << c.line << "'";
    EXPECT_EQ(newest(), c.history) << "'" << c.line << "'";
  }
}

TEST_F(Interpreter, HistoryRecallAndListing) {
  for (const char* l : {"north", "south", "east"}) MAIN::CHECKS(l);
  text.take();
  MAIN::CHECKS("!");
  EXPECT_EQ(ROZKAZ[1], "east");
  MAIN::CHECKS("!3");
  EXPECT_EQ(ROZKAZ[1], "north");
  EXPECT_EQ(newest(), "east");  // a recalled line is not stored again
  EXPECT_EQ(units("!?"), 4u);
  std::string out = text.take();
  EXPECT_EQ(out, std::string(7, '\n') + "north\nsouth\neast\n");
  EXPECT_EQ(newest(), " ?");
  EXPECT_EQ(ROZKAZ[1], "");  // an empty first word: no message
}

TEST_F(Interpreter, RepeatCountIsCapped) {
  EXPECT_EQ(units("99999999999n"), 4u * MAIN::kMaxRepeat);
}

TEST_F(Interpreter, AliasesAreDefinedUsedRefusedAndRemoved) {
  MAIN::CHECKS("alias x north;south");
  EXPECT_EQ(ALIAS[1].CO, "x");
  EXPECT_EQ(ALIAS[1].DALEJ, "north;south;");
  EXPECT_EQ(text.take(), "Polecenie: \"x\" oznacza teraz:north;south;.\n");
  EXPECT_EQ(units("x"), 12u);  // each command its own four units, the alias line four more

  MAIN::CHECKS("alias n north");
  EXPECT_EQ(text.take(), "Nazwa aliasa pokrywa się z jednym z poleceń.\n");
  MAIN::CHECKS("alias 2x north");
  EXPECT_EQ(text.take(), "Nazwa aliasa nie może zaczynać się od cyfry.\n");
  MAIN::CHECKS("alias y");
  EXPECT_EQ(text.take(), "Musisz podać choć jedną komendę.\n");

  MAIN::CHECKS("alias");
  EXPECT_EQ(text.take(), "A oto twoje aliasy:\nx  north;south;\n");

  BOOLE[FLAG::WALKA] = 1;  // in a fight the name is looked up as a command
  MAIN::CHECKS("x");
  EXPECT_EQ(text.take(), "Hmm?\n");
  BOOLE[FLAG::WALKA] = 0;

  MAIN::CHECKS("unalias x");
  EXPECT_EQ(text.take(), "Usuwasz alias o nazwie \"x\".\n");
  EXPECT_TRUE(ALIAS[1].CO.empty());
  MAIN::CHECKS("unalias");
  EXPECT_EQ(text.take(), "Którego aliasa chcesz usunąć?\n");
}

// An alias name keeps the letters it was typed with (small, as game text,
// one place a letter) and is shown so on the screen; it is used and removed by the same
// words typed with or without the letters, in every code page.
TEST_F(Interpreter, AliasNamesAreShownAsTyped) {
  for (Byte cp : {Byte(5), Byte(1), Byte(2)}) {
    ALIAS = TALIASY{};
    G1.TRYB = cp;
    auto typed = [cp](const std::string& game_text) { return COMMON::KONWERT_OUT(game_text, cp); };
    MAIN::CHECKS(typed("alias ÓŁ czas"_w));
    EXPECT_EQ(ALIAS[1].CO, "ół"_w) << int(cp);
    EXPECT_EQ(text.take(), typed("Polecenie: \"ół\" oznacza teraz:czas;.\n"_w)) << int(cp);
    MAIN::CHECKS("alias");
    EXPECT_EQ(text.take(), typed("A oto twoje aliasy:\nół  czas;\n"_w)) << int(cp);
    // Used as typed and without its letters: the alias line's step and the
    // command's.
    for (const std::string& line : {typed("ół"_w), typed("Ół"_w), std::string("ol")})
      EXPECT_EQ(units(line), 8u) << int(cp) << " " << line;
    // The same words name the same alias: it is taken over.
    MAIN::CHECKS("alias ol czas;czas");
    EXPECT_EQ(ALIAS[1].CO, "ol");
    EXPECT_TRUE(ALIAS[2].CO.empty());
    // Ten letters fit the name's ten places.
    MAIN::CHECKS(typed("alias żółwżółwżó czas"_w));
    EXPECT_EQ(ALIAS[2].CO, "żółwżółwżó"_w) << int(cp);
    EXPECT_EQ(units("zolwzolwzo"), 8u) << int(cp);
    text.take();
    MAIN::CHECKS(typed("unalias żółwżółwżó"_w));
    EXPECT_EQ(text.take(), typed("Usuwasz alias o nazwie \"żółwżółwżó\".\n"_w)) << int(cp);
    EXPECT_TRUE(ALIAS[2].CO.empty());
  }
  G1.TRYB = 5;
}

TEST_F(Interpreter, FullAliasTableStoresNothing) {
  for (int a = 1; a <= 40; ++a) ALIAS[a].CO = "a" + std::to_string(a);
  TALIASY before = ALIAS;
  MAIN::CHECKS("alias x zapisz");
  EXPECT_EQ(text.take(), "");
  EXPECT_EQ(ALIAS, before);
}

TEST_F(Interpreter, AliasThatCallsItselfStops) {
  MAIN::CHECKS("alias x north;x");
  text.take();
  MAIN::CHECKS("x");
  EXPECT_NE(text.take().find("Alias wywołuje sam siebie"), std::string::npos);
}

// One typed line runs at most a thousand commands through its aliases, and a
// refusal is printed once, naming what stopped it.
TEST_F(Interpreter, AliasesAreBoundedInWork) {
  const std::string self = "Alias wywołuje sam siebie: przerwano.";
  const std::string many = "Za dużo poleceń z jednej linii (najwyżej 1000): przerwano.";
  auto count = [](const std::string& printed, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = printed.find(what); at != std::string::npos; at = printed.find(what, at + 1)) ++n;
    return n;
  };
  MAIN::CHECKS("alias xd xd;xd;xd");
  std::string fifty = "alias x x";
  for (int i = 1; i < 50; ++i) fifty += ";x";
  MAIN::CHECKS(fifty);
  text.take();
  for (const char* line : {"xd", "x"}) {
    // The inner call is refused with its own end step, the outer one stops.
    EXPECT_EQ(units(line), 8u) << line;
    const std::string out = text.take();
    EXPECT_EQ(count(out, self), 1u) << line;
    EXPECT_EQ(count(out, many), 0u) << line;
  }

  // Nine different aliases, none calling itself, run to their end.
  const char* names[] = {"xa", "xb", "xc", "xe", "xf", "xg", "xh", "xi", "xj"};
  for (int i = 0; i < 9; ++i)
    MAIN::CHECKS(std::string("alias ") + names[i] + " " + (i < 8 ? names[i + 1] : "lokum"));
  text.take();
  const Byte before = BOOLE[21];
  MAIN::CHECKS("xa");
  EXPECT_NE(BOOLE[21], before);  // "lokum" ran
  EXPECT_EQ(text.take().find("przerwano"), std::string::npos);

  // Ten times ten times ten steps north: more than a thousand commands.
  MAIN::CHECKS("alias ya yb;yb;yb;yb;yb;yb;yb;yb;yb;yb");
  MAIN::CHECKS("alias yb yc;yc;yc;yc;yc;yc;yc;yc;yc;yc");
  MAIN::CHECKS("alias yc n;n;n;n;n;n;n;n;n;n");
  text.take();
  G1.CZAS = 0;  // a thousand steps within one day
  const std::uint64_t spent = units("ya");
  EXPECT_LE(spent, 4u * 1000 + 8);
  EXPECT_GT(spent, 4u * 800);
  const std::string out = text.take();
  EXPECT_EQ(count(out, many), 1u);
  EXPECT_EQ(count(out, self), 0u);
  // A repeat count inside a body counts every round.
  MAIN::CHECKS("alias yd 999n;999n");
  text.take();
  G1.CZAS = 0;
  EXPECT_LE(units("yd"), 4u * 1000 + 8);
  EXPECT_EQ(count(text.take(), many), 1u);
  // The next line has its own thousand.
  EXPECT_EQ(units("xb"), 4u * 9);
}

// A line whose first word is empty ("3 n" after its count) matches a free
// alias slot: nothing of the command chain runs, only the end steps.
TEST_F(Interpreter, AnEmptyFirstWordRunsNoCommand) {
  G1.LICZP = 10000;  // so drunk that every command of the chain starts with a fall
  EXPECT_EQ(units("3 n"), 3u * 4);
  G1.LICZP = 0;
  EXPECT_EQ(text.take().find("Przewracasz się"), std::string::npos);
}

TEST_F(Interpreter, JournalTextKeepsItsCase) {
  MAIN::CHECKS("dziennik Spotkanie z Kupcem");
  EXPECT_EQ(ROZKAZ[2], "Spotkanie");
  EXPECT_EQ(ROZKAZ[3], "z");
  MAIN::CHECKS("dzien Spotkanie");
  EXPECT_EQ(ROZKAZ[1], "dziennik");
  EXPECT_EQ(ROZKAZ[2], "spotkanie");
  EXPECT_EQ(ROZKAZ_OB[2], "Spotkanie");
}

// Whatever the code page the player types in, every word of the table loses
// its diacritics; ROZKAZ_OB keeps them as typed (CP852 letters aside).
TEST_F(Interpreter, EveryWordIsFoldedInEveryCodePage) {
  const std::string line = "xyzzy Żółw gęś ćma"_w;
  for (Byte cp = 1; cp <= 5; ++cp) {
    G1.TRYB = cp;
    const std::string typed = COMMON::KONWERT_OUT(line, cp);
    MAIN::CHECKS(typed);
    EXPECT_EQ(text.take(), "Hmm?\n") << int(cp);
    EXPECT_EQ(ROZKAZ[2], "zolw") << int(cp);
    EXPECT_EQ(ROZKAZ[3], "ges") << int(cp);
    EXPECT_EQ(ROZKAZ[8], "zolw") << int(cp);
    EXPECT_EQ(ROZKAZ[9], "ges cma") << int(cp);
    EXPECT_EQ(ROZKAZ[10], "zolw ges cma") << int(cp);
    const std::string kept = COMMON::KONWERT_OUT(cp == 4 ? "Zolw" : "Żółw"_w, cp);
    EXPECT_EQ(ROZKAZ_OB[2], kept) << int(cp);
  }
  G1.TRYB = 5;
}

// A typed action line reaches the action language as game text, whatever
// the code page the player types in; a line from content (the action "!")
// is game text already and stays as it is.
TEST_F(Interpreter, TypedActionLinesReachTheEngineAsGameText) {
  CHEATY = true;
  const std::string name = "świt Źródła"_w;
  for (Byte cp = 1; cp <= 5; ++cp) {
    G1.TRYB = cp;
    for (auto& u : G1.UMI) u = TUMI{};
    MAIN::CHECKS(COMMON::KONWERT_OUT("~zrob.g."_w + name + ";95;5", cp));
    text.take();
    const std::string expected = cp == 3 ? "swit Zrodla" : name;
    EXPECT_EQ(G1.UMI[1].NAZWA.str(), expected) << int(cp);
  }
  for (Byte cp = 1; cp <= 5; ++cp) {
    G1.TRYB = cp;
    for (auto& u : G1.UMI) u = TUMI{};
    MAIN::ZROB("~zrob.!.~zrob.g."_w + name + ";95;5");
    text.take();
    EXPECT_EQ(G1.UMI[1].NAZWA.str(), name) << int(cp);
  }
  for (auto& u : G1.UMI) u = TUMI{};
  G1.TRYB = 5;
  CHEATY = false;
}

TEST_F(Interpreter, QqwEndsTheProgram) {
  EXPECT_EQ(testsupport::exit_code_of([] { MAIN::CHECKS("qqw"); }), 0);
}

TEST_F(Interpreter, VerPrintsTheSaveVersion) {
  MAIN::CHECKS("ver");
  EXPECT_EQ(text.take(), "76\nHmm?\n");
}

TEST_F(Interpreter, CheatModeOpensOnlyWithTheConfiguredCode) {
  ::setenv("MURGWAL_CHEAT_CODE", "", 1);
  cheat::reset_for_tests();
  MAIN::CHECKS("");
  EXPECT_FALSE(CHEATY);  // an empty code never opens it

  ::setenv("MURGWAL_CHEAT_CODE", "k$42xy", 1);
  cheat::reset_for_tests();
  MAIN::CHECKS("k$41xy");
  EXPECT_FALSE(CHEATY);
  ROZKHIST = TROZKHIST{};
  MAIN::CHECKS("k$42xy");
  EXPECT_TRUE(CHEATY);
  for (const auto& s : ROZKHIST.ROZKAZY) EXPECT_NE(s, "k$42xy");  // never kept in the history

  // With blanks or a tab around it, it is not stored either.
  for (const char* line : {" k$42xy", "k$42xy ", "  k$42xy   ", "\tk$42xy", "k$42xy\t", " \tk$42xy"}) {
    MAIN::CHECKS(line);
    for (const auto& s : ROZKHIST.ROZKAZY)
      EXPECT_EQ(s.view().find("k$42xy"), std::string_view::npos) << "'" << line << "'";
  }
  text.take();

  MAIN::CHECKS("przestaw 99999");  // fills the word table for the next line
  text.take();
  MAIN::CHECKS("north");
  EXPECT_NE(text.take().find("Nie ma flagi o numerze 99999."), std::string::npos);
  MAIN::CHECKS("przestaw 120");
  MAIN::CHECKS("north");
  EXPECT_TRUE(BOOLE[120]);
  ::unsetenv("MURGWAL_CHEAT_CODE");
  cheat::reset_for_tests();
  CHEATY = false;
}

TEST_F(Interpreter, ClearedContinueFlagDropsTheRepetitions) {
  BOOLE[FLAG::DALEJ] = 0;
  EXPECT_EQ(units("3n"), 0u);  // a call that finds flag 36 clear returns at once
  BOOLE[FLAG::DALEJ] = 1;
}

TEST(Switches, LastCodePageSwitchWins) {
  struct Case {
    std::vector<std::string> args;
    int cp;
    bool intro;
    bool help;
  } cases[] = {
      {{}, 5, true, false},
      {{"/cp1"}, 1, false, false},
      {{"/cp1", "/nointro"}, 5, false, false},
      {{"/nointro", "/cp3"}, 3, false, false},
      {{"/?"}, 5, true, true},
      {{"/cp2", "/?"}, 5, false, false},
      {{"/zaladuj"}, 5, false, false},
  };
  for (const Case& c : cases) {
    MAIN::Switches sw = MAIN::read_switches(c.args);
    EXPECT_EQ(sw.code_page, c.cp);
    EXPECT_EQ(sw.intro, c.intro);
    EXPECT_EQ(sw.help, c.help);
  }
  EXPECT_EQ(MAIN::read_switches({"/zaladuj", "Jan"}).load_name, "Jan");
  EXPECT_EQ(MAIN::read_switches({"/zaladuj", std::string(40, 'a')}).load_name.size(), 30u);
}

}  // namespace
