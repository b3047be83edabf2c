/*
 * Feeds scripted keystrokes to the line editor and checks the returned line, the drawn screen, the
 * cursor, the history and the sounds. The fixture captures terminal output in a string, and Screen
 * replays that string into a grid, so tests compare what a user would see instead of escape
 * sequences. Code page, history, flag 63, key script and clock are global state: the fixture sets
 * them up before a test and resets them afterwards, while the tests without the fixture do this
 * for themselves. Prompts must be written before typing, because the edited field starts wherever
 * the cursor stands.
 */
#include "text/editor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/keys.h"
#include "platform/process.h"
#include "platform/terminal.h"
#include "state/flags.h"
#include "state/player.h"

namespace term = platform::term;
namespace keys = platform::keys;

namespace {

// Keys as a terminal sends them.
const std::string LEFT = "\x1b[D", RIGHT = "\x1b[C", HOME = "\x1b[H", END = "\x1b[F",
                  DEL = "\x1b[3~", UP = "\x1b[A", DOWN = "\x1b[B", BS = "\x7f", ENTER = "\r",
                  F1 = "\x1bOP";

std::string times(int n, const std::string& s) {
  std::string r;
  for (int i = 0; i < n; ++i) r += s;
  return r;
}

// A screen that understands the output of the ANSI terminal layer: cursor
// moves, line ends with scrolling, the bell, and UTF-8 glyphs of one column.
struct Screen {
  int rows;
  std::vector<std::vector<std::string>> cells;
  // Both are 1-based, like terminal coordinates. After a glyph in column 80, c is 81 until a
  // carriage return or cursor move brings it back.
  int r = 1, c = 1;
  int bells = 0;

  explicit Screen(int n) : rows(n), cells(static_cast<std::size_t>(n), std::vector<std::string>(80)) {}

  void feed(const std::string& s) {
    for (std::size_t i = 0; i < s.size(); ++i) {
      unsigned char b = static_cast<unsigned char>(s[i]);
      if (b == 0x1b && i + 1 < s.size() && s[i + 1] == '[') {
        std::size_t j = i + 2;
        std::string params;
        while (j < s.size() && (std::isdigit(static_cast<unsigned char>(s[j])) || s[j] == ';' || s[j] == '?'))
          params += s[j++];
        // A sequence cut off at the end of the output gets '\0' here and so has no effect.
        char f = j < s.size() ? s[j] : '\0';
        // Leaves i on the final byte; the loop's own increment then steps past it.
        i = j;
        if (f == 'H') {
          // A bare ESC[H has no parameters, so sscanf changes nothing and the cursor goes to 1;1.
          int y = 1, x = 1;
          std::sscanf(params.c_str(), "%d;%d", &y, &x);
          r = y;
          c = x;
        } else if (f == 'K') {
          // Clears from the cursor to the end of the row and leaves the cursor where it is.
          for (int k = c; k <= 80; ++k) at(r, k).clear();
        }
        continue;
      }
      if (b == '\r') {
        c = 1;
      } else if (b == '\n') {
        // On the bottom row a line feed drops the top row and adds a blank one, so r stays the
        // same. The column is kept either way; a carriage return resets it.
        if (r == rows) {
          cells.erase(cells.begin());
          cells.emplace_back(80);
        } else {
          ++r;
        }
      } else if (b == 7) {
        ++bells;
      } else if ((b & 0xC0) == 0x80) {
        // A UTF-8 continuation byte belongs to the glyph whose lead byte has already moved c on.
        // For "ą" at column 3, C4 fills cell 3 and sets c to 4, then 85 is appended to cell 3.
        at(r, std::max(c - 1, 1)) += static_cast<char>(b);
      } else {
        // A failed ASSERT returns from feed, so the rest of the output is not replayed and at() is
        // not called past the row's end.
        ASSERT_LE(c, 80) << "a glyph written past column 80";
        at(r, c) = std::string(1, static_cast<char>(b));
        ++c;
      }
    }
  }

  std::string& at(int y, int x) { return cells[static_cast<std::size_t>(y - 1)][static_cast<std::size_t>(x - 1)]; }

  std::string row(int y) const {
    std::string line;
    // Untouched and erased cells read as spaces, and trailing spaces are trimmed, so a row
    // compares equal whether its tail was erased or overwritten with blanks.
    for (const std::string& g : cells[static_cast<std::size_t>(y - 1)]) line += g.empty() ? " " : g;
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
  }
};

class Editor : public ::testing::Test {
 protected:
  std::string out;
  // Initialised when the fixture is constructed, before SetUp changes the code page, so TearDown
  // can restore the earlier value.
  Byte page = G1.TRYB;

  void SetUp() override {
    G1.TRYB = 5;
    BOOLE[63] = 0;
    MEMPOLEC = decltype(MEMPOLEC){};
    platform::clock::set_virtual(true);
    // With true the capture holds the ANSI sequences that Screen understands; without it, a plain
    // transcript is captured.
    term::capture(&out, true);
  }
  void TearDown() override {
    term::capture(nullptr);
    keys::unscript();
    MEMPOLEC = decltype(MEMPOLEC){};
    BOOLE[63] = 0;
    G1.TRYB = page;
    platform::clock::set_virtual(false);
  }

  // One line typed into the editor at the cursor.
  std::string type(const std::string& keystrokes) {
    keys::script(keystrokes);
    return TARVIK::READLN2(static_cast<Word>(term::wherex()), static_cast<Word>(term::wherey()));
  }

  // Keys typed without Enter: the editor is left waiting, and the input ends.
  void type_unfinished(const std::string& keystrokes) {
    keys::script(keystrokes);
    // When the script runs out, the wait for a key throws Quit. The cursor stays where editing
    // left it, which lets tests inspect a line before Enter.
    EXPECT_THROW(TARVIK::READLN2(static_cast<Word>(term::wherex()), static_cast<Word>(term::wherey())),
                 platform::Quit);
  }

  // Starts a fresh screen.
  void restart(int rows = 25) {
    term::capture(nullptr);
    out.clear();
    term::capture(&out, true, rows);
  }

  Screen screen(int rows = 25) {
    // Pending output must reach the string before it is replayed. The replay starts from a blank
    // grid, so rows has to match the height given to restart().
    term::flush();
    Screen s(rows);
    s.feed(out);
    return s;
  }

  void remember(std::initializer_list<const char*> lines) {
    for (const char* l : lines) EXPECT_EQ(type(std::string(l) + ENTER), l);
  }
};

TEST_F(Editor, EditsLettersAsCharactersInEveryCodePage) {
  struct Case {
    Byte cp;
    std::string keys, line;
  } cases[] = {
      {5, "żółw" + LEFT + LEFT + BS, "żłw"},
      {5, "żółw" + HOME + DEL, "ółw"},
      {5, "żółw" + LEFT + DEL, "żół"},
      {5, "żółw" + LEFT + LEFT + LEFT + RIGHT + "x", "żóxłw"},
      {5, "ab" + HOME + "ą", "ąab"},
      {5, "zażółć" + HOME + RIGHT + RIGHT + "X" + END + "!", "zaXżółć!"},
      {5, "€" + LEFT + "x" + END + "😀" + LEFT + BS, "x😀"},  // any whole sequence is one character
      {5, "a\tb", "a\tb"},                                    // a Tab is a character
      {5, "a\x1b" "b" + F1 + "c", "abc"},                      // Esc and function keys type nothing
      {5, "ab" + HOME + LEFT + BS + "x", "xab"},              // nothing before the start
      {5, BS + LEFT + HOME + DEL + "q", "q"},
      {5, "ab" + DEL + RIGHT + "c", "abc"},                   // nothing after the end
      // Bytes that make no whole character never enter the line.
      {5, "a\x85" "b", "ab"},
      {5, "a\xc4" "b", "ab"},
      {5, "a\xc0\x80\xff" "b", "ab"},
      {5, "ab\xc4" + LEFT + "c", "acb"},
      {5, "a\xe2\x82" "b", "ab"},
      {5, "a\xc5", "a"},  // the Enter that cut the letter short still ends the line
      // Other code pages: every byte is a character.
      {2, "\xbf\xf3\xb3w" + LEFT + LEFT + BS, "\xbf\xb3w"},
      {2, "\xc5\xbc" + LEFT + BS, "\xbc"},
      {4, "\xbe\xa2" + HOME + DEL, "\xa2"},
      {3, "abc" + LEFT + BS, "ac"},
  };
  // In the first case two LEFTs put the cursor between "ó" and "ł", so BS removes the whole
  // two-byte "ó" and leaves "żłw". In code page 2 the same keys remove a single byte.
  for (const Case& c : cases) {
    G1.TRYB = c.cp;
    EXPECT_EQ(type(c.keys + ENTER), c.line) << c.keys;
  }
}

TEST_F(Editor, CursorColumnCountsCharacters) {
  term::write("> ");
  type_unfinished("żółw" + LEFT);
  // The field starts at column 3 after the two-column prompt, and three characters lie left of the
  // cursor, whatever their byte lengths.
  EXPECT_EQ(term::wherex(), 3 + 3);  // on the "w", the fourth character of the field
  EXPECT_EQ(screen().row(1), "> żółw");
}

TEST_F(Editor, EchoShowsTheLineAsEdited) {
  term::write("> ");
  // HOME and two DELs leave "żółć"; END and BS take off "ć", and the typed "c" gives "żółc".
  EXPECT_EQ(type("zażółć" + HOME + DEL + DEL + END + BS + "c" + ENTER), "żółc");
  Screen s = screen();
  EXPECT_EQ(s.row(1), "> żółc");
  EXPECT_EQ(s.r, 2);  // the line is ended
  EXPECT_EQ(s.c, 1);
}

TEST_F(Editor, TabIsShownAsOneBlankColumn) {
  term::write("> ");
  EXPECT_EQ(type("a\tb" + ENTER), "a\tb");
  EXPECT_EQ(screen().row(1), "> a b");
}

TEST_F(Editor, LineHoldsAtMost79CharactersAndBeeps) {
  std::string full(79, 'a');
  // The "b" and the two-byte "ą" are both refused, with one beep per character, not per byte.
  EXPECT_EQ(type(full + "bą" + ENTER), full);
  EXPECT_EQ(screen().bells, 2);
  EXPECT_EQ(platform::clock::monotonic_ms(), 200u);  // two beeps of 100 ms
}

// A letter the terminal sends as two bytes (UTF-8) takes two of the 79
// places.
TEST_F(Editor, TwoByteLettersTakeTwoPlaces) {
  // 39 letters use 78 places and a 40th would need 80, so the remaining 6 are refused, each with a
  // beep.
  EXPECT_EQ(type(times(45, "ą") + ENTER), times(39, "ą"));
  EXPECT_EQ(screen().bells, 6);
  EXPECT_EQ(type(times(79, "ł") + ENTER), times(39, "ł"));

  // 39 letters and an "a" fill the 79 places: neither a letter nor a plain
  // character fits after them.
  std::string line = times(39, "ą") + "a";
  EXPECT_EQ(type(line + "ą" + "b" + ENTER), line);
  // One place left takes a plain character, not a letter.
  line = times(38, "ą") + "ab";
  // 38 letters and "ab" use 78 places: "ą" needs two and is refused, while the later "c" takes the
  // last one.
  EXPECT_EQ(type(line + "ą" + "c" + ENTER), line + "c");

  std::string mixed = "ą" + std::string(77, 'x');
  EXPECT_EQ(type(mixed + "y" + ENTER), mixed);

  // Deleting makes room again.
  EXPECT_EQ(type(std::string(79, 'x') + BS + BS + "ż" + ENTER), std::string(77, 'x') + "ż");
}

TEST_F(Editor, OtherCodePagesCountBytes) {
  G1.TRYB = 1;
  std::string full(79, '\xb1');  // ą in ISO-8859-2
  EXPECT_EQ(type(full + "\xb1" + ENTER), full);
  EXPECT_EQ(screen().bells, 1);
}

TEST_F(Editor, HistoryRecall) {
  remember({"jeden", "dwa", "trzy"});
  struct Case {
    std::string keys, line;
  } cases[] = {
      {UP, "trzy"},                         // Up right after the start: the newest
      {UP + UP, "dwa"},
      {UP + DOWN, ""},                      // below the newest: the empty line
      {DOWN + "x", "x"},                    // Down at the bottom does nothing
      {"abc" + UP + DOWN, "abc"},           // what was typed is kept below the newest
      {"abc" + UP + UP + DOWN + DOWN, "abc"},
      {"abc" + UP, "trzy"},
      {UP + "!", "trzy!"},                  // the cursor stands after a recalled line
      {UP + HOME + "x", "xtrzy"},
  };
  for (const Case& c : cases) {
    // The line entered by the previous case is itself remembered, so the history is rebuilt for
    // each case.
    MEMPOLEC = decltype(MEMPOLEC){};
    remember({"jeden", "dwa", "trzy"});
    EXPECT_EQ(type(c.keys + ENTER), c.line) << c.keys;
  }
}

TEST_F(Editor, UpAtTheOldestDoesNothing) {
  remember({"l1", "l2", "l3", "l4", "l5", "l6", "l7", "l8", "l9"});
  EXPECT_EQ(type(times(12, UP) + ENTER), "l1");
  // Entering the recalled l1 made it the newest line and pushed out the old l1. The history is now
  // l2 to l9, then l1: nine UPs reach l2 and DOWN gives l3.
  EXPECT_EQ(type(times(9, UP) + DOWN + ENTER), "l3");  // l1 dropped out when l1 came back
}

TEST_F(Editor, RecallErasesTheWholeLineShownBefore) {
  term::write("> ");
  remember({"ab"});
  term::write("> ");
  type_unfinished("długi tekst z literą" + UP);
  EXPECT_EQ(screen().row(2), "> ab");

  restart();
  MEMPOLEC = decltype(MEMPOLEC){};
  remember({"bardzo długa linia żółwia"});
  term::write("> ");
  type_unfinished("xyż" + UP + DOWN);
  Screen s = screen();
  EXPECT_EQ(s.row(2), "> xyż");
  // Column 3 plus three characters; counting the four bytes of "xyż" would give 7.
  EXPECT_EQ(term::wherex(), 6);
}

TEST_F(Editor, HistoryKeepsLinesAndTheirLengthInCharacters) {
  remember({"żółw"});
  EXPECT_EQ(MEMPOLEC[9].POLEC, "żółw");
  // LAST counts characters: "żółw" is 4, though it takes 7 bytes in UTF-8.
  EXPECT_EQ(MEMPOLEC[9].LAST, 4);
  EXPECT_EQ(type(ENTER), "");  // an empty line is not remembered
  EXPECT_EQ(MEMPOLEC[9].POLEC, "żółw");
  EXPECT_TRUE(MEMPOLEC[8].POLEC.empty());
  EXPECT_TRUE(MEMPOLEC[10].POLEC.empty());
}

TEST_F(Editor, RepeatedLinesWithAndWithoutSingleOccurrence) {
  auto slots = [] {
    std::vector<std::string> v;
    // Slots are numbered from 1. The newest finished line sits in slot 9, older ones below it, and
    // slot 10 is empty between lines.
    for (int k = 1; k <= 10; ++k) v.push_back(MEMPOLEC[k].POLEC.str());
    return v;
  };
  remember({"a", "b", "c"});
  BOOLE[63] = 1;
  remember({"a"});
  // With the flag set, the earlier "a" is removed before the new one is added, so the order
  // becomes b, c, a.
  EXPECT_EQ(slots(), (std::vector<std::string>{"", "", "", "", "", "", "b", "c", "a", ""}));

  BOOLE[63] = 0;
  remember({"b"});
  EXPECT_EQ(slots(), (std::vector<std::string>{"", "", "", "", "", "b", "c", "a", "b", ""}));

  MEMPOLEC = decltype(MEMPOLEC){};
  remember({"l1", "l2", "l3", "l4", "l5", "l6", "l7", "l8", "l9", "l10"});
  EXPECT_EQ(slots(), (std::vector<std::string>{"l2", "l3", "l4", "l5", "l6", "l7", "l8", "l9", "l10", ""}));
  BOOLE[63] = 1;
  remember({"l5"});
  // Removing l5 from the middle closes the gap and makes room at the end, so the oldest line, l2,
  // survives.
  EXPECT_EQ(slots(), (std::vector<std::string>{"l2", "l3", "l4", "l6", "l7", "l8", "l9", "l10", "l5", ""}));
}

TEST_F(Editor, LineNearColumn80ContinuesOnTheNextRow) {
  struct Case {
    std::string typed, first, second, edited;
  } cases[] = {
      {"abcdefgh", "abcde", "fgh", "Xbcdefgh"},
      {"ąęółśćżź", "ąęółś", "ćżź", "Xęółśćżź"},
  };
  for (const Case& c : cases) {
    restart();
    // Leaves columns 76 to 80 free, so five characters fit on this row and the other three
    // continue on the next.
    term::write(std::string(75, '>'));
    type_unfinished(c.typed);
    EXPECT_EQ(term::wherex(), 4);  // the cursor follows onto the second row
    EXPECT_EQ(term::wherey(), 2);
    Screen s = screen();
    EXPECT_EQ(s.row(1), std::string(75, '>') + c.first) << c.typed;
    EXPECT_EQ(s.row(2), c.second) << c.typed;

    // Editing back across the row end.
    restart();
    term::write(std::string(75, '>'));
    type_unfinished(c.typed + times(7, LEFT));
    EXPECT_EQ(term::wherex(), 77);
    EXPECT_EQ(term::wherey(), 1);
    // This field starts at column 77, where the unfinished one left the cursor, so only the
    // returned text is checked. Seven LEFTs stop after the first character, which BS deletes and
    // "X" replaces.
    EXPECT_EQ(type(c.typed + times(7, LEFT) + BS + "X" + ENTER), c.edited);
  }
}

TEST_F(Editor, FieldMovesUpWhenTheBottomRowScrolls) {
  for (const std::string& typed : {std::string("abcdefgh"), std::string("ąęółśćżź")}) {
    restart(5);
    term::gotoxy(1, 5);
    term::write(std::string(75, '>'));
    type_unfinished(typed);
    EXPECT_EQ(term::wherex(), 4);
    EXPECT_EQ(term::wherey(), 5);
    Screen s = screen(5);
    // All eight letters of a sample have the same byte length, so size * 5 / 8 cuts after the
    // fifth letter: byte 5 of 8, or byte 10 of 16.
    EXPECT_EQ(s.row(4), std::string(75, '>') + typed.substr(0, typed.size() * 5 / 8)) << typed;
    EXPECT_EQ(s.row(5), typed.substr(typed.size() * 5 / 8)) << typed;

    // Going back and editing redraws where the field now stands.
    restart(5);
    term::gotoxy(1, 5);
    term::write(std::string(75, '>'));
    EXPECT_EQ(type(typed + HOME + DEL + "12" + END + "3" + ENTER),
              "12" + typed.substr(typed.size() / 8) + "3");
    s = screen(5);
    // The first row holds "12" and letters two to four; letters five to eight and "3" follow on
    // the next. Wrapping scrolled the field up once and Enter scrolls it again, hence rows 3 and
    // 4.
    EXPECT_EQ(s.row(3), std::string(75, '>') + "12" + typed.substr(typed.size() / 8, typed.size() * 3 / 8));
    EXPECT_EQ(s.row(4), typed.substr(typed.size() / 2) + "3");
    EXPECT_EQ(s.row(5), "");
  }
}

TEST_F(Editor, EnterEndsTheLineBelowItsLastRow) {
  term::write(std::string(75, '>'));
  // HOME leaves the cursor on the first of two rows, yet Enter must move below the second, or
  // "next" would overwrite "fgh".
  EXPECT_EQ(type("abcdefgh" + HOME + ENTER), "abcdefgh");
  term::write("next");
  Screen s = screen();
  EXPECT_EQ(s.row(2), "fgh");
  EXPECT_EQ(s.row(3), "next");
}

TEST_F(Editor, TranscriptShowsTheFinishedLine) {
  term::capture(nullptr);
  term::capture(&out);
  term::write("> ");
  EXPECT_EQ(type("żółw" + LEFT + LEFT + BS + ENTER), "żłw");
  term::write(std::string(75, '>'));
  EXPECT_EQ(type("abcdefgh" + ENTER), "abcdefgh");
  term::write("> ");
  EXPECT_EQ(type("ab" + UP + ENTER), "abcdefgh");
  term::write(std::string(75, '>'));
  EXPECT_EQ(type("ąęółśćżź" + ENTER), "ąęółśćżź");
  term::capture(nullptr);
  // The transcript has no trace of editing: the "ab" replaced by UP is missing, and a wrap at
  // column 80 appears as a newline.
  EXPECT_EQ(out, "> żłw\n" + std::string(75, '>') + "abcde\nfgh\n> abcdefgh\n" + std::string(75, '>') +
                     "ąęółś\nćżź\n");
}

TEST(Sounds, BeepAndChirpEndInSilence) {
  std::string out;
  term::capture(&out, true);
  platform::clock::set_virtual(true);
  TARVIK::BZZERR();
  EXPECT_EQ(platform::clock::monotonic_ms(), 100u);
  TARVIK::CWIERK();
  // One chirp lasts 8 steps of 8 ms, so the clock goes from 100 to 164, and to 228 after the
  // second.
  EXPECT_EQ(platform::clock::monotonic_ms(), 100u + 8 * 8);
  TARVIK::CWIERK();
  EXPECT_EQ(platform::clock::monotonic_ms(), 100u + 2 * 8 * 8);
  term::capture(nullptr);
  platform::clock::set_virtual(false);
  Screen s(25);
  s.feed(out);
  EXPECT_EQ(s.bells, 3);  // each sound ends, so the next one rings again
}

TEST(Sounds, ChirpPitchesRiseWithTheirDraws) {
  platform::clock::set_virtual(true);
  for (Byte i = 1; i <= 8; ++i) {
    Word lo = 65535, hi = 0;
    for (int n = 0; n < 400; ++n) {
      Word hz = TARVIK::CWIERK_HZ(i);
      lo = std::min(lo, hz);
      hi = std::max(hi, hz);
      platform::clock::delay(8);
    }
    // Step 1 must stay within 450 to 549 Hz and step 8 within 800 to 899, so neighbouring bands
    // overlap by half.
    EXPECT_GE(lo, 400 + 50 * i);
    EXPECT_LE(hi, 499 + 50 * i);
    EXPECT_GT(hi - lo, 50) << "the draws vary";
  }
  platform::clock::set_virtual(false);
}

TEST(KeyChooser, ReadsLinesUntilOneBeginsWithAnAllowedCharacter) {
  std::string out;
  term::capture(&out);
  Byte page = G1.TRYB;
  G1.TRYB = 5;
  keys::script("x\n\n" + F1 + "\ncb\nz" + BS + "b\n");
  // The first character of the finished line decides: "x", two empty lines and "cb" are passed
  // over, although "cb" contains "b". Backspace removes "z" from the last line, which leaves "b"
  // to be accepted.
  EXPECT_EQ(TARVIK::WYBKLAW("ab"), 'b');
  keys::unscript();
  G1.TRYB = page;
  term::capture(nullptr);
  EXPECT_EQ(out, "x\n\n\ncb\nb\n");
}

}  // namespace
