// The text-record converters, and the converter tool as a content author
// runs it.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "character/modifiers.h"
#include "codec/cp1250.h"
#include "items/catalogue.h"
#include "support/data_dir.h"
#include "support/recc_compile.h"
#include "support/run_tool.h"
#include "tools/converters.h"
#include "tools/recc_creatures.h"
#include "tools/recc_items.h"

namespace {

using Pairs = std::vector<std::pair<LongInt, Byte>>;

// The pairs of a modifier list up to the last one read.
Pairs pairs(const TMODYF& m, int n) {
  // List slots count from 1, so n is the last slot read and n = 0 gives an empty vector. The tests
  // pass 10 to see the whole list.
  Pairs p;
  for (int k = 1; k <= n; ++k) p.emplace_back(m[k].OILE, m[k].PARAM);
  return p;
}

// Each text goes through read_modifiers into a fresh list, then three things are compared: the
// number of pairs read, the cut_short flag and all ten slots.
TEST(Converters, ModifierTexts) {
  struct Case {
    const char* text;
    Pairs want;
  };
  // In each wanted pair the amount comes first and the code second: "+5d-2a" is 5 with code 4 (d),
  // then -2 with code 5 (a). A pair whose letter is not recognised still counts and keeps its
  // amount with code 0.
  const Case cases[] = {
      {"+5d-2a", {{5, 4}, {-2, 5}}},
      {"", {}},
      {"-3h+2m", {{-3, 2}, {2, 1}}},
      {"+5q", {{5, 0}}},               // no modifier has the letter q
      {"+5dd", {{5, 0}}},              // a code text of two letters
      {"+0d", {{0, 0}}},               // a pair of value 0 has no code
      {"+5d+7", {{5, 4}, {7, 0}}},     // a trailing number without a letter
      {"-5d3a", {{-5, 4}, {0, 0}}},    // no sign of its own: the 3 is lost, the sign kept
      {"5d", {{0, 0}}},                // the first character goes whatever it is
      {"+12345678901d", {{1234567890, 4}}},  // the number text keeps ten digits
      {"+1x", {{1, 30}}},
      {"+1@-1C", {{1, 26}, {-1, 27}}},
      {"+1y", {{1, 0}}},               // code 31 has no letter here
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TMODYF m;
    // Slot 1 is dirtied before the read, so the empty text passes only if read_modifiers clears
    // the list even when it finds no pair.
    m[1] = TMODYF_PAIR{9, 9};
    const KONWERTY::Reading r = KONWERTY::read_modifiers(c.text, m);
    EXPECT_EQ(r.pairs, static_cast<int>(c.want.size()));
    EXPECT_FALSE(r.cut_short);
    // The wanted pairs are padded with {0, 0} up to ten. That way a stray value behind the last
    // pair read fails the case too.
    EXPECT_EQ(pairs(m, 10), [&] {
      Pairs all = c.want;
      all.resize(10);
      return all;
    }());
  }
}

// Twelve pairs are offered and ten fit. Slot 10 must still hold +10m, which shows that pairs 11
// and 12 are dropped and do not overwrite the last slot.
TEST(Converters, AModifierTextStopsAtTenPairs) {
  TMODYF m;
  const KONWERTY::Reading r = KONWERTY::read_modifiers("+1m+2m+3m+4m+5m+6m+7m+8m+9m+10m+11m+12m", m);
  EXPECT_EQ(r.pairs, 10);
  EXPECT_TRUE(r.cut_short);
  EXPECT_EQ(m[10].OILE, 10);
  EXPECT_EQ(m[10].PARAM, 1);
}

TEST(Converters, TheModifierLettersAreTheGamesOwn) {
  // LITERY is indexed from 0 and codes start at 1, hence code - 1. The loop ends at 30 because
  // code 31 has no letter the converter reads.
  for (Byte code = 1; code <= 30; ++code) {
    const char letter = MODYF::LITERY[code - 1];
    EXPECT_EQ(KONWERTY::modifier_code(std::string(1, letter)), code) << letter;
    EXPECT_EQ(COMMON::KODMODYF(letter), code) << letter;
  }
}

// The third argument packs five numbers in the order price, level, weight, wear slot, type. The
// same object is converted twice, so the second call also shows that nothing of the first item
// stays behind.
TEST(Converters, AnItemRecordFromItsTextFields) {
  TOBJ o;
  // A price set beforehand must give way to the 60 of the text.
  o.CENA = 77;
  KONWERTY::KONWERTSTRTOTOBJ("32", "krótki miecz"_w, "60;1;1200;1;11", "Prosta klinga.", "+3d-1a", o);
  EXPECT_EQ(o.NUMER, 32);
  EXPECT_EQ(o.NAZWA.str(), "krótki miecz"_w);
  EXPECT_EQ(o.OPIS.str(), "Prosta klinga.");
  EXPECT_EQ(o.CENA, 60);
  EXPECT_EQ(o.LEVEL, 1);
  EXPECT_EQ(o.WAGA, 1200);
  EXPECT_EQ(o.IL, 1);
  EXPECT_EQ(o.TYP, 11);
  EXPECT_EQ(pairs(o.MODYF, 3), (Pairs{{3, 4}, {-1, 5}, {0, 0}}));

  // Missing fields stay 0; numbers are cut to their fields; texts to their lengths.
  KONWERTY::KONWERTSTRTOTOBJ("70000", std::string(50, 'n'), "x;300", std::string(90, 'o'), "", o);
  // The number field has 16 bits: 70000 - 65536 = 4464. The level below has 8 bits: 300 - 256 =
  // 44. The price text "x" is no number and gives 0.
  EXPECT_EQ(o.NUMER, 4464);
  EXPECT_EQ(o.NAZWA.size(), 40u);
  EXPECT_EQ(o.OPIS.size(), 80u);
  EXPECT_EQ(o.CENA, 0);
  EXPECT_EQ(o.LEVEL, 44);
  EXPECT_EQ(o.WAGA, 0);
  EXPECT_EQ(o.TYP, 0);
  EXPECT_EQ(o.MODYF, TMODYF{});
}

// A word must match exactly. A capital letter, a trailing blank or only the first part of a
// two-word race gives 0, the answer for no race.
TEST(Converters, RaceWords) {
  const std::pair<const char*, Word> cases[] = {
      {"czlowiek", 1}, {"golem", 7},    {"goblin", 9},       {"elf", 4},
      {"Elf", 0},      {"stwor chaosu", 33}, {"stwor", 0},   {"el_pow", 40},
      {"el_ognia", 42}, {"artefakt_od", 54}, {"", 0},        {"elf ", 0},
  };
  for (const auto& [word, n] : cases) EXPECT_EQ(KONWERTY::GET_NUMER_RASY(word), n) << word;
  // No word gives 8 or 41, and each number has one word.
  for (Word n = 1; n <= 54; ++n) {
    // Going from number to word and back catches a word shared by two numbers, since the way back
    // can return only one of them.
    const std::string w(KONWERTY::race_word(n));
    EXPECT_EQ(w.empty(), n == 8 || n == 41) << n;
    if (!w.empty()) {
      EXPECT_EQ(KONWERTY::GET_NUMER_RASY(w), n) << w;
    }
  }
}

// The text is one character and digits are characters like the others: "1" is code 10, not code 1.
// An unknown character, a longer text and an empty one give 0.
TEST(Converters, CreatureAttributeCodes) {
  const std::pair<const char*, Word> cases[] = {
      {"p", 1},  {"B", 3},  {"a", 4},  {"1", 10}, {"2", 11}, {"*", 33}, {"(", 35},
      {"%", 41}, {"3", 47}, {"4", 48}, {"q", 49}, {"Z", 0},  {"pp", 0}, {"", 0},
  };
  for (const auto& [text, n] : cases) EXPECT_EQ(KONWERTY::GET_NUMER_PARAM_MOBA(text), n) << text;
}

// 'rasa' takes a word or a number, and 'znaki' adds its codes behind those of 'cechy' in the same
// PARAM list. Here 14 and 46 come first, then a, s and * as 4, 5 and 33.
TEST(Converters, TheRecordCompilerTakesRaceWordsAndCodeTexts) {
  testsupport::Compiled c = testsupport::compile(
      "nr: 2\nrasa: stwor chaosu\ncechy: 14 46\nznaki: a s *\n\nnr: 3\nrasa: 11\nznaki: q\n",
      recc::creatures::static_kind());
  ASSERT_EQ(testsupport::first_error(c), "");
  // Records are indexed from 0, so nr 2 is record 1 and nr 3 is record 2.
  const TSMOB two = testsupport::record<TSMOB>(c, 1);
  EXPECT_EQ(two.RASA, 33);
  EXPECT_EQ(std::vector<Byte>(two.PARAM.begin(), two.PARAM.begin() + 6), (std::vector<Byte>{14, 46, 4, 5, 33, 0}));
  const TSMOB three = testsupport::record<TSMOB>(c, 2);
  EXPECT_EQ(three.RASA, 11);
  EXPECT_EQ(three.PARAM[1], 49);

  // Where the converter functions answer 0 for an unknown word or code, the compiler stops with
  // the line and field at fault. In the last case 6 codes and 5 more make 11, one above the limit,
  // though neither field is too long alone.
  const std::pair<const char*, const char*> faults[] = {
      {"nr: 2\nrasa: Elf\n", "f.rec:2: 'rasa': 'Elf' is no race word"},
      {"nr: 2\nrasa: 0\n", "f.rec:2: 'rasa': 0 outside 1..54"},
      {"nr: 2\nrasa: elf\nznaki: a Z\n", "f.rec:3: 'znaki': 'Z' is no attribute code text"},
      {"nr: 2\nrasa: elf\nznaki: ab\n", "f.rec:3: 'znaki': 'ab' is no attribute code text"},
      {"nr: 2\nrasa: elf\ncechy: 1 2 3 4 5 6\nznaki: a s z u w\n",
       "f.rec:4: 'znaki': 11 attribute codes with those of 'cechy', at most 10"},
  };
  for (const auto& [source, message] : faults)
    EXPECT_EQ(testsupport::first_error(testsupport::compile(source, recc::creatures::static_kind())), message)
        << source;
}

// --- the tool ---------------------------------------------------------------

using testsupport::ToolRun;

ToolRun konwert(const std::string& args) { return testsupport::run_tool("konwert", args); }

class KonwertTool : public ::testing::Test {
 protected:
  testsupport::DataDir dir;
};

// The item goes through the tool and the record compiler on one side and straight through
// KONWERTSTRTOTOBJ on the other, and both records must be equal in every field.
TEST_F(KonwertTool, AnItemBecomesABlockTheCompilerTurnsIntoTheSameRecord) {
  ToolRun r = konwert("przedmiot 32 'krótki miecz' '60;1;1200;1;11' 'Prosta klinga.' '+3d-1a'");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(r.out,
            "numer: 32\nnazwa: krótki miecz\nopis: Prosta klinga.\ncena: 60\nlevel: 1\nwaga: 1200\n"
            "il: 1\ntyp: 11\nmodyf: +3d-1a\n");
  testsupport::Compiled c = testsupport::compile(r.out, recc::catalogues::catalogue_kind());
  ASSERT_EQ(testsupport::first_error(c), "");
  TOBJ want;
  KONWERTY::KONWERTSTRTOTOBJ("32", "krótki miecz"_w, "60;1;1200;1;11", "Prosta klinga.", "+3d-1a", want);
  // Item 32 is the record at index 31.
  EXPECT_EQ(items::decode_record(testsupport::record_image(c, 31, items::RECORD_SIZE)), want);
}

TEST_F(KonwertTool, AFileOfItems) {
  dir.write("items.txt",
            std::string("# numer | nazwa | pola | opis | modyfikatory\n"
                        "1 | długi miecz | 450;3;2200;1;11 | Prosta klinga. | +6d\n"
                        "\n"
                        "7|bochenek chleba|2;0;300;0;6||+5G+5q\n"
                        "9 | \"cytat\" | 1;0;1;0;10\n"));
  ToolRun r = konwert("przedmioty items.txt");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("items.txt:4: warning: pair 2 (5) has no modifier code letter and is left out"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("numer: 1\nnazwa: długi miecz\n"), std::string::npos) << r.out;
  // Fields that are 0 or empty get no line: item 7 has no opis, level or il. Of its two modifiers
  // only +5G is left, because code 0 cannot be written as a letter.
  EXPECT_NE(r.out.find("numer: 7\nnazwa: bochenek chleba\ncena: 2\nwaga: 300\ntyp: 6\nmodyf: +5G\n"),
            std::string::npos)
      << r.out;

  // Written into a file, the blocks compile.
  r = konwert("przedmioty -o obj.rec items.txt");
  ASSERT_EQ(r.status, 0) << r.out;
  const std::vector<Byte> bytes = dir.read("obj.rec");
  testsupport::Compiled c =
      testsupport::compile(std::string(bytes.begin(), bytes.end()), recc::catalogues::catalogue_kind());
  ASSERT_EQ(testsupport::first_error(c), "");
  // Item 9 sits at index 8. Its quotes must come through the block and the compiler as part of the
  // name.
  EXPECT_EQ(items::decode_record(testsupport::record_image(c, 8, items::RECORD_SIZE)).NAZWA.str(), "\"cytat\"");
}

TEST_F(KonwertTool, RefusesWhatTheCatalogueWouldRefuse) {
  struct Case {
    const char* line;
    const char* message;
  };
  const Case cases[] = {
      {"x | miecz | 1;0;1;1;11", "items.txt:2: the item number 'x' is not a number 1..65535"},
      {"70000 | miecz | 1;0;1;1;11", "items.txt:2: the item number 70000 does not fit 1..65535"},
      {"5 | | 1;0;1;1;11", "items.txt:2: the item has no name"},
      {"5 | miecz | 1;0;1;1;40", "items.txt:2: type 40 outside 1..39"},
      {"5 | miecz | 1;0;1;29;11", "items.txt:2: wear slot 29 outside 0..28"},
      {"5 | miecz | -1;0;1;1;11", "items.txt:2: the price -1 is below 0"},
      {"5 | miecz | 1;0;1;1;11 | | +123456789d", "items.txt:2: pair 1: the amount 123456789 has more than 8 digits"},
      {"5 | miecz | 1;0;1;1;11 | a | b | c", "items.txt:2: 6 fields, at most 5"},
      {"1 | miecz | 1;0;1;1;11", "items.txt:2: item 1 is already given at items.txt:1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    dir.write("items.txt", std::string("1 | nóż | 1;0;1;1;12\n") + c.line + "\n");
    dir.write("obj.rec", std::string("old"));
    ToolRun r = konwert("przedmioty -o obj.rec items.txt");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
    EXPECT_EQ(dir.read("obj.rec"), (std::vector<Byte>{'o', 'l', 'd'}));
  }
  // What the conversion loses is said.
  ToolRun r = konwert("przedmiot 3 nóż '1;300;x;1;12' '' '+1m+1m+1m+1m+1m+1m+1m+1m+1m+1m+1m'");
  // Losses that the record format forces are warnings, so the status stays 0. The level is cut as
  // in the plain conversion, 300 to 44, and the eleventh pair is dropped.
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("konwert: warning: the level 300 does not fit 0..255: 44"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("konwert: warning: the weight 'x' is not a number: 0"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("konwert: warning: more than ten modifier pairs: the rest is not read"), std::string::npos)
      << r.out;
}

TEST_F(KonwertTool, RacesCodesAndUsage) {
  ToolRun r = konwert("rasa elf 'stwor chaosu' ork");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(r.out, "elf: 4\nstwor chaosu: 33\nork: 11\n");
  // One unknown word is enough for status 1, yet its line is still printed, as are those of the
  // known codes in the 'cecha' run below.
  r = konwert("rasa Elf");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "Elf: 0 (no race of that word)\n");
  r = konwert("cecha a '*' q Z");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "a: 4\n*: 33\nq: 49\nZ: 0 (no attribute of that code)\n");
  // An option without its value, or doubled, is wrong usage, never a source file named "-o".
  for (const char* args : {"", "przedmiot 1 2", "rasa", "nic", "przedmioty", "przedmioty -o", "przedmioty -o x.rec",
                           "przedmioty -o x.rec -o", "przedmioty -o -o x.txt", "przedmioty x.txt -o"}) {
    r = konwert(args);
    // Status 2 is kept for wrong usage. Input that was named properly but cannot be used, such as
    // the unreadable file below, ends with 1.
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_NE(r.out.find("usage: konwert przedmiot NUMER"), std::string::npos) << r.out;
  }
  r = konwert("przedmioty missing.txt");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find("missing.txt: cannot read"), std::string::npos) << r.out;
}

}  // namespace
