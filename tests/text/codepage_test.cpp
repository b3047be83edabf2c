#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

#include "codec/cp1250.h"
#include "text/codepage.h"

namespace {

using COMMON::DOWNCASE;
using COMMON::KONWERT;
using COMMON::KONWERT_OUT;
using COMMON::KONWERT_ZDO;
using COMMON::OBETNIJ;
using COMMON::OBETNIJ_INP;
using COMMON::UPCASEPL;
using COMMON::ZDUZEJ;

std::string converted(const std::string& s, Byte cp) {
  std::string r = s;
  KONWERT(r, cp);
  return r;
}

// The settings test line, in every code page, byte for byte.
TEST(TextCodePage, TestLineInEveryCodePage) {
  const std::string& line = "Żółta gęś ćmą żywi źrebię."_w;
  struct Case {
    Byte cp;
    std::string bytes;
  } cases[] = {
      {1, "\xAF\xF3\xB3ta g\xEA\xB6 \xE6m\xB1 \xBFywi \xBCrebi\xEA."},
      {2, line},
      {3, "Zolta ges cma zywi zrebie."},
      {4, "\xBD\xA2\x88ta g\xA9\x98 \x86m\xA5 \xBEywi \xABrebi\xA9."},
      {5, "Żółta gęś ćmą żywi źrebię."},  // the source file is UTF-8
  };
  for (const Case& c : cases) EXPECT_EQ(converted(line, c.cp), c.bytes) << "code page " << int(c.cp);
  // The capital letters of the line's own words, Ź included.
  const std::string& caps = "ŹREBIĘ ŻÓŁTA"_w;
  EXPECT_EQ(converted(caps, 4), "\x8D" "REBI\xA8 \xBD\xE0\x9DTA");
  EXPECT_EQ(converted(caps, 1), "\xAC" "REBI\xCA \xAF\xD3\xA3TA");
  EXPECT_EQ(converted(caps, 5), "ŹREBIĘ ŻÓŁTA");
  // A code page outside 1..5 has no row: the text stays as it is.
  EXPECT_EQ(converted(line, 0), line);
  EXPECT_EQ(converted(line, 6), line);
}

// Every cell of the table is the published encoding of its letter.
TEST(TextCodePage, TableMatchesTheSystemCodecs) {
  const char* letters[18] = {"ą", "ć", "ę", "ł", "ń", "ó", "ś", "ź", "ż",
                             "Ą", "Ć", "Ę", "Ł", "Ń", "Ó", "Ś", "Ź", "Ż"};
  struct Row {
    int row;
    const char* charset;
  } rows[] = {{1, "ISO-8859-2"}, {2, "CP1250"}, {4, "CP852"}};
  for (const Row& r : rows) {
    iconv_t cd = iconv_open(r.charset, "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) GTEST_SKIP() << "no system codec for " << r.charset;
    for (int j = 1; j <= 18; ++j) {
      std::string in = letters[j - 1];
      char out[4] = {};
      char* ip = in.data();
      char* op = out;
      std::size_t il = in.size(), ol = sizeof out;
      ASSERT_NE(iconv(cd, &ip, &il, &op, &ol), static_cast<std::size_t>(-1));
      ASSERT_EQ(op - out, 1);
      EXPECT_EQ(COMMON::KODOWANIE[r.row][j], static_cast<Byte>(out[0])) << r.charset << " " << letters[j - 1];
    }
    iconv_close(cd);
  }
  for (int j = 1; j <= 18; ++j) {
    std::string u = letters[j - 1];
    EXPECT_EQ(COMMON::UTF8_LEAD[j], static_cast<Byte>(u[0])) << u;
    EXPECT_EQ(COMMON::KODOWANIE[5][j], static_cast<Byte>(u[1])) << u;
    const std::string plain = "acelnoszzACELNOSZZ";
    EXPECT_EQ(COMMON::KODOWANIE[3][j], static_cast<Byte>(plain[static_cast<std::size_t>(j - 1)]));
  }
}

// KONWERT keeps its 255-byte cut; the output conversion never cuts.
TEST(TextCodePage, OnlyTheStringConversionCutsAt255) {
  std::string many;
  for (int i = 0; i < 200; ++i) many += "ą"_w;
  std::string cut = converted(many, 5);
  EXPECT_EQ(cut.size(), 255u);
  EXPECT_EQ(KONWERT_OUT(many, 5).size(), 400u);
  EXPECT_EQ(COMMON::KONWERT_F(many, 5), cut);
  EXPECT_EQ(KONWERT_OUT(many, 3), std::string(200, 'a'));
}

TEST(TextCodePage, FoldingTypedInput) {
  struct Case {
    std::string in;
    Byte from, to;
    std::string out;
  } cases[] = {
      {"żółw", 5, 3, "zolw"},                   // each letter from its own byte pair
      {"caf\xC3\xA9!", 5, 3, "caf!"},           // a pair that is no Polish letter disappears
      {"ŻÓŁW", 5, 3, "ZOLW"},
      {"\xC5", 5, 3, ""},                        // a lead byte at the very end
      {"\xBE\xA2\x88w", 4, 3, "zolw"},           // CP852
      {"\xBF\xF3\xB3w", 1, 3, "zolw"},           // ISO-8859-2
      {"\xBF\xF3\xB3w", 2, 4, "\xBE\xA2\x88w"},  // Windows-1250 to CP852
      {"zolw 12", 3, 3, "zolw 12"},
  };
  for (const Case& c : cases) {
    std::string s = c.in;
    KONWERT_ZDO(s, c.from, c.to);
    EXPECT_EQ(s, c.out) << c.in;
  }
}

TEST(TextCodePage, Capitalising) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"łucznik"_w, "Łucznik"_w},
      {"ąb"_w, "Ąb"_w},  // Windows-1250 ą B9 becomes Ą A5
      {"Ąb"_w, "Ąb"_w},  // an existing Ą stays (its byte is also CP852 ą)
      {"\xB1" "b", "\xA1" "b"},  // ISO-8859-2 ą
      {"\x98" "b", "\x97" "b"},  // CP852 ś
      {"ala ma", "Ala ma"},
      {"Ala", "Ala"},
      {"żółw"_w, "Żółw"_w},  // only the first letter changes
      {"", ""},
      {"1a", "1a"},
  };
  for (const Case& c : cases) EXPECT_EQ(ZDUZEJ(c.in), c.out) << c.in;
}

// Upper and lower case agree with the converted capitals in every code page.
TEST(TextCodePage, CaseInEveryCodePage) {
  const std::string& small = "zażółć gęślą jaźń 12!"_w;
  const std::string& caps = "ZAŻÓŁĆ GĘŚLĄ JAŹŃ 12!"_w;
  for (Byte cp = 1; cp <= 5; ++cp) {
    std::string s = KONWERT_OUT(small, cp), c = KONWERT_OUT(caps, cp);
    EXPECT_EQ(UPCASEPL(s, cp), c) << "code page " << int(cp);
    EXPECT_EQ(DOWNCASE(c, cp), s) << "code page " << int(cp);
    EXPECT_EQ(UPCASEPL(c, cp), c) << "capitals stay, code page " << int(cp);
    EXPECT_EQ(DOWNCASE(s, cp), s) << "small letters stay, code page " << int(cp);
  }
}

TEST(TextCodePage, Utf8CaseChangesEachLetterOnce) {
  struct Case {
    std::string in, up, down;
  } cases[] = {
      {"\xC4\x85", "\xC4\x84", "\xC4\x85"},  // ą
      {"\xC5\x84", "\xC5\x83", "\xC5\x84"},  // ń: not taken for Ą
      {"\xC4\x84", "\xC4\x84", "\xC4\x85"},  // Ą stays Ą in capitals
      {"\xC5\x83", "\xC5\x83", "\xC5\x84"},  // Ń
      {"\xC3\x81", "\xC3\x81", "\xC3\x81"},  // Á is no Polish letter: unchanged
      {"\xC3\xA9", "\xC3\xA9", "\xC3\xA9"},  // é likewise
      {"\xC3\x84", "\xC3\x84", "\xC3\x84"},  // Ä: its second byte is that of Ą
      {"Ab\xC5\x82", "AB\xC5\x81", "ab\xC5\x82"},
      {"\xC5", "\xC5", "\xC5"},  // a lone lead byte at the end
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UPCASEPL(c.in, 5), c.up) << c.in;
    EXPECT_EQ(DOWNCASE(c.in, 5), c.down) << c.in;
  }
}

TEST(TextCodePage, StrippingDiacritics) {
  std::string ascii;
  for (int c = 32; c < 127; ++c) ascii += static_cast<char>(c);
  EXPECT_EQ(OBETNIJ(ascii), ascii);
  EXPECT_EQ(OBETNIJ_INP(ascii), ascii);
  const std::string& w = "ąćęłńóśźżĄĆĘŁŃÓŚŹŻ"_w;
  EXPECT_EQ(OBETNIJ(w), "acelnoszzACELNOSZZ");
  EXPECT_EQ(OBETNIJ_INP(KONWERT_OUT(w, 4)), "acelnoszzACELNOSZZ");
  EXPECT_EQ(OBETNIJ_INP("\x9F"), "\x9F");  // Windows-1250 ź is left to OBETNIJ
  // CP852 letters whose bytes are no Windows-1250 letter go in the second pass.
  EXPECT_EQ(OBETNIJ(KONWERT_OUT("śćęłńóźż"_w, 4)), "scelnozz");
  // A byte of both code pages is read as Windows-1250 first (CP852 ą is Ą there).
  EXPECT_EQ(OBETNIJ("\xA5"), "A");
  // A word typed in UTF-8 loses its diacritics too.
  EXPECT_EQ(OBETNIJ("kamie\xC5\x84 \xC5\x81\xC3\xB3" "d\xC5\xBA"), "kamien Lodz");
}

}  // namespace
