#include "text/writers.h"

#include <vector>

#include "codec/cp1250.h"
#include "platform/clock.h"
#include "platform/keys.h"
#include "platform/terminal.h"
#include "state/flags.h"
#include "state/modes.h"
#include "state/player.h"
#include "state/reset.h"
#include "text/codepage.h"
#include "text/grammar.h"
#include "text/screen.h"
#include "text/strings.h"

namespace {

bool output_on() { return BOOLE[FLAG::TEKST] != 0; }

std::vector<std::string> held;  // lines waiting for the row being written to end
bool fragment_open = false;     // the row holds a piece no other text continues

bool at_row_start() { return platform::term::wherex() <= 1; }

void flush_held() {
  if (held.empty() || !at_row_start()) return;
  std::vector<std::string> lines;
  lines.swap(held);
  const int colour = platform::term::color();
  for (const std::string& l : lines) TARVIK::PISZLN2(l);
  platform::term::set_color(colour);
}

// Before text is written: an open fragment is ended first, and lines held
// for a free row go out once the row is free.
void before_text() {
  if (fragment_open) {
    fragment_open = false;
    if (!at_row_start()) platform::term::newline();
  }
  flush_held();
}

void end_line() {
  platform::term::newline();
  fragment_open = false;
  flush_held();
}

void key_per_line(const std::string& piece) {
  if (BOOLE[FLAG::KLAWISZ] && BOOLE[FLAG::WALKA] && !piece.empty()) platform::keys::discard_key();
}

std::string inflect_and_convert(std::string s) {
  GRAMATYK::ODMIEN(s, G1);
  return COMMON::KONWERT_OUT(s, G1.TRYB);
}

// The markup loop over one piece of converted text.
void markup(std::string piece) {
  const bool plain = BOOLE[FLAG::BEZKOLOROW] != 0;
  while (!piece.empty()) {
    if (plain) platform::term::set_color(7);
    std::size_t at = piece.find("{k:");
    if (at == std::string::npos) {
      if (output_on()) TARVIK::WRITE1BY1(piece);
      return;
    }
    if (output_on() && at > 0) TARVIK::WRITE1BY1(piece.substr(0, at));
    piece.erase(0, at + 3);
    std::size_t close = piece.find('}');
    if (close == std::string::npos) {
      // An unclosed tag loses only its "{k:", and the next pass writes the rest as text: "a{k:12"
      // gives "a", then "12".
      if (!plain) platform::term::set_color(0);
      continue;
    }
    LongInt n = COMMON::LICZB(piece.substr(0, close));
    // Only the low byte is used, so 268 sets colour 12. The colour changes even while output is
    // off.
    if (!plain) platform::term::set_color(static_cast<int>(n & 0xFF));
    piece.erase(0, close + 1);
  }
}

}  // namespace

namespace TARVIK {

void WRITE1BY1(const std::string& s) { screen::write_bytes(s); }

void PISZ(const std::string& s) {
  if (BOOLE[FLAG::BEZKOLOROW]) platform::term::set_color(7);
  if (LOKRELOADING || !output_on()) return;
  const std::string out = inflect_and_convert(s);
  if (!out.empty()) before_text();
  screen::write_bytes(out);
}

void PISZLN(const std::string& text) {
  std::string s = text;
  // Counted as passed: gender tokens count with all their characters; in
  // UTF-8 output the lead bytes of Polish letters take no column. A line of
  // exactly 80 is not wrapped; a longer one is split once after the last
  // blank at byte position 80 or before, and a line with no blank there is
  // not split.
  std::size_t count = 0;
  for (char ch : s) {
    Byte c = static_cast<Byte>(ch);
    if (G1.TRYB == 5 && (c == 195 || c == 196 || c == 197)) continue;
    ++count;
  }
  if (count > 80) {
    std::size_t blank = s.rfind(' ', 79);
    if (blank != std::string::npos) {
      PISZ(s.substr(0, blank + 1));
      if (!LOKRELOADING && output_on()) platform::term::newline();
      s.erase(0, blank + 1);
    }
  }
  PISZ(s);
  if (!LOKRELOADING && output_on()) end_line();
  key_per_line(s);
}

void PISZ2(const std::string& text) {
  std::string s = inflect_and_convert(text);
  // Visible characters: markup from "{" through "}" does not count, nor the
  // lead bytes of UTF-8 letters.
  std::size_t visible = 0, split = std::string::npos;
  bool in_markup = false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    Byte c = static_cast<Byte>(s[i]);
    if (in_markup) {
      if (c == '}') in_markup = false;
      continue;
    }
    if (c == '{') {
      in_markup = true;
      continue;
    }
    if (c == 195 || c == 196 || c == 197) continue;
    ++visible;
    if (c == ' ' && visible <= 79) split = i;
  }
  if (visible > 0 && output_on()) before_text();
  std::string rest;
  bool wrapped = false;
  if (visible >= 80 && split != std::string::npos) {
    rest = s.substr(split + 1);
    s.erase(split + 1);
    wrapped = true;
  }
  markup(s);
  if (wrapped) {
    if (output_on()) platform::term::newline();
    markup(rest);
  }
}

void PISZLN2(const std::string& s) {
  PISZ2(s);
  if (output_on()) end_line();
  // Tests the text with its markup, so a string holding nothing but a colour tag still counts as
  // non-empty.
  key_per_line(s);
}

// Each token is replaced at its first occurrence only; a repeated one stays in the text.
void REPLACE_SPECIALS(std::string& s) {
  if (s.find('{') == std::string::npos) return;
  auto replace_first = [&s](const std::string& token, const std::string& by) {
    std::size_t at = s.find(token);
    if (at != std::string::npos) s.replace(at, token.size(), by);
  };
  replace_first("{g.imie}", G1.IMIE.str());
  replace_first("{g.rasa.m}", G1.IMIE.str());
  std::size_t at = s.find("{odm.");
  if (at != std::string::npos) {
    std::string code = s.substr(at + 5, 2);
    std::string by;
    if (code == "01") by = G1.PLEC == 1 ? "" : "a";
    else if (code == "20") by = G1.PLEC == 1 ? "ógł"_w : "ogła"_w;
    // 8 is the length of a token such as "{odm.20}". With it, "m{odm.20}" becomes "mógł" when PLEC
    // is 1 and "mogła" otherwise; a code other than 01 and 20 is replaced by nothing.
    s.replace(at, 8, by);
  }
}

// The empty result lets the call stand inside a string expression, but the colour changes when the
// call is evaluated, not when the string is written.
std::string KOLOR(int n) {
  platform::term::set_color(n);
  return std::string();
}

void NIEMASZOBJ() { PISZLN("Nie masz takiego przedmiotu."_w); }
void NIELEZYOBJ() { PISZLN("Nie ma tu takiego przedmiotu."_w); }

}  // namespace TARVIK

namespace writers {

void line_when_free(const std::string& s) {
  if (!output_on()) return;
  if (fragment_open || (held.empty() && at_row_start())) {
    TARVIK::PISZLN2(s);
    return;
  }
  held.push_back(s);
}

void fragment(const std::string& s, bool ends_row) {
  fragment_open = false;
  if (ends_row) {
    TARVIK::PISZLN(s);
    return;
  }
  TARVIK::PISZ(s);
  if (!LOKRELOADING && output_on()) fragment_open = true;
}

void reset() {
  held.clear();
  fragment_open = false;
}
const state::OnReset forget_held_lines{reset};

}  // namespace writers

namespace KAVPN2 {

void MOWA(const std::string& text) {
  if (MOWA_ENABLED) platform::term::set_color(15);
  std::string s = text;
  // Tokens must be resolved over the whole text here, since PISZ2 below sees single characters and
  // could not recognise them.
  TARVIK::REPLACE_SPECIALS(s);
  GRAMATYK::ODMIEN(s, G1);
  for (std::size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    TARVIK::PISZ2(std::string(1, c));
    // The line ends with the last character, so an empty text writes nothing at all, not even a
    // line end.
    if (i + 1 == s.size()) TARVIK::PISZLN("");
    if (MOWA_ENABLED) {
      // The sum is a 16-bit word; computed unsigned so it wraps, never overflows.
      unsigned wait = G1.CMOWY;
      // A full stop waits longer: with CMOWY 40 and KROPKA 3 it takes 40 + 120 = 160, other
      // characters 40.
      if (c == '.') wait += static_cast<unsigned>(G1.CMOWY) * KROPKA;
      wait = static_cast<Word>(wait);
      platform::clock::delay(wait);
    }
  }
}

void WSP() { platform::term::set_color(15); }
void NORM() { platform::term::set_color(7); }
void WARN() { platform::term::set_color(4); }
void MOBKOL() { platform::term::set_color(12); }
void TYT() { platform::term::set_color(10); }
void WYJ() { platform::term::set_color(13); }

// Ignores its argument: it prints the notice and returns 0 whatever mode is asked for.
Byte SET_TEXT_TRYB(Byte) {
  TARVIK::PISZLN2("Tryby niedostępne (opcja /bezokien aktywna"_w);
  return 0;
}

}  // namespace KAVPN2
