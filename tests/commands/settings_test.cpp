/*
 * Checks the player's settings from the lowest level up: KONFIG_SHOW and KONFIG_CHANGE, then the
 * options that call for them, the settings screen, the same options typed through the interpreter,
 * and the music list. An option is found by the word in element 1 of ROZKAZ, takes its argument
 * from the elements after it, changes a flag in BOOLE or a field of G1 and writes a line about it.
 * Since all of that is global, the fixtures reset part of it, and text.take() empties the
 * transcript between steps so that each comparison sees only the latest output.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "character/levels.h"
#include "codec/cp1250.h"
#include "commands/interpreter.h"
#include "commands/settings.h"
#include "state/aliases.h"
#include "state/command.h"
#include "state/flags.h"
#include "state/location_state.h"
#include "state/player.h"
#include "state/window.h"
#include "support/data_dir.h"
#include "support/text_state.h"
#include "text/writers.h"
#include "text/strings.h"
#include "world/clock.h"

namespace {

using MURGINIT::KONFIG_CHANGE;
using MURGINIT::KONFIG_SHOW;

// A line break at the end adds no empty element, so "a\nb\n" gives two lines and the counts below
// are counts of rows.
std::vector<std::string> lines_of(const std::string& s) {
  std::vector<std::string> r;
  std::istringstream in(s);
  for (std::string l; std::getline(in, l);) r.push_back(l);
  return r;
}

// A setting line: the label without its colour code, blanks up to column
// 60, the state from column 61.
std::string setting(const std::string& label, const std::string& state) {
  // size() equals the number of columns only because labels with Polish letters come through _w,
  // one byte a letter. "Kolorowanie tekstu: " has 20 characters and gets 40 blanks.
  std::string r = label;
  if (r.size() < 60) r.append(60 - r.size(), ' ');
  return r + state + "\n";
}

struct Settings : ::testing::Test {
  testsupport::TextState text;
  testsupport::DataDir dir;
  Settings() {
    // The command words, the track and the window mode outlive a test, so each test starts by
    // clearing them.
    ROZKAZ = TSTRTAB{};
    MURGINIT::MUSIC_TRACK.clear();
    // MOBS::TRYB is the window mode, 1 for 25 rows and 2 for 43; it is not G1.TRYB, which holds
    // the code page.
    MOBS::TRYB = 1;
  }
  ~Settings() override { ROZKAZ = TSTRTAB{}; }

  // Runs the option tests with element 1 the full option word and element 2
  // the argument, as the interpreter leaves them; returns the clock units.
  std::uint64_t option(const std::string& word, const std::string& arg = "",
                       const std::string& line = "") {
    // Elements left from an earlier call would be read as further arguments, so the whole table is
    // emptied first.
    ROZKAZ = TSTRTAB{};
    ROZKAZ[1] = word;
    ROZKAZ[2] = arg;
    std::uint64_t before = KAVPN2::JEDNOSTKI;
    // Without a line of its own the call is spelled from word and argument: "wczas" and "50" give
    // "/wczas 50". The prompt tests pass the line themselves, because the template is taken from
    // it and not from the elements.
    MAIN::settings_options(line.empty() ? "/" + word + (arg.empty() ? "" : " " + arg) : line);
    return KAVPN2::JEDNOSTKI - before;
  }
};

// ---------------------------------------------------------------- settings lines

TEST_F(Settings, EachSettingLineHasItsStateInColumn61) {
  // The state agrees with its label in gender: flag 37, "Tryb", has "-ony", the others "-one".
  struct Case {
    int n;
    Byte flag;
    std::string label, state;
  } cases[] = {
      {60, 1, "Grupowanie przedmiotów w ekwipunku: "_w, "włączone."_w},
      {60, 0, "Grupowanie przedmiotów w ekwipunku: "_w, "wyłączone."_w},
      {63, 1, "Pojedyncze występowanie komend w historii: "_w, "włączone."_w},
      {63, 0, "Pojedyncze występowanie komend w historii: "_w, "wyłączone."_w},
      {23, 1, "Automatyczne branie przedmiotów z pokonanego przeciwnika: "_w, "włączone."_w},
      {30, 0, "Kolorowanie tekstu: ", "włączone."_w},  // the flag switches colours off
      {30, 1, "Kolorowanie tekstu: ", "wyłączone."_w},
      {34, 1, "Wyróżnienie wyjść pobocznych: "_w, "włączone."_w},
      {35, 0, "Czekanie na klawisz co linijkę tekstu specjalnego: "_w, "wyłączone."_w},
      {47, 1, "Wyświetlanie ciosów chybiających:  "_w, "włączone."_w},
      {46, 0, "Ciosy pomiędzy przeciwnikami a sojusznikami: "_w, "wyłączone."_w},
      {37, 1, "Tryb DirectVideo: ", "włączony."_w},
      {37, 0, "Tryb DirectVideo: ", "wyłączony."_w},
      {38, 1, "Plumknięcie co linjkę tekstu specjalnego: "_w, "włączone."_w},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    BOOLE[c.n] = c.flag;
    BOOLE[FLAG::TEKST] = 1;
    KONFIG_SHOW(1, c.n);
    EXPECT_EQ(text.take(), setting(c.label, c.state));
  }
}

TEST_F(Settings, LabelsBeyondColumn60AreFollowedAtOnce) {
  // Every label leaves room; push the cursor right first.
  BOOLE[23] = 1;
  // The label has 58 characters and alone would get two blanks. After ten x's it ends at 68, past
  // column 60, and the state follows without any.
  TARVIK::PISZ(std::string(10, 'x'));
  KONFIG_SHOW(1, 23);
  EXPECT_EQ(text.take(), std::string(10, 'x') +
                             "Automatyczne branie przedmiotów z pokonanego przeciwnika: włączone.\n"_w);
}

TEST_F(Settings, ValueSettings) {
  G1.CWALKI = 120;
  G1.CMOWY = 7;
  KONFIG_SHOW(3, 0);
  KONFIG_SHOW(4, 0);
  EXPECT_EQ(text.take(), setting("Interwał w rundach walki [ms] "_w, "120") +
                             setting("Interwał w tekstach specjalnych [ms] "_w, "7"));
  struct Case {
    // Numbers that stand for no page, here 0 and 9, are shown under the same name as page 3.
    Byte cp;
    std::string name;
  } pages[] = {{1, "ISO-8859-2"}, {2, "win1250"}, {3, "obcinanie"}, {4, "cp852"},
               {5, "utf-8"},      {0, "obcinanie"}, {9, "obcinanie"}};
  for (const Case& p : pages) {
    // The page being shown is also the page the text is written in; this label has no Polish
    // letters, so it reads the same in all of them.
    G1.TRYB = p.cp;
    KONFIG_SHOW(2, 0);
    EXPECT_EQ(text.take(), setting("Ustawiona strona kodowa to ", p.name + "."));
  }
}

TEST_F(Settings, OtherFlagsAndKindsShowNothing) {
  // 0, 5000 and -7 lie outside the flag numbers 1 to 3000 that KONFIG_CHANGE accepts; the others
  // are flags without a label. Kinds 0 and 5 stand just outside the four that exist.
  for (LongInt n : {0, 1, 29, 42, 61, 3000, 5000, -7}) KONFIG_SHOW(1, n);
  KONFIG_SHOW(0, 1);
  KONFIG_SHOW(5, 1);
  EXPECT_EQ(text.take(), "");
}

TEST_F(Settings, TogglingColoursTwice) {
  // For kind 1 the number names the flag to turn over, not a new value; the line with the new
  // state is written right after.
  KONFIG_CHANGE(1, 30);
  EXPECT_EQ(BOOLE[30], 1);
  EXPECT_EQ(text.take(), setting("Kolorowanie tekstu: ", "wyłączone."_w));
  KONFIG_CHANGE(1, 30);
  EXPECT_EQ(BOOLE[30], 0);
  EXPECT_EQ(text.take(), setting("Kolorowanie tekstu: ", "włączone."_w));
}

TEST_F(Settings, ColoursOffTakeEffectAtOnce) {
  // A second transcript that keeps the colour sequences; the fixture's own holds plain text and
  // could not show the difference.
  testsupport::TextState ansi(true);
  const std::string highlight = "\x1b[0;97;40m";
  KONFIG_CHANGE(1, 30);  // colours off: the line already plain
  EXPECT_EQ(ansi.take().find(highlight), std::string::npos);
  // Switching back on works the same way: the confirming line itself is already highlighted.
  KONFIG_CHANGE(1, 30);
  EXPECT_NE(ansi.take().find(highlight), std::string::npos);
}

TEST_F(Settings, CodePageChangeWritesTheTestSentenceInTheNewPage) {
  // The page is set before the sentence is written, so the sentence shows the new page at work:
  // page 3 strips the Polish letters, page 5 writes them in UTF-8.
  KONFIG_CHANGE(2, 3);
  EXPECT_EQ(G1.TRYB, 3);
  EXPECT_EQ(text.take(), "Zolta ges cma zywi zrebie.\n" + setting("Ustawiona strona kodowa to ", "obcinanie."));
  KONFIG_CHANGE(2, 5);
  EXPECT_EQ(text.take(), "Żółta gęś ćmą żywi źrebię.\n" + setting("Ustawiona strona kodowa to ", "utf-8."));
}

TEST_F(Settings, IntervalsAreSetAndShown) {
  // 0 and 65535 are the two ends of the accepted range, and both must pass.
  KONFIG_CHANGE(3, 0);
  EXPECT_EQ(G1.CWALKI, 0);
  KONFIG_CHANGE(4, 65535);
  EXPECT_EQ(G1.CMOWY, 65535);
  EXPECT_EQ(text.take(), setting("Interwał w rundach walki [ms] "_w, "0") +
                             setting("Interwał w tekstach specjalnych [ms] "_w, "65535"));
}

// A value the setting cannot hold would index past the flags or the code
// pages, or wrap in its field: refused, said so, nothing changed.
TEST_F(Settings, ValuesOutOfRangeAreRefused) {
  // Some of these would look valid once cut to the size of the field: 258 becomes page 2 in a
  // byte, and 65536 becomes 0 in a 16-bit interval. The check has to see the full number.
  struct Case {
    Byte kind;
    LongInt n;
    std::string range;
  } cases[] = {
      {1, 0, "od 1 do 3000"},     {1, 3001, "od 1 do 3000"}, {1, -1, "od 1 do 3000"},
      {2, 0, "od 1 do 5"},        {2, 6, "od 1 do 5"},       {2, 258, "od 1 do 5"},
      {3, 65536, "od 0 do 65535"}, {3, -1, "od 0 do 65535"}, {4, 70000, "od 0 do 65535"},
  };
  G1.CWALKI = 100;
  G1.CMOWY = 30;
  G1.TRYB = 2;
  // The whole flag table is copied, so that a write to any flag would show, not only to those with
  // a label.
  const TBOOLE flags = BOOLE;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + "," + std::to_string(c.n));
    KONFIG_CHANGE(c.kind, c.n);
    EXPECT_EQ(text.take(), "Ta liczba jest poza zakresem (" + c.range + ").\n");
  }
  EXPECT_EQ(G1.CWALKI, 100);
  EXPECT_EQ(G1.CMOWY, 30);
  EXPECT_EQ(G1.TRYB, 2);
  EXPECT_TRUE(BOOLE == flags);
}

// ---------------------------------------------------------------- options

TEST_F(Settings, FlagOptionsToggleTheirFlagAndCostOneUnit) {
  struct Case {
    std::string word;
    int flag;
  } cases[] = {
      {"grupowanie", 60}, {"monohistoria", 63}, {"autobranie", 23}, {"kolor", 30},
      {"wyjścia"_w, 34},  {"dv", 37},           {"qbzz", 38},       {"stoplin", 35},
      {"walka_chybia", 47}, {"walka_ciosy", 46},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    // Clearing the table lowers TEKST as well, so it is raised again before the option runs.
    BOOLE.fill(0);
    BOOLE[FLAG::TEKST] = 1;
    EXPECT_EQ(option(c.word), 1u);
    // All ten flags are looked at, so an option that also moved a neighbour's flag would fail.
    for (int f : {23, 30, 34, 35, 37, 38, 46, 47, 60, 63}) EXPECT_EQ(BOOLE[f], f == c.flag ? 1 : 0) << f;
    auto out = lines_of(text.take());
    ASSERT_EQ(out.size(), 1u);
    const std::string state = c.flag == 30 ? "wyłączone."_w : c.flag == 37 ? "włączony."_w : "włączone."_w;
    // Index 60 is column 61, where the state begins. Flag 30 going up means colours off, hence the
    // opposite word.
    EXPECT_EQ(out[0].substr(60), state);
    // The same option a second time must bring the flag back down.
    option(c.word);
    EXPECT_EQ(BOOLE[c.flag], 0);
    text.take();
  }
}

TEST_F(Settings, UnknownOptionOnlyCostsItsUnit) {
  G1.CWALKI = 5;
  const TBOOLE flags = BOOLE;
  EXPECT_EQ(option("/xyz", "3"), 1u);  // not found: element 1 kept with its "/"
  // The settings screen is not opened from here: settings_options knows no such word and writes
  // nothing. The interpreter tests reach the screen with "/ko".
  EXPECT_EQ(option("konfiguracja"), 1u);
  EXPECT_EQ(text.take(), "");
  EXPECT_TRUE(BOOLE == flags);
  EXPECT_EQ(G1.CWALKI, 5);
}

TEST_F(Settings, IntervalOptions) {
  // Two refusals are told apart. "70000" is read as a number and fails the range; "-5" and the
  // eleven nines are not accepted as numbers at all. Either way both intervals keep their values,
  // and the clock unit is spent.
  struct Case {
    std::string word, arg;
    std::string out;
    Word cwalki, cmowy;
  } cases[] = {
      {"wczas", "abc", "To nie jest liczba.\n", 10, 20},
      {"wczas", "-5", "To nie jest liczba.\n", 10, 20},
      {"wczas", "", "", 10, 20},  // nothing without a second word
      {"wczas", "50", setting("Interwał w rundach walki [ms] "_w, "50"), 50, 20},
      {"wczas", "70000", "Ta liczba jest poza zakresem (od 0 do 65535).\n", 10, 20},
      {"qczas", "x1", "To nie jest liczba.\n", 10, 20},
      {"qczas", "", "", 10, 20},
      {"qczas", "0", setting("Interwał w tekstach specjalnych [ms] "_w, "0"), 10, 0},
      {"qczas", "99999999999", "To nie jest liczba.\n", 10, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word + " " + c.arg);
    // Both intervals are set again for each row, because the accepted rows change one of them.
    G1.CWALKI = 10;
    G1.CMOWY = 20;
    EXPECT_EQ(option(c.word, c.arg), 1u);
    EXPECT_EQ(text.take(), c.out);
    EXPECT_EQ(G1.CWALKI, c.cwalki);
    EXPECT_EQ(G1.CMOWY, c.cmowy);
  }
}

TEST_F(Settings, TextWindowOptions) {
  const std::string unavailable = "Tryby niedostępne (opcja /bezokien aktywna\n"_w;
  // Unlike the interval options, "text" answers a word that is no number with the range message.
  // "text1" and "text2" carry their number in the word and ignore an argument.
  struct Case {
    std::string word, arg, out;
  } cases[] = {
      {"text", "1", unavailable},
      {"text", "2", unavailable},
      {"text", "", ""},
      {"text", "3", "Ta liczba jest poza zakresem (od 1 do 2).\n"},
      {"text", "257", "Ta liczba jest poza zakresem (od 1 do 2).\n"},  // would wrap to 1
      {"text", "abc", "Ta liczba jest poza zakresem (od 1 do 2).\n"},
      {"text1", "", unavailable},
      {"text2", "9", unavailable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word + " " + c.arg);
    option(c.word, c.arg);
    EXPECT_EQ(text.take(), c.out);
  }
}

TEST_F(Settings, StatusBarOptions) {
  // All four bars give the same answer and still cost their unit.
  for (const char* w : {"hpasek", "mpasek", "vpasek", "epasek"}) {
    EXPECT_EQ(option(w), 1u);
    EXPECT_EQ(text.take(), "Paski są wyłączone (tryb /bezokien).\n"_w);
  }
}

TEST_F(Settings, CodePageOptions) {
  for (int cp = 1; cp <= 5; ++cp) {
    // Starting from page 2 each time makes the result depend on the option alone, not on the page
    // chosen in the round before.
    G1.TRYB = 2;
    option("cp" + std::to_string(cp));
    EXPECT_EQ(G1.TRYB, cp);
    text.take();
  }
  G1.TRYB = 3;
  // Without a digit the option applies the current page again, which writes the test sentence and
  // the setting line but changes nothing.
  option("cp");
  EXPECT_EQ(G1.TRYB, 3);
  EXPECT_EQ(text.take(), "Zolta ges cma zywi zrebie.\n" + setting("Ustawiona strona kodowa to ", "obcinanie."));
  G1.TRYB = 0;  // a page no table holds, as a damaged record could leave it
  option("cp");
  EXPECT_EQ(text.take(), "Ta liczba jest poza zakresem (od 1 do 5).\n");
  EXPECT_EQ(G1.TRYB, 0);
}

TEST_F(Settings, PromptOption) {
  G1.PRSTR = "{k:11}<#hhp>";
  // With no second word the option shows the template instead of replacing it.
  option("prompt");
  EXPECT_EQ(text.take(), "Oto aktualny prompt: {k:11}<#hhp>\n");

  // Element 2 holds only the first word of the template; the rest, with its blanks and capitals,
  // comes from the typed line.
  option("prompt", "{k:11}#hhp>", "/prompt {k:11}#hhp> Ala Ma KOTA");
  EXPECT_EQ(G1.PRSTR, "{k:11}#hhp> Ala Ma KOTA");
  EXPECT_EQ(text.take(), "");

  // At most 70 characters after the first blank.
  const std::string long_text = std::string(65, 'a') + "bcdefghij";
  // The template is 75 characters long: the 65 a's and the first five letters after them make 70,
  // and "ghij" is cut off.
  option("prompt", long_text, "/prompt " + long_text);
  EXPECT_EQ(G1.PRSTR, std::string(65, 'a') + "bcdef");
}

// The template is kept in the game's own code page: Polish letters typed in
// UTF-8 count as one character each and come out whole in any page.
TEST_F(Settings, PromptWithPolishLettersTypedInUtf8) {
  G1.TRYB = 5;
  const std::string typed = "/prompt Życie: #hhp " + std::string(64, 'x');  // "Ż" is two bytes
  option("prompt", "Życie:", typed);
  // "Życie: #hhp " counts as 12, so 58 of the 64 x's fit into 70. Counted in UTF-8 bytes it would
  // be 13, and one x fewer would stay.
  EXPECT_EQ(G1.PRSTR, "Życie: #hhp "_w + std::string(58, 'x'));
  G1.PRSTR = "Życie: #hhp>"_w;
  option("prompt");
  // The stored template is one byte a letter and is turned into UTF-8 only when written, so the
  // expected text is a plain literal.
  EXPECT_EQ(text.take(), "Oto aktualny prompt: Życie: #hhp>\n");
}

TEST_F(Settings, ExperienceTable) {
  G1.LEVEL = 7;
  option("exp");
  auto out = lines_of(text.take());
  // One heading and 21 levels, from the current one to 20 above it: 7 to 27 here.
  ASSERT_EQ(out.size(), 22u);
  EXPECT_EQ(out[0], "A oto ile punktów doświadczenia potrzebujesz na kolejnych poziomach."_w);
  for (int i = 0; i <= 20; ++i) {
    LongInt L = 7 + i;
    // EXPDOLEV gives totals, so the price of one level is the difference from the level below.
    EXPECT_EQ(out[static_cast<std::size_t>(i) + 1],
              std::to_string(L) + ".  " + std::to_string(TARVIK::EXPDOLEV(L) - TARVIK::EXPDOLEV(L - 1)));
  }
  // 255 + 20 gives 275, so the level numbers in the table must be counted in something wider than
  // a byte, where 256 would turn into 0.
  G1.LEVEL = 255;  // the table goes past the highest level the record holds
  option("exp");
  out = lines_of(text.take());
  ASSERT_EQ(out.size(), 22u);
  EXPECT_EQ(out.back().substr(0, 5), "275. ");
}

// ---------------------------------------------------------------- hot keys

struct HotKeys : Settings {
  HotKeys() {
    // A key of 0 means that the skill has none. The first three names all begin with "miecz", so
    // which one is chosen depends on the order and on CZY.
    auto skill = [](int k, const std::string& name, bool known, char key = 0) {
      G1.UMI[k].NAZWA = name;
      G1.UMI[k].CZY = known;
      G1.UMI[k].KEY = key;
    };
    skill(1, "miecz dwuręczny"_w, false);  // not known: never given a key
    skill(2, "miecz"_w, true);
    skill(3, "miecz krótki"_w, true);
    skill(4, "łucznictwo"_w, true);
    skill(5, "topór"_w, true, 't');
  }
};

// Runs the hot-key option with the given words after the option word.
void hot_key(const std::vector<std::string>& words) {
  ROZKAZ = TSTRTAB{};
  ROZKAZ[1] = "przyporządkuj"_w;
  // The words go in from element 2 on: the key first, then the parts of the skill's name in 3 and
  // up.
  for (std::size_t i = 0; i < words.size(); ++i) ROZKAZ[static_cast<int>(i) + 2] = words[i];
  MAIN::settings_options("/przyporządkuj");
}

TEST_F(HotKeys, AssignsTheFirstKnownMatchingSkill) {
  // Skill 1 also begins with "miecz" and comes first, but is passed over because it is not known.
  // The search ends at skill 2, so skill 3 stays without a key.
  hot_key({"f", "miecz"});
  EXPECT_EQ(text.take(), "Teraz pod klawiszem f jest użycie umiejętności miecz\n"_w);
  EXPECT_EQ(G1.UMI[1].KEY, 0);  // not known
  EXPECT_EQ(G1.UMI[2].KEY, 'f');
  EXPECT_EQ(G1.UMI[3].KEY, 0);
  // The name may be split over several elements: "miecz" and "kr" are joined with a blank and fit
  // only skill 3.
  hot_key({"g", "miecz", "kr"});
  EXPECT_EQ(text.take(), "Teraz pod klawiszem g jest użycie umiejętności miecz krótki\n"_w);
  EXPECT_EQ(G1.UMI[3].KEY, 'g');
  EXPECT_EQ(G1.UMI[2].KEY, 'f');
}

TEST_F(HotKeys, NamesMatchByPrefixWithoutDiacritics) {
  hot_key({"F", "miecz"});  // the key keeps its case
  EXPECT_EQ(G1.UMI[2].KEY, 'F');
  EXPECT_EQ(G1.UMI[3].KEY, 0);
  text.take();
  // Plain "l" matches "ł", so the name can be typed without Polish letters.
  hot_key({"l", "lucz"});
  EXPECT_EQ(G1.UMI[4].KEY, 'l');
  text.take();
  // In UTF-8 "ł" takes two bytes, so the typed word has to be brought into the game's page before
  // it is compared. The new key replaces the old one.
  G1.TRYB = 5;  // typed in UTF-8
  hot_key({"k", "łuc"});
  EXPECT_EQ(G1.UMI[4].KEY, 'k');
  EXPECT_EQ(text.take(), "Teraz pod klawiszem k jest użycie umiejętności łucznictwo\n");
  hot_key({"x", "top", "x"});  // words 3 to 5 joined: "top x" begins no name
  EXPECT_EQ(G1.UMI[5].KEY, 't');
  EXPECT_EQ(text.take(), "");
}

TEST_F(HotKeys, TildeClearsEveryMatchingKey) {
  G1.UMI[1].KEY = 'a';
  G1.UMI[2].KEY = 'b';
  G1.UMI[3].KEY = 'c';
  G1.UMI[4].KEY = 'd';
  // Assigning stops at the first match, clearing does not: both known swords lose their keys. It
  // writes nothing, and the skill that is not known keeps its key.
  hot_key({"~", "miecz"});
  EXPECT_EQ(text.take(), "");
  EXPECT_EQ(G1.UMI[1].KEY, 'a');  // not known
  EXPECT_EQ(G1.UMI[2].KEY, 0);
  EXPECT_EQ(G1.UMI[3].KEY, 0);
  EXPECT_EQ(G1.UMI[4].KEY, 'd');
}

TEST_F(HotKeys, Refusals) {
  // The length of the key word is checked before any skill is looked for, so this message comes
  // once.
  hot_key({"ff", "miecz"});
  EXPECT_EQ(text.take(), "Nieprawidłowy ciąg znaków - powinien być jeden.\n"_w);
  // A refused character does not end the search: two known skills begin with "miecz", which gives
  // two messages.
  hot_key({"\x7f", "miecz"});  // each matching skill says so
  EXPECT_EQ(text.take(), "Litera nie jest właściwa.\nLitera nie jest właściwa.\n"_w);
  // Through _w the letter is a single byte, so it passes the length check and is refused only as a
  // key.
  hot_key({"ó"_w, "top"});
  EXPECT_EQ(text.take(), "Litera nie jest właściwa.\n"_w);
  hot_key({"f", "sztylet"});  // no such skill: nothing
  EXPECT_EQ(text.take(), "");
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(G1.UMI[k].KEY, 0) << k;
  EXPECT_EQ(G1.UMI[5].KEY, 't');
}

TEST_F(HotKeys, ListsTheKnownSkillsWithKeys) {
  G1.UMI[1].KEY = 'q';  // not known: not listed
  G1.UMI[2].KEY = ' ';  // a blank is no key
  G1.UMI[3].KEY = 'k';
  hot_key({});
  // The list writes each name with a capital first letter, though it is stored in lower case.
  EXPECT_EQ(text.take(), "Miecz krótki  k\nTopór  t\n"_w);
  testsupport::TextState ansi(true);
  // All three fields are set again because creating the second transcript starts from an empty
  // skill list; that is also why "Topór" is missing from the expected text.
  G1.UMI[3].NAZWA = "miecz";
  G1.UMI[3].CZY = true;
  G1.UMI[3].KEY = 'k';
  hot_key({});
  EXPECT_EQ(ansi.take(), "\x1b[0;37;40mMiecz\x1b[0;91;40m  k\r\n");
  TARVIK::PISZ("x");  // colour 7 again after the list
  EXPECT_EQ(ansi.take(), "\x1b[0;37;40mx");
}

// ---------------------------------------------------------------- settings screen

TEST_F(Settings, SettingsScreen) {
  G1.CWALKI = 80;
  G1.CMOWY = 25;
  G1.TRYB = 2;
  G1.PRSTR = "{k:11}<#hhp>";
  BOOLE[37] = 1;
  BOOLE[23] = 1;
  // Flag 30 switches colours off, so the screen shows "off" for it while the other raised flags
  // show "on".
  BOOLE[30] = 1;
  BOOLE[47] = 1;
  MOBS::TRYB = 2;
  MAIN::settings_screen();
  const std::string on = "włączone."_w, off = "wyłączone."_w;
  // The window row is built by hand because its number starts in column 60, one before the other
  // states: 27 characters of label and 32 blanks make 59.
  EXPECT_EQ(text.take(),
            "# Interfejs:\n" + setting("Interwał w tekstach specjalnych [ms] "_w, "25") +
                setting("Ustawiona strona kodowa to ", "win1250.") +
                setting("Tryb DirectVideo: ", "włączony."_w) + "Tryb okna (ilość wierszy): "_w +
                std::string(32, ' ') + "43\n" +
                setting("Pojedyncze występowanie komend w historii: "_w, off) + "# Opis świata:\n"_w +
                setting("Automatyczne branie przedmiotów z pokonanego przeciwnika: "_w, on) +
                setting("Kolorowanie tekstu: ", off) +
                setting("Grupowanie przedmiotów w ekwipunku: "_w, off) +
                setting("Wyróżnienie wyjść pobocznych: "_w, off) +
                setting("Plumknięcie co linjkę tekstu specjalnego: "_w, off) + "# Walka:\n" +
                setting("Interwał w rundach walki [ms] "_w, "80") +
                setting("Czekanie na klawisz co linijkę tekstu specjalnego: "_w, off) +
                setting("Wyświetlanie ciosów chybiających:  "_w, on) +
                setting("Ciosy pomiędzy przeciwnikami a sojusznikami: "_w, off) +
                "# Składnia prompta:\n"_w + "{k:11}<#hhp>\n");  // the transcript drops trailing blanks
}

TEST_F(Settings, SettingsScreenWindowRows) {
  struct Case {
    Byte mode;
    std::string rows;
  } cases[] = {{1, "25"}, {2, "43"}, {0, ""}, {3, ""}};
  // Modes 0 and 3 have no row count, and the row then ends after its label.
  for (const Case& c : cases) {
    MOBS::TRYB = c.mode;
    MAIN::settings_screen();
    auto out = lines_of(text.take());
    ASSERT_GE(out.size(), 6u);
    std::string row = "Tryb okna (ilość wierszy):"_w;  // the transcript drops trailing blanks
    // Without its trailing blank the label has 26 characters, so 33 blanks bring the number to
    // column 60.
    if (!c.rows.empty()) row += std::string(59 - row.size(), ' ') + c.rows;
    EXPECT_EQ(out[4], row) << int(c.mode);
    // The next setting starts a row of its own whatever the mode.
    EXPECT_EQ(out[5].substr(0, 10), "Pojedyncze");
  }
}

// ---------------------------------------------------------------- through the interpreter

struct SettingsCommands : Settings {
  SettingsCommands() {
    // The interpreter looks abbreviations up in these lists. "kolor" stands before "kolorek", so
    // "/kol", which fits both, means the colour option.
    dir.write_btf("dat/tn.dat", {"rozkazy:", "north", "south", "rozkazy::", "konfig:", "kolor",
                                 "kolorek", "wczas", "prompt", "przyporządkuj"_w, "exp",
                                 "wyjścia"_w, "konfig::"});
    // History and aliases are global; an alias left from elsewhere could change what a typed line
    // means.
    ROZKHIST = TROZKHIST{};
    ALIAS = TALIASY{};
    LOKQ = false;
    BOOLE[FLAG::DALEJ] = 1;
  }
  void run(const std::string& line) { MAIN::CHECKS(line); }
};

TEST_F(SettingsCommands, OptionsByAbbreviation) {
  run("/kol");
  EXPECT_EQ(BOOLE[30], 1);
  EXPECT_FALSE(CJ);  // the end step moves no time
  text.take();
  run("/wy");
  EXPECT_EQ(BOOLE[34], 1);
  text.take();
  run("/wcz 75");
  EXPECT_EQ(G1.CWALKI, 75);
  EXPECT_EQ(text.take(), setting("Interwał w rundach walki [ms] "_w, "75"));
  run("/ko");  // a beginning of "/konfiguracja": the settings screen
  EXPECT_EQ(lines_of(text.take()).front(), "# Interfejs:");
  // "/ko" also begins "/kolor"; the flag still at 1 shows that the colour option did not run.
  EXPECT_EQ(BOOLE[30], 1);
}

TEST_F(SettingsCommands, PromptKeepsTheTypedCase) {
  // Commands are found whatever the case, but the template must reach the option as it was typed,
  // here with "#HHP".
  run("/prompt   {k:11}#HHP>  Ala");
  EXPECT_EQ(G1.PRSTR, "{k:11}#HHP> Ala");  // blanks collapsed by the interpreter
  run("/pro");
  EXPECT_EQ(text.take(), "Oto aktualny prompt: {k:11}#HHP> Ala\n");
}

TEST_F(SettingsCommands, HotKeyWithTheTypedCase) {
  G1.UMI[7].NAZWA = "łucznictwo"_w;
  G1.UMI[7].CZY = true;
  // The capital "L" must survive the way through the interpreter, since "L" and "l" are different
  // keys.
  run("/prz L lucz");
  EXPECT_EQ(G1.UMI[7].KEY, 'L');
  EXPECT_EQ(text.take(), "Teraz pod klawiszem L jest użycie umiejętności łucznictwo\n"_w);
}

// ---------------------------------------------------------------- music list

TEST_F(Settings, MusicListMissing) {
  // A code other than 0 is put in first, so that the check below shows the reset and not just an
  // untouched variable.
  MURGINIT::SYSTEM_OS = 3;
  MURGINIT::MUSIC_INIT();
  EXPECT_EQ(BOOLE[42], 0);
  EXPECT_EQ(MURGINIT::SYSTEM_OS, 0);
  // The flag is raised by hand so that MUSIC_PLAY does not stop at the switched-off music but goes
  // on to the list that is not there.
  BOOLE[42] = 1;
  MURGINIT::MUSIC_PLAY("[walka]");
  EXPECT_EQ(MURGINIT::MUSIC_TRACK, "");
  EXPECT_EQ(text.take(), "");
}

TEST_F(Settings, MusicListIsReadAndTracksDrawn) {
  // A section is a header in brackets, then the number of tracks, then one track a line. "[pusty]"
  // lacks even the number, and "[za_duzo]" claims five tracks but has one.
  dir.write("txt/muzyka.txt",
            "[winamp]\r\nc:\\player\\play.exe\r\n[os]\r\nxp\r\n"
            "[walka]\r\n3\r\nbitwa1.mp3\r\nbitwa2.mp3\r\nbitwa3.mp3\r\n"
            "[credits]\r\n0\r\n"
            "[las.are]\r\n1\r\nlas.mp3\r\n"
            "[pusty]\r\n"
            "[za_duzo]\r\n5\r\nraz.mp3\r\n");
  MURGINIT::MUSIC_PLAY("[walka]");  // music still off
  EXPECT_EQ(MURGINIT::MUSIC_TRACK, "");
  MURGINIT::MUSIC_INIT();
  EXPECT_EQ(text.take(), "Inicjalizacja muzyki.\n");
  EXPECT_EQ(BOOLE[42], 1);
  // The lines end in \r\n, and neither the path nor the system name may keep the \r.
  EXPECT_EQ(MURGINIT::WINAMP, "c:\\player\\play.exe");
  EXPECT_EQ(MURGINIT::SYSTEM_OS, 2);

  // The track is drawn at random, so the test repeats the draw and asks only that each result
  // belongs to the section.
  for (int i = 0; i < 10; ++i) {
    MURGINIT::MUSIC_PLAY("[walka]");
    const std::string& t = MURGINIT::MUSIC_TRACK;
    EXPECT_TRUE(t == "bitwa1.mp3" || t == "bitwa2.mp3" || t == "bitwa3.mp3") << t;
  }
  MURGINIT::MUSIC_PLAY("[las.are]");
  EXPECT_EQ(MURGINIT::MUSIC_TRACK, "las.mp3");
  // No section of that name, or a section without tracks: nothing is drawn,
  // in particular not the header of the section that follows.
  for (const char* s : {"[credits]", "[pusty]", "las.are", "[nie ma]"}) {
    // On the first pass the track still holds "las.mp3" from above, so the empty result shows that
    // a failed lookup clears it. Without its brackets "las.are" is no section name.
    MURGINIT::MUSIC_PLAY(s);
    EXPECT_EQ(MURGINIT::MUSIC_TRACK, "") << s;
  }
  for (int i = 0; i < 10; ++i) {  // more tracks claimed than the file holds
    MURGINIT::MUSIC_PLAY("[za_duzo]");
    const std::string& t = MURGINIT::MUSIC_TRACK;
    // A draw beyond the one line that exists must give an empty track, never an error or something
    // else from the file.
    EXPECT_TRUE(t == "" || t == "raz.mp3") << t;
  }
  EXPECT_EQ(text.take(), "");
}

TEST_F(Settings, MusicListSystems) {
  struct Case {
    // The four known names have codes 1 to 4, and any other, such as "linux", gives 0. The list is
    // written anew and read again for each row, this time with plain \n line ends.
    std::string os;
    Byte code;
  } cases[] = {{"w98", 1}, {"xp", 2}, {"w2k", 3}, {"test", 4}, {"linux", 0}};
  for (const Case& c : cases) {
    dir.write("txt/muzyka.txt", "[os]\n" + c.os + "\n");
    MURGINIT::MUSIC_INIT();
    EXPECT_EQ(MURGINIT::SYSTEM_OS, c.code) << c.os;
  }
  dir.write("txt/muzyka.txt", "[os]");  // the name line missing at the end
  MURGINIT::MUSIC_INIT();
  EXPECT_EQ(MURGINIT::SYSTEM_OS, 0);
  // The music counts as switched on even with a list that has no tracks and no player path.
  EXPECT_EQ(BOOLE[42], 1);
}

}  // namespace
