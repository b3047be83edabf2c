/*
 * Pins down the text helpers: splitting a line into a table, matching typed words against names,
 * converting between text and numbers, and small edits. The tables are indexed from 1, and the
 * splitters fill elements 1 to 10 while 11 and 12 belong to the caller. Larger tests run through
 * rows of input and expected result, and print the input when a row fails. Limits on length are
 * part of the expected results, so a change to a cut shows up here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/strings.h"

namespace {

std::vector<std::string> elements(const TSTRTAB& t) {
  std::vector<std::string> r;
  for (int i = 1; i <= 12; ++i) r.push_back(t[i].str());
  return r;
}

// Fills each element with a marker, so a test can tell an element that was cleared from one that
// was never touched.
TSTRTAB with_spares() {
  TSTRTAB t;
  for (int i = 1; i <= 12; ++i) t[i] = "old" + std::to_string(i);
  return t;
}

// Words 1 to 8 get their own elements, and element 9 gathers the text from the third word on,
// separators included. With ten words, w9 and w10 are found in element 9 alone. Two blanks in a
// row produce an empty element, and a trailing blank survives in element 9.
TEST(TextSplit, CommandLines) {
  struct Case {
    std::string line;
    std::vector<std::string> t;  // elements 1..10; 11 and 12 stay as they were
  } cases[] = {
      {"a b c", {"a", "b", "c", "", "", "", "", "", "c", ""}},
      {"a b c d", {"a", "b", "c", "d", "", "", "", "", "c d", ""}},
      {"w1 w2 w3 w4 w5 w6 w7 w8 w9 w10",
       {"w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w3 w4 w5 w6 w7 w8 w9 w10", ""}},
      {"a b c ", {"a", "b", "c", "", "", "", "", "", "c ", ""}},
      {"a  b", {"a", "", "b", "", "", "", "", "", "b", ""}},
      {"jedno", {"jedno", "", "", "", "", "", "", "", "", ""}},
      {"", {"", "", "", "", "", "", "", "", "", ""}},
      // What is left after the last separator is always added to element 9.
      {"a b", {"a", "b", "", "", "", "", "", "", "b", ""}},
  };
  for (const Case& c : cases) {
    TSTRTAB t = with_spares();
    MOBS::PORZNIJ(c.line, " ", t);
    std::vector<std::string> want = c.t;
    want.push_back("old11");
    want.push_back("old12");
    EXPECT_EQ(elements(t), want) << c.line;
  }
}

TEST(TextSplit, JoinedRestIsCutAt80) {
  std::string line = "a b";
  for (int i = 0; i < 30; ++i) line += " slowo";
  TSTRTAB t;
  MOBS::PORZNIJ(line, " ", t);
  // Index 4 is where the third word starts. 179 characters follow from there and 80 are kept, so
  // the text ends in the middle of a word, after "sl".
  EXPECT_EQ(t[9].str(), line.substr(4, 80));
}

TEST(TextSplit, SevenFieldsAndTheRest) {
  TSTRTAB t = with_spares();
  // Unlike MOBS::PORZNIJ, this splitter puts all that follows the seventh separator into element
  // 8, here "8;9;10". Element 9 still starts at the third field.
  COMMON::PORZNIJ("1;2;3;4;5;6;7;8;9;10", ";", t);
  EXPECT_EQ(elements(t), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8;9;10",
                                                   "3;4;5;6;7;8;9;10", "", "old11", "old12"}));
  // The table is reused on purpose: elements 4 to 8 must come back empty, with nothing left of the
  // longer line before.
  COMMON::PORZNIJ("1;2;3", ";", t);
  EXPECT_EQ(elements(t), (std::vector<std::string>{"1", "2", "3", "", "", "", "", "", "3", "", "old11",
                                                   "old12"}));
  COMMON::PORZNIJ("1;2;3;4;5;6;7;8", ";", t);
  EXPECT_EQ(t[7].str(), "7");
  EXPECT_EQ(t[8].str(), "8");
  EXPECT_EQ(t[9].str(), "3;4;5;6;7;8");
}

TEST(TextSplit, CleaningLeavesTheSpares) {
  TSTRTAB t = with_spares();
  MOBS::CLEANTSTRTAB(t);
  EXPECT_EQ(elements(t), (std::vector<std::string>{"", "", "", "", "", "", "", "", "", "", "old11",
                                                   "old12"}));
  TSTRTAB_SHORT s;
  // Short elements hold 30 characters. The other ten are dropped and do not spill into element 2.
  MOBS::PORZNIJ_SHORT(std::string(40, 'z') + " b", " ", s);
  EXPECT_EQ(s[1].str(), std::string(30, 'z'));
  EXPECT_EQ(s[2].str(), "b");
}

// Typed words are compared as beginnings of the name's words, in order: "za mi" fits "zardzewialy
// miecz" because za starts the first word and mi the second. A single typed word may also match a
// later word, but swapped words do not match.
TEST(TextMatch, NamesAgainstTypedWords) {
  struct Case {
    std::string typed, name;
    bool found;
  } cases[] = {
      {"mie", "miecz", true},
      {"miecz", "miecz", true},
      {"mieczyk", "miecz", false},
      {"mi", "stary miecz", true},       // a later word of the name
      {"za mi", "zardzewialy miecz", true},
      {"za mi", "zardzewialy topor", false},
      {"za mi", "zardzewialy", false},     // the name has no blank
      {"za mi ka", "zardzewialy miecz", false},  // more typed words than the name has
      {"za", "zardzewialy miecz krotki", true},
      {"z m k", "zardzewialy miecz krotki", true},
      {"stary mi", "stary miecz", true},
      {"miecz stary", "stary miecz", false},
      {"", "stary miecz", true},  // an empty word matches a name with a blank
      {"", "miecz", false},
      {"", "", false},
      {"x", "", false},
  };
  for (const Case& c : cases) {
    // Starts as the opposite of the expected answer, so a call that left it unset would fail.
    bool found = !c.found;
    // The return value is true in each row, found or not; the answer comes back through the third
    // argument.
    EXPECT_TRUE(KAVPN2::DETECTCIAG(c.typed, c.name, found));
    EXPECT_EQ(found, c.found) << "'" << c.typed << "' in '" << c.name << "'";
  }
  EXPECT_TRUE(KAVPN2::CZYZAW("", "abc"));
  EXPECT_TRUE(KAVPN2::CZYZAW("ab", "abc"));
  EXPECT_FALSE(KAVPN2::CZYZAW("abcd", "abc"));
  EXPECT_FALSE(KAVPN2::CZYZAW("b", "abc"));
}

// Leading blanks and a sign are accepted, trailing blanks are not. LICZB gives 0 for text that is
// no number, the same as for "0", so telling them apart takes CZYLICZB or CZYLICZBA.
TEST(TextNumbers, TextToNumber) {
  struct Case {
    std::string s;
    LongInt value;
    bool number;
  } cases[] = {
      {"12", 12, true},
      {" -5", -5, true},
      {"+7", 7, true},
      {"0", 0, true},
      {"x1", 0, false},
      {"12a", 0, false},
      {"12 ", 0, false},
      {"", 0, false},
      {" ", 0, false},
      {"-", 0, false},
      {"2147483647", 2147483647, true},
      {"-2147483648", INT32_MIN, true},
      {"2147483648", 0, false},
      {"-2147483649", 0, false},
      {"99999999999999999999", 0, false},
      {"$FF", 255, true},            // the conversion also reads hexadecimal
      {"$FFFFFFFF", -1, true},
      {"$100000000", 0, false},      // past 32 bits
  };
  for (const Case& c : cases) {
    EXPECT_EQ(COMMON::LICZB(c.s), c.value) << "'" << c.s << "'";
    EXPECT_EQ(COMMON::CZYLICZB(c.s), c.number) << "'" << c.s << "'";
    EXPECT_EQ(KAVPN2::CZYLICZBA(c.s), c.number) << "'" << c.s << "'";
    // CODE is set by the CZYLICZBA call just above, so the order of these two checks matters. It
    // is 0 on success, otherwise a position counted from 1.
    EXPECT_EQ(KAVPN2::CODE == 0, c.number) << "'" << c.s << "'";
  }
  KAVPN2::CZYLICZBA("12a");
  EXPECT_EQ(KAVPN2::CODE, 3);  // the position of the first wrong character
}

TEST(TextNumbers, NumberToText) {
  EXPECT_EQ(COMMON::SES(-42), "-42");
  EXPECT_EQ(COMMON::SES(INT32_MIN), "-2147483648");
  // Pads to two digits and never shortens: 100 keeps all three.
  EXPECT_EQ(COMMON::LEADINGZERO(7), "07");
  EXPECT_EQ(COMMON::LEADINGZERO(12), "12");
  EXPECT_EQ(COMMON::LEADINGZERO(0), "00");
  EXPECT_EQ(COMMON::LEADINGZERO(100), "100");
  EXPECT_EQ(COMMON::SESB(true), "T");
  EXPECT_EQ(COMMON::SESB(false), "F");
  EXPECT_EQ(COMMON::SESR(2.5L), "2");  // ties to even
  EXPECT_EQ(COMMON::SESR(3.5L), "4");
  EXPECT_EQ(COMMON::SESR(-2.6L), "-3");
  EXPECT_EQ(COMMON::SETBIT(0, 0), 1);
  EXPECT_EQ(COMMON::SETBIT(0, 15), 0x8000);
  // Bits count from 0, so bit 3 is worth 8 and 0xFFFF becomes 0xFFF7. A bit number outside 0..15
  // returns the value unchanged.
  EXPECT_EQ(COMMON::CLEARBIT(0xFFFF, 3), 0xFFF7);
  EXPECT_EQ(COMMON::SETBIT(5, 40), 5);  // no such bit in 16 bits
  EXPECT_EQ(COMMON::CLEARBIT(5, -1), 5);
  EXPECT_EQ(COMMON::IFS(false, "x"), "");
  EXPECT_EQ(COMMON::IFW(true, 9), 9);
}

TEST(TextEditing, BlanksQuotesAndReplacing) {
  EXPECT_EQ(COMMON::SPACJEDOX(std::string(20, 'n'), 14), "");
  EXPECT_EQ(COMMON::SPACJEDOX(std::string(14, 'n'), 14), "");
  // Returns the padding alone, without the text: 14 - 3 = 11 blanks. Text that already fills the
  // width gives an empty string, not a negative count.
  EXPECT_EQ(COMMON::SPACJEDOX("Ala", 14), std::string(11, ' '));
  EXPECT_EQ(COMMON::REMCUDZ("\"Ala\" ma \"kota\""), "Ala ma kota");
  EXPECT_EQ(COMMON::REMCUDZ(""), "");

  std::string text(200, '.');
  text.replace(9, 3, "OLD");  // the match at position 10
  std::string r = COMMON::ZAMIENSTRING(text, "OLD", "NOWE");
  // 188 dots follow the match and 100 of them are kept, so the result has 9 + 4 + 100 = 113
  // characters.
  EXPECT_EQ(r, std::string(9, '.') + "NOWE" + std::string(100, '.'));
  EXPECT_EQ(COMMON::ZAMIENSTRING("a-b-c", "-", "+"), "a+b-c");  // the first occurrence only
  EXPECT_EQ(COMMON::ZAMIENSTRING("abc", "x", "y"), "abc");
  // An empty pattern matches nothing and returns the text as it was.
  EXPECT_EQ(COMMON::ZAMIENSTRING("abc", "", "y"), "abc");

  struct Case {
    std::string in, out;
  } cases[] = {
      {"  idz   na  polnoc  ", "idz na polnoc"}, {"a", "a"}, {"   ", ""}, {"", ""}, {"a\tb", "a\tb"},
  };
  for (const Case& c : cases) {
    std::string s = c.in;
    // Works in place: blanks at both ends go and inner runs shrink to one, while a tab is left
    // alone.
    MAIN::OBROBKA(s);
    EXPECT_EQ(s, c.out) << "'" << c.in << "'";
  }
  std::string out;
  // Removes the first "12" together with its separator; the second one stays.
  KAVPN2::SKASUJCIAG("12", "5;12;7;12;", out);
  EXPECT_EQ(out, "5;7;12;");
  EXPECT_EQ(KAVPN2::LICZZNAK(";", "5;12;7;"), 3);
}

}  // namespace
