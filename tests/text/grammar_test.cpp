/*
 * Checks the text helpers that fit Polish wording to a character's sex or to a number. Most tests
 * are tables whose rows hold an input and the expected output. The band functions return phrases
 * that may still hold a token such as &4, so their tests pass some results on through the
 * inflection step that removes it. Text with Polish letters takes the _w suffix wherever the code
 * compares or inflects single-byte game text.
 */
#include <gtest/gtest.h>

#include <string>

#include "codec/cp1250.h"
#include "state/player.h"
#include "text/grammar.h"
#include "text/strings.h"

namespace {

// ODMIEN rewrites its string in place, so the work is done on a copy and the table rows stay
// reusable. Only PLEC is set on the player: 1 selects the masculine endings, 2 the feminine.
std::string inflected(const std::string& s, Byte plec) {
  TGRACZ g;
  g.PLEC = plec;
  std::string r = s;
  GRAMATYK::ODMIEN(r, g);
  return r;
}

// Some tokens add nothing for a man: {gkp02} and &3 vanish, but give "a" for a woman. So "&3&4&1"
// becomes "" + "y" + "em" for a man and "a" + "a" + "am" for a woman.
TEST(TextInflection, TokensForAManAndAWoman) {
  struct Case {
    std::string in, man, woman;
  } cases[] = {
      {"Zrobił{gkc:1os} to."_w, "Zrobiłem to."_w, "Zrobiłam to."_w},
      {"Poszedł{gkc:2os}?"_w, "Poszedłeś?"_w, "Poszłaś?"_w},
      {"Był{gkc:2os} tam."_w, "Byłeś tam."_w, "Byłaś tam."_w},
      {"Jesteś zmęczon{gkp}."_w, "Jesteś zmęczony."_w, "Jesteś zmęczona."_w},
      {"Był{gkp02} głodn{gkp}."_w, "Był głodny."_w, "Była głodna."_w},
      // Several tokens of different kinds, the same token twice.
      {"Zrobił{gkc:1os} i poszedł{gkc:2os}, był{gkc:2os} sam{gkp02}, sam{gkp02}."_w,
       "Zrobiłem i poszedłeś, byłeś sam, sam."_w, "Zrobiłam i poszłaś, byłaś sama, sama."_w},
      // The short tokens, also in the middle of a word.
      {"lubian&4"_w, "lubiany"_w, "lubiana"_w},
      {"Zrobił&1 to, był&2 tam, był&3 sam&3."_w, "Zrobiłem to, byłeś tam, był sam."_w,
       "Zrobiłam to, byłaś tam, była sama."_w},
      {"mił&4y"_w, "miłyy"_w, "miłay"_w},
      {"&3&4&1", "yem", "aaam"},
      // No rule for these: they stay.
      {"A & B &5 &0 &", "A & B &5 &0 &", "A & B &5 &0 &"},
      {"bez znaczników", "bez znaczników", "bez znaczników"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(inflected(c.in, 1), c.man) << c.in;
    EXPECT_EQ(inflected(c.in, 2), c.woman) << c.in;
  }
  // A sex outside 1..2 still removes every token.
  EXPECT_EQ(inflected("Zrobił{gkc:1os} i był{gkp02} &3."_w, 0), "Zrobiłem i był ."_w);
}

// A token far from the end of a long line keeps the whole line: inflection
// must not lose text, while the generic replacement keeps only 100 characters
// after its match for the callers that rely on it.
TEST(TextInflection, LongLineKeepsItsEnd) {
  // 150 is more than the 100 characters the generic replacement keeps, so using it here would lose
  // both the second token and KONIEC.
  const std::string tail(150, 'x');
  // The "edł" entry is there because its feminine form replaces letters before the token too, as
  // in "Poszedł" to "Poszłaś".
  const std::string tokens[] = {"{gkc:1os}", "{gkc:2os}", "edł{gkc:2os}"_w, "{gkp}", "{gkp02}", "&1", "&4"};
  for (const std::string& t : tokens) {
    std::string line = "A" + t + tail + "{gkp}" + "KONIEC";
    std::string man = inflected(line, 1), woman = inflected(line, 2);
    // Seven characters are the one letter put in for the last {gkp} plus the six of KONIEC.
    EXPECT_EQ(man.substr(man.size() - 7), "yKONIEC") << t;
    EXPECT_EQ(woman.substr(woman.size() - 7), "aKONIEC") << t;
    EXPECT_NE(man.find(tail), std::string::npos) << t;
  }
  std::string s = "A{gkp}" + tail;
  EXPECT_EQ(COMMON::ZAMIENSTRING(s, "{gkp}", "y"), "Ay" + std::string(100, 'x'));
}

// Rows come in pairs holding both edges of a band, so moving a threshold by one fails a row. The
// edges mirror around zero: 21, 60, 80, 100 and 120 on either side.
TEST(TextInflection, ReputationBands) {
  struct Case {
    LongInt r;
    std::string phrase;
  } cases[] = {
      {125, "jesteś ubóstwian&4"_w},        {120, "jesteś ubóstwian&4"_w},
      {119, "jesteś bardzo lubian&4"_w},    {100, "jesteś bardzo lubian&4"_w},
      {99, "jesteś lubian&4"_w},            {80, "jesteś lubian&4"_w},
      {79, "masz dobrą opinię"_w},          {60, "masz dobrą opinię"_w},
      {59, "masz niezłą opinię"_w},         {21, "masz niezłą opinię"_w},
      {20, "neutraln&4"_w},                 {0, "neutraln&4"_w},
      {-20, "neutraln&4"_w},                {-21, "masz słabą opinię"_w},
      {-59, "masz słabą opinię"_w},         {-60, "masz złą opinię"_w},
      {-79, "masz złą opinię"_w},           {-80, "nie jesteś lubian&4"_w},
      {-99, "nie jesteś lubian&4"_w},       {-100, "jesteś bardzo nielubian&4"_w},
      {-119, "jesteś bardzo nielubian&4"_w}, {-120, "jesteś skończon&4"_w},
      {-125, "jesteś skończon&4"_w},
  };
  for (const Case& c : cases) EXPECT_EQ(COMMON::GETOPISREPUTACJI(c.r), c.phrase) << c.r;
  // 90 lies in the 80 to 99 band, whose phrase ends in &4, which becomes "a" for a woman.
  EXPECT_EQ(inflected(COMMON::GETOPISREPUTACJI(90), 2), "jesteś lubiana"_w);
}

// Neutral covers -100 to 100 inclusive; beyond it the bands change at 101, 500 and 900 in both
// directions.
TEST(TextInflection, MoraleBands) {
  struct Case {
    LongInt m;
    std::string word;
  } cases[] = {
      {1000, "anioł"_w}, {900, "anioł"_w},       {899, "dobr&4"_w},  {500, "dobr&4"_w},
      {499, "mił&4"_w},  {101, "mił&4"_w},       {100, "neutraln&4"_w}, {-100, "neutraln&4"_w},
      {-101, "niemił&4"_w}, {-499, "niemił&4"_w}, {-500, "zł&4"_w},   {-899, "zł&4"_w},
      {-900, "wcielony szatan"_w}, {-1000, "wcielony szatan"_w},
  };
  for (const Case& c : cases) EXPECT_EQ(COMMON::GETOPISMORALE(c.m), c.word) << c.m;
  EXPECT_EQ(inflected(COMMON::GETOPISMORALE(101), 1), "miły"_w);
  EXPECT_EQ(inflected(COMMON::GETOPISMORALE(101), 2), "miła"_w);
}

// 22 and 24 take the second form like 2 and 4, but 12 and 14 take the third, so the last digit
// alone does not decide. Zero and the negative rows also take the third.
TEST(TextInflection, NumberForms) {
  struct Case {
    LongInt n;
    const char* form;
  } cases[] = {
      {0, "przedmiotów"}, {1, "przedmiot"},    {2, "przedmioty"},  {3, "przedmioty"},
      {4, "przedmioty"},  {5, "przedmiotów"},  {11, "przedmiotów"}, {12, "przedmiotów"},
      {14, "przedmiotów"}, {21, "przedmiotów"}, {22, "przedmioty"}, {24, "przedmioty"},
      {25, "przedmiotów"}, {31, "przedmiot"},  {32, "przedmioty"},  {-1, "przedmiotów"},
      {-2, "przedmiotów"}, {-22, "przedmiotów"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(COMMON::CZYKON234(c.n, "przedmiot", "przedmioty", "przedmiotów"), c.form) << c.n;
}

TEST(TextInflection, ShortWords) {
  // The position is the profession number, so the order matters; 0 and 10 lie just outside the
  // valid 1 to 9 and give the fallback.
  const std::string names[] = {"?!?", "Ele", "Kle", "Łow"_w, "Mag", "Nek", "Opr", "Woj", "Zło"_w, "Skr", "?!?"};
  for (LongInt p = 0; p <= 10; ++p) EXPECT_EQ(COMMON::GETOPISPROFESJA_SHORT(p), names[p]) << p;
  EXPECT_EQ(COMMON::GETOPISPROFESJA_SHORT(-1), "?!?");
  // The numbering here runs opposite to PLEC in inflected(): 1 gives "a" and 2 gives "y". Other
  // values give the neuter "e".
  Byte g = 1;
  EXPECT_EQ(COMMON::GET_KONC_PRZYM(g), "a");
  g = 2;
  EXPECT_EQ(COMMON::GET_KONC_PRZYM(g), "y");
  g = 0;
  EXPECT_EQ(COMMON::GET_KONC_PRZYM(g), "e");
  g = 3;
  EXPECT_EQ(COMMON::GET_KONC_PRZYM(g), "e");
  EXPECT_TRUE(COMMON::CZYKON1(1));
  EXPECT_FALSE(COMMON::CZYKON1(11));
}

}  // namespace
