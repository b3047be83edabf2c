#include <gtest/gtest.h>

#include <string>

#include "codec/cp1250.h"
#include "platform/clock.h"
#include "platform/keys.h"
#include "platform/process.h"
#include "platform/terminal.h"
#include "state/flags.h"
#include "state/modes.h"
#include "state/player.h"
#include "support/text_state.h"
#include "text/screen.h"
#include "text/writers.h"

namespace {

using testsupport::TextState;
using namespace TARVIK;

std::string rep(const std::string& s, int n) {
  std::string r;
  for (int i = 0; i < n; ++i) r += s;
  return r;
}

std::string A(int n) { return std::string(static_cast<std::size_t>(n), 'a'); }

TEST(TextWriters, ColourMarkup) {
  TextState state(true);
  PISZLN2("{k:14}Ala{k:7} ma kota");
  EXPECT_EQ(state.take(), "\x1b[0;93;40mAla\x1b[0;37;40m ma kota\r\n");
  BOOLE[FLAG::BEZKOLOROW] = 1;  // colours off: all of it in colour 7
  PISZLN2("{k:14}Ala{k:7} ma kota");
  EXPECT_EQ(state.take(), "\x1b[0;37;40mAla ma kota\r\n");
}

// Only the low four bits of a colour number reach the terminal; a number
// that is no number gives colour 0, and so does a marker without "}".
TEST(TextWriters, MarkupColourNumbers) {
  TextState state(true);
  PISZ2("{k:25}a{k:270}b{k:-1}c{k:abc}d{k:5e");
  EXPECT_EQ(state.take(), "\x1b[0;94;40ma\x1b[0;93;40mb\x1b[0;97;40mc\x1b[0;30;40md5e");
  PISZ2("{k:12}{k:3}x{k:}y");
  EXPECT_EQ(state.take(), "\x1b[0;36;40mx\x1b[0;30;40my");
}

TEST(TextWriters, ColourShorthands) {
  TextState state(true);
  struct Case {
    void (*set)();
    const char* sgr;
  } cases[] = {
      {KAVPN2::WSP, "97"}, {KAVPN2::NORM, "37"}, {KAVPN2::WARN, "31"},
      {KAVPN2::MOBKOL, "91"}, {KAVPN2::TYT, "92"}, {KAVPN2::WYJ, "95"},
  };
  for (const Case& c : cases) {
    BOOLE[FLAG::BEZKOLOROW] = 1;  // the shorthands ignore the colour option
    platform::term::set_color(0);
    screen::write_bytes("-");
    c.set();
    screen::write_bytes("x");
    EXPECT_EQ(state.take(), std::string("\x1b[0;30;40m-\x1b[0;") + c.sgr + ";40mx");
  }
  EXPECT_EQ(KOLOR(4), "");
  EXPECT_EQ(platform::term::color(), 4);
}

// 85 visible characters: the colour writer splits after the last blank at
// visible column 79 or less, the plain line writer after the last blank at
// byte position 80 or less; either splits once. A piece of 80 characters
// fills its row, so the line end after it leaves an empty row.
TEST(TextWriters, WrapPoints) {
  TextState state;
  const std::string line = A(70) + " bbbbbbbb ccccc";  // blanks at positions 71 and 80
  PISZLN2(line);
  EXPECT_EQ(state.take(), A(70) + "\nbbbbbbbb ccccc\n");
  PISZLN(line);
  EXPECT_EQ(state.take(), A(70) + " bbbbbbbb\n\nccccc\n");

  // Exactly 80: the colour writer wraps, the plain one does not.
  const std::string eighty = std::string(75, 'a') + " bbbb";
  PISZLN2(eighty);
  EXPECT_EQ(state.take(), std::string(75, 'a') + "\nbbbb\n");
  PISZLN(eighty);
  EXPECT_EQ(state.take(), eighty + "\n\n");
  std::string seventynine = eighty.substr(1);
  PISZLN2(seventynine);
  PISZLN(seventynine);
  EXPECT_EQ(state.take(), seventynine + "\n" + seventynine + "\n");

  // No blank to split at: the line goes out whole (the terminal breaks the row).
  PISZLN(A(85));
  PISZLN2(A(85));
  EXPECT_EQ(state.take(), A(80) + "\naaaaa\n" + A(80) + "\naaaaa\n");
}

// The rest after the split is never wrapped again, however long: the
// terminal breaks it at column 80, in the middle of a word.
TEST(TextWriters, LongRestIsPrintedWhole) {
  TextState state;
  const std::string rest1 = "c" + rep(" bbbb", 20);  // a writer's wrap would split after column 77
  PISZLN(A(78) + " " + rest1);
  EXPECT_EQ(state.take(), A(78) + "\n" + rest1.substr(0, 80) + "\n" + rest1.substr(80) + "\n");
  const std::string rest2 = "ccc" + rep(" bbbb", 20);  // ... after column 79
  PISZLN2(A(75) + " " + rest2);
  EXPECT_EQ(state.take(), A(75) + "\n" + rest2.substr(0, 80) + "\n" + rest2.substr(80) + "\n");
}

TEST(TextWriters, MarkupAndUtf8LeadBytesDoNotMoveTheWrapPoint) {
  TextState state;
  PISZLN2("{k:2}" + A(70) + "{k:3}{k:4} bbbbbbbb {k:15}ccccc");
  EXPECT_EQ(state.take(), A(70) + "\nbbbbbbbb ccccc\n");

  G1.TRYB = 5;
  const std::string& a70 = rep("ą"_w, 70);
  PISZLN2(a70 + " bbbbbbbb ccccc");
  EXPECT_EQ(state.take(), rep("ą", 70) + "\nbbbbbbbb ccccc\n");
  PISZLN2("{k:14}" + rep("ż"_w, 75) + " {k:7}bbbb");
  EXPECT_EQ(state.take(), rep("ż", 75) + "\nbbbb\n");
  // The plain writer counts the text as passed; in UTF-8 output bytes C3..C5
  // take no column there.
  const std::string utf8_text = std::string(74, 'x') + " y" + rep("\xC4\x85", 3);  // 82 bytes, 79 columns
  PISZLN(utf8_text);
  EXPECT_EQ(state.take(), utf8_text + "\n");
  G1.TRYB = 2;
  PISZLN(utf8_text);
  EXPECT_EQ(state.take(), std::string(74, 'x') + "\ny" + rep("\xC4\x85", 3) + "\n");
}

// The plain writer counts gender tokens with all their characters; the
// colour writer counts what is printed.
TEST(TextWriters, GenderTokensInTheCount) {
  TextState state;
  PISZLN(A(70) + "{gkp} bbbbbb");  // 82 as passed, 78 printed
  EXPECT_EQ(state.take(), A(70) + "y\nbbbbbb\n");
  PISZLN2(A(70) + "&4&4&4 bbbbb");  // 82 as passed, 79 printed
  EXPECT_EQ(state.take(), A(70) + "yyy bbbbb\n");
}

TEST(TextWriters, GenderTokensAndCodePages) {
  TextState state;
  G1.PLEC = 2;
  G1.TRYB = 3;
  PISZLN("Zrobił{gkc:1os} to."_w);
  PISZ("Poszedł{gkc:2os}? "_w);
  PISZLN2("{k:4}Jesteś zmęczon&4."_w);
  G1.TRYB = 5;
  PISZLN2("Poszedł{gkc:2os}? Był{gkp02} głodn{gkp}."_w);
  G1.PLEC = 1;
  PISZLN("Zrobił{gkc:1os} to, poszedł{gkc:2os}."_w);
  EXPECT_EQ(state.take(),
            "Zrobilam to.\nPoszlas? Jestes zmeczona.\nPoszłaś? Była głodna.\nZrobiłem to, poszedłeś.\n");
}

// A line of Polish letters grows in UTF-8 past 255 bytes: nothing is cut.
TEST(TextWriters, LongUtf8LineKeepsItsEnd) {
  TextState state;
  G1.TRYB = 5;
  const std::string& word = "żółw "_w;
  PISZ(rep("ą"_w, 200));
  platform::term::newline();
  EXPECT_EQ(state.take(), rep("ą", 80) + "\n" + rep("ą", 80) + "\n" + rep("ą", 40) + "\n");
  PISZLN2(rep(word, 40));  // 200 characters, 320 bytes
  std::string row = "żółw ";
  auto trimmed = [](std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
  };
  EXPECT_EQ(state.take(), trimmed(rep(row, 15)) + "\n" + trimmed(rep(row, 16)) + "\n" + trimmed(rep(row, 9)) + "\n");
  screen::writeln(rep(word, 20) + "KONIEC");
  std::string out = state.take();
  EXPECT_EQ(out.substr(out.size() - 7), "KONIEC\n");
}

TEST(TextWriters, OutputSwitchOff) {
  TextState state(true);
  BOOLE[FLAG::TEKST] = 0;
  PISZ("a");
  PISZLN("b");
  PISZ2("{k:12}c");
  PISZLN2("{k:10}" + A(70) + " " + A(20));  // not even the wrap ends a line
  KAVPN2::MOWA("d.");
  EXPECT_EQ(platform::term::wherex(), 1);
  EXPECT_EQ(platform::term::wherey(), 1);
  BOOLE[FLAG::TEKST] = 1;
  PISZ("x");  // the colour writer still changed the colour
  // MOWA set colour 15 last; the markup of PISZLN2 had set 10 before it.
  EXPECT_EQ(state.take(), "\x1b[0;97;40mx");
  BOOLE[FLAG::TEKST] = 0;
  PISZLN2("{k:10}z");
  BOOLE[FLAG::TEKST] = 1;
  PISZ("x");
  EXPECT_EQ(state.take(), "\x1b[0;92;40mx");
  // The colour option acts even when nothing is written.
  BOOLE[FLAG::TEKST] = 0;
  platform::term::set_color(12);
  BOOLE[FLAG::BEZKOLOROW] = 1;
  PISZ("y");
  EXPECT_EQ(platform::term::color(), 7);
  EXPECT_EQ(state.take(), "");
}

TEST(TextWriters, SilentReloadSilencesThePlainWritersOnly) {
  TextState state;
  LOKRELOADING = true;
  PISZ("a");
  PISZLN("b");
  PISZLN(A(70) + " " + A(20));
  PISZ2("c");
  PISZLN2("d");
  EXPECT_EQ(state.take(), "cd\n");
}

TEST(TextWriters, KeyWaitOnlyInAFightWithTheOption) {
  TextState state;
  platform::keys::script("123");
  BOOLE[FLAG::KLAWISZ] = 1;
  PISZLN("no fight");
  PISZLN2("no fight");
  BOOLE[FLAG::KLAWISZ] = 0;
  BOOLE[FLAG::WALKA] = 1;
  PISZLN("no option");
  BOOLE[FLAG::KLAWISZ] = 1;
  PISZLN("x");  // takes 1
  PISZLN("");   // an empty line never waits
  PISZLN2("");
  PISZ("no line");
  PISZLN2("{k:3}y");  // takes 2
  EXPECT_EQ(platform::keys::readkey(), '3');
  EXPECT_THROW(PISZLN("z"), platform::Quit);  // the end of input ends the game cleanly
  EXPECT_EQ(state.take(), "no fight\nno fight\nno option\nx\n\n\nno liney\nz\n");
}

// After a wrap the key wait follows the rest, the piece written last.
TEST(TextWriters, KeyWaitAfterTheRest) {
  TextState state;
  platform::keys::script(std::string("\0H", 2) + "k");  // an extended key is one key press
  BOOLE[FLAG::KLAWISZ] = 1;
  BOOLE[FLAG::WALKA] = 1;
  PISZLN(A(70) + " " + A(20));
  EXPECT_EQ(platform::keys::readkey(), 'k');
}

TEST(TextWriters, NarrationTypesOutTheLine) {
  TextState state;
  platform::clock::set_virtual(true);
  G1.PLEC = 2;
  G1.TRYB = 3;
  G1.CMOWY = 10;
  std::uint64_t t0 = platform::clock::monotonic_ms();
  KAVPN2::MOWA("Był{odm.01} tu."_w);
  EXPECT_EQ(state.take(), "Byla tu.\n");
  // 10 ms after each of the 8 characters, 4 times as much again after the full stop.
  EXPECT_EQ(platform::clock::monotonic_ms() - t0, 8u * 10 + 10 * 4);
  G1.PLEC = 1;
  t0 = platform::clock::monotonic_ms();
  KAVPN2::MOWA("Był{odm.01} tu. Tak."_w);
  EXPECT_EQ(state.take(), "Byl tu. Tak.\n");
  EXPECT_EQ(platform::clock::monotonic_ms() - t0, 12u * 10 + 2 * 10 * 4);

  // Markup is printed as it stands; the name goes in for the first token only.
  G1.IMIE = "Ala";
  KAVPN2::MOWA("{g.imie} i {g.imie} {k:4}");
  EXPECT_EQ(state.take(), "Ala i {g.imie} {k:4}\n");
  // An empty line writes nothing and ends no line.
  KAVPN2::MOWA("");
  EXPECT_EQ(state.take(), "");
  // Without narration delays: no waits, no highlight colour.
  MOWA_ENABLED = false;
  t0 = platform::clock::monotonic_ms();
  KAVPN2::MOWA("abc.");
  EXPECT_EQ(platform::clock::monotonic_ms(), t0);
  EXPECT_EQ(state.take(), "abc.\n");
}

TEST(TextWriters, NarrationColourAndCodePage) {
  TextState state(true);
  platform::clock::set_virtual(true);
  G1.TRYB = 5;
  G1.PLEC = 2;
  KAVPN2::MOWA("Pom{odm.20}."_w);
  EXPECT_EQ(state.take(), "\x1b[0;97;40mPomogła.\r\n");
  MOWA_ENABLED = false;
  KAVPN2::MOWA("a");
  EXPECT_EQ(state.take(), "\x1b[0;37;40ma\r\n");
}

// The pause is a 16-bit sum: it wraps, it never overflows.
TEST(TextWriters, NarrationPauseWrapsAt16Bits) {
  TextState state;
  platform::clock::set_virtual(true);
  struct Case {
    Word cmowy, kropka;
    std::uint64_t pause;
  } cases[] = {
      {20000, 4, (20000u + 80000u) % 65536u},
      {65535, 65535, 0},  // 65535 + 65535 * 65535 = 65535 * 65536
      {0, 4, 0},
  };
  for (const Case& c : cases) {
    G1.CMOWY = c.cmowy;
    KROPKA = c.kropka;
    std::uint64_t t0 = platform::clock::monotonic_ms();
    KAVPN2::MOWA(".");
    EXPECT_EQ(platform::clock::monotonic_ms() - t0, c.pause) << c.cmowy << " " << c.kropka;
  }
}

TEST(TextWriters, NarrationPlaceholders) {
  TextState state;
  G1.IMIE = "Ola";
  struct Case {
    Byte plec;
    std::string in, out;
  } cases[] = {
      {1, "{g.imie} i {g.imie}", "Ola i {g.imie}"},
      {1, "{g.rasa.m}!", "Ola!"},
      {1, "Był{odm.01} tu."_w, "Był tu."_w},
      {2, "Był{odm.01} tu."_w, "Była tu."_w},
      {1, "Pom{odm.20}."_w, "Pomógł."_w},
      {2, "Pom{odm.20}."_w, "Pomogła."_w},
      {2, "x{odm.77}y", "xy"},
      {2, "Był{odm.01} i był{odm.01}"_w, "Była i był{odm.01}"_w},  // one per call
      {2, "{odm.0", ""},
      {2, "bez", "bez"},
  };
  for (const Case& c : cases) {
    G1.PLEC = c.plec;
    std::string s = c.in;
    REPLACE_SPECIALS(s);
    EXPECT_EQ(s, c.out) << c.in;
  }
}

TEST(TextWriters, StockMessages) {
  TextState state;
  G1.TRYB = 3;
  NIEMASZOBJ();
  NIELEZYOBJ();
  KAVPN2::SET_TEXT_TRYB(2);
  EXPECT_EQ(state.take(),
            "Nie masz takiego przedmiotu.\nNie ma tu takiego przedmiotu.\n"
            "Tryby niedostepne (opcja /bezokien aktywna\n");
}

// A line a routine prints while another is half written (a skill roll in the
// middle of a creature's blow) waits for that line's end; at the start of a
// row it is printed at once.
TEST(TextWriters, ALineFromTheMiddleOfAnotherWaitsForItsEnd) {
  TextState state;
  PISZ("Dzika ");
  writers::line_when_free("{k:3}Jesteś coraz lepszy!{k:7}"_w);
  PISZ("uderzenie tnie ");
  PISZLN("Ciebie!");
  EXPECT_EQ(state.take(), "Dzika uderzenie tnie Ciebie!\nJesteś coraz lepszy!\n"_w);
  writers::line_when_free("Teraz."_w);
  PISZLN("Potem.");
  EXPECT_EQ(state.take(), "Teraz.\nPotem.\n");
  // Two of them keep their order; a colour line ends the row as well.
  PISZ("Ork ");
  writers::line_when_free("Pierwsza.");
  writers::line_when_free("Druga.");
  PISZLN2("{k:12}pada.");
  EXPECT_EQ(state.take(), "Ork pada.\nPierwsza.\nDruga.\n");
}

// A piece no other text continues (the snore): what is said meanwhile starts a
// row of its own, and a piece that ends its row leaves no empty row behind.
TEST(TextWriters, AFragmentIsNotContinuedByOtherText) {
  TextState state;
  writers::fragment("Z");
  writers::fragment("z");
  PISZLN("Ktoś cię budzi."_w);
  EXPECT_EQ(state.take(), "Zz\nKtoś cię budzi.\n"_w);
  writers::fragment("Z");
  writers::fragment(".", true);
  PISZLN("Budzisz się."_w);
  EXPECT_EQ(state.take(), "Z.\nBudzisz się.\n"_w);
  writers::fragment("Z");
  writers::line_when_free("Lepiej.");
  KAVPN2::MOWA("Ha.");
  EXPECT_EQ(state.take(), "Z\nLepiej.\nHa.\n");
  // Text silenced adds nothing, nor does a colour change alone.
  writers::fragment("Z");
  PISZ2("{k:7}");
  BOOLE[FLAG::TEKST] = 0;
  PISZLN("cicho");
  BOOLE[FLAG::TEKST] = 1;
  writers::fragment("z");
  PISZLN(".");
  EXPECT_EQ(state.take(), "Zz\n.\n");
}

}  // namespace
