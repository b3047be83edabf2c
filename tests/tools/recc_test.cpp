// The record compiler: its text form, its count rules and its reports, in
// process on a sample record kind, and the recc and txtconv tools as the
// content build runs them.
#include <gtest/gtest.h>


#include <cstdio>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "codec/cp1250.h"
#include "codec/le.h"
#include "support/data_dir.h"
#include "support/run_tool.h"
#include "text/scrambler.h"
#include "support/recc_compile.h"
#include "tools/recc.h"

using testsupport::DataDir;

namespace {

// The record kind that these tests compile: two strings, a word, a byte, a real and a flag.
// fill_sample takes the values from a source block, transfer sets the stored layout and the
// limits, and sample_kind ties both to a recc::Kind. The compile and record helpers then turn
// source text into an image and read single records back out of it.
struct Sample {
  PStr<12> NAME;
  PStr<12> SECRET;
  SmallInt N = 0;
  Byte CODE = 0;
  Real R = 0;
  bool FLAG = false;
};

// The order of the calls is the byte order of the stored record: NAME at 0, SECRET at 13, N at 26,
// CODE at 28, R at 29, FLAG at 37. Reordering them changes the file form even if the struct stays
// as it is.
template <class IO>
constexpr void transfer(IO& io, Sample& v) {
  io.str(v.NAME);
  io.str(v.SECRET);
  io.i16(v.N);
  io.u8(v.CODE);
  // Narrower than the 0..255 that fill_sample accepts, so code 12 gets through the field reading
  // and is refused only here. Such a fault is reported at the first line of the block, with the
  // name of the kind, and not at the line of the field.
  io.check(v.CODE <= 9, "code above 9");
  io.f64(v.R);
  io.boolean(v.FLAG);
}
// 13 + 13 + 2 + 1 + 8 + 1: a string of 12 takes 13 bytes. The tests below use the literal 38 for
// image sizes and offsets, so a change of layout must stop here first.
static_assert(codec::size_of<Sample>() == 38);

// Only name is required; the fields read through the _or calls fall back to a default when the
// block leaves them out. The keys asked for here are the ones a block may use, and another key is
// an unknown field.
void fill_sample(recc::Block& b, Sample& s) {
  b.str("name", s.NAME);
  b.str_or("secret", s.SECRET, recc::Text::kScrambled);
  s.N = b.integer_or<SmallInt>("n", 0, -100, 100);
  s.CODE = b.integer_or<Byte>("code", 0);
  s.R = b.real_or("r", 0);
  s.FLAG = b.flag_or("flag", false);
}

// A min or max of 0 sets no bound. Numbered kinds need an extra field nr in each block, which
// fill_sample does not read itself.
recc::Kind sample_kind(recc::Placement p = recc::Placement::kInOrder, std::size_t min = 0,
                       std::size_t max = 0) {
  return recc::make_kind<Sample>("sample", "test records", p, min, max, fill_sample);
}

using testsupport::Compiled;

Compiled compile(const std::string& source, const recc::Kind& kind = sample_kind()) {
  return testsupport::compile(source, kind);
}

// The index counts from 0, so the block with nr: 3 is record 2.
Sample record(const Compiled& c, std::size_t i) { return testsupport::record<Sample>(c, i); }

// Ends each message with a line break, so comparing the joined text checks the number and the
// order of the messages as well as their wording.
std::string joined(const std::vector<std::string>& v) {
  std::string s;
  for (const auto& e : v) s += e + "\n";
  return s;
}

// Covers the comment inside a block, which neither ends the block nor joins the value, and
// continuation lines, which are joined by one space whatever their indent. Quotes keep the outer
// blanks that a bare value loses.
TEST(ReccForm, SplitsBlocksAndReadsValues) {
  std::vector<std::string> errors;
  auto blocks = recc::parse("f.rec",
                            "# a comment\n"
                            "name: Miecz   \n"
                            "opis: \"  z blankami  \"\n"
                            "  # a comment inside a block\n"
                            "uwagi: pierwsza\n"
                            "   druga\n"
                            "\ttrzecia\n"
                            "\n\n   \n"
                            "name: \"cytat \\\"w\\\" \\\\ środku\"\r\n"
                            "url: a:b:c\n",
                            errors);
  ASSERT_EQ(errors, std::vector<std::string>{});
  ASSERT_EQ(blocks.size(), 2u);
  ASSERT_EQ(blocks[0].fields.size(), 3u);
  EXPECT_EQ(blocks[0].line, 2u);
  EXPECT_EQ(blocks[0].fields[0].value, "Miecz");
  EXPECT_EQ(blocks[0].fields[1].value, "  z blankami  ");
  EXPECT_EQ(blocks[0].fields[2].value, "pierwsza druga trzecia");
  EXPECT_EQ(blocks[0].fields[2].line, 5u);
  EXPECT_EQ(blocks[1].line, 11u);
  EXPECT_EQ(blocks[1].fields[0].value, "cytat \"w\" \\ środku");
  // Only the first colon separates key and value.
  EXPECT_EQ(blocks[1].fields[1].value, "a:b:c");
}

TEST(ReccForm, ReportsSyntaxFaultsWithTheirLines) {
  struct Case {
    const char* source;
    const char* error;
  } cases[] = {
      {"name: a\nnot a field\n", "f.rec:2: expected a line 'key: value'"},
      {"name: a\n: empty key\n", "f.rec:2: expected a line 'key: value'"},
      {"na me: a\n", "f.rec:1: expected a line 'key: value'"},
      {"  indented first\n", "f.rec:1: an indented line continues nothing"},
      {"name: a\n\n  after a blank line\n", "f.rec:3: an indented line continues nothing"},
      {"name: a\nopis: \"open\n", "f.rec:2: 'opis': the quotes do not close"},
      {"opis: \"closed\" and more\n", "f.rec:1: 'opis': the quotes do not close"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> errors;
    recc::parse("f.rec", c.source, errors);
    ASSERT_EQ(errors.size(), 1u) << c.source << joined(errors);
    // rfind from position 0 can match only at the start, so this is a prefix test: the file, line
    // and wording are fixed, while a message may go on after them.
    EXPECT_EQ(errors[0].rfind(c.error, 0), 0u) << errors[0];
  }
}

TEST(ReccCompile, EncodesRecordsInSourceOrder) {
  Compiled c = compile(
      "name: Łódź\nsecret: tajne\nn: -7\ncode: 9\nr: 2.5\nflag: tak\n\n"
      "name: ąęśćźżółńĄĘŚ\n");
  ASSERT_EQ(c.errors, std::vector<std::string>{});
  ASSERT_EQ(c.image.size(), 2u * 38);
  Sample a = record(c, 0);
  // The source is UTF-8 and the record holds Windows-1250, hence the _w literals for text with
  // Polish letters.
  EXPECT_EQ(a.NAME.str(), "Łódź"_w);
  // Stored scrambled, as the game unscrambles it after reading.
  EXPECT_EQ(a.SECRET.str(), COMMON::ZAKOD(true, "tajne"));
  EXPECT_EQ(COMMON::ZAKOD(false, a.SECRET.str()), "tajne");
  EXPECT_EQ(a.N, -7);
  EXPECT_EQ(a.CODE, 9);
  EXPECT_EQ(a.R, 2.5);
  EXPECT_TRUE(a.FLAG);
  // Twelve Polish letters fill a 12-character field exactly.
  Sample b = record(c, 1);
  // These letters take 24 bytes in the UTF-8 source, so the limit of 12 has to count characters
  // after the conversion.
  EXPECT_EQ(b.NAME.str(), "ąęśćźżółńĄĘŚ"_w);
  EXPECT_EQ(b.SECRET.str(), "");
  EXPECT_FALSE(b.FLAG);
}

// Blocks may come in any order. The image ends at the highest number given, here 3, and not at the
// upper bound of 10.
TEST(ReccCompile, NumberedRecordsStandAtTheirIndexWithGapsZeroed) {
  recc::Kind k = sample_kind(recc::Placement::kNumbered, 0, 10);
  Compiled c = compile("nr: 3\nname: trzeci\n\nnr: 1\nname: pierwszy\n", k);
  ASSERT_EQ(c.errors, std::vector<std::string>{});
  ASSERT_EQ(c.image.size(), 3u * 38);
  EXPECT_EQ(record(c, 0).NAME.str(), "pierwszy");
  EXPECT_EQ(record(c, 2).NAME.str(), "trzeci");
  // Bytes 38 to 75 are record 2, which has no block. The raw bytes are compared so that stray data
  // in an unused part of a string would show too.
  EXPECT_EQ(std::vector<Byte>(c.image.begin() + 38, c.image.begin() + 76), std::vector<Byte>(38, 0));
  // A file of a fixed length is padded with empty records.
  c = compile("nr: 2\nname: drugi\n", sample_kind(recc::Placement::kNumbered, 5, 5));
  ASSERT_EQ(c.errors, std::vector<std::string>{});
  EXPECT_EQ(c.image.size(), 5u * 38);
  EXPECT_EQ(record(c, 1).NAME.str(), "drugi");
}

TEST(ReccCompile, ReportsFieldFaultsAtTheirLines) {
  recc::Kind numbered = sample_kind(recc::Placement::kNumbered, 0, 10);
  struct Case {
    const char* source;
    bool numbered;
    const char* error;
  } cases[] = {
      {"name: a\ncolour: red\n", false, "f.rec:2: 'colour': unknown field"},
      {"name: a\nname: b\n", false, "f.rec:2: 'name': given twice (first at line 1)"},
      {"# head\nn: 3\n", false, "f.rec:2: missing field 'name'"},
      {"name: a\nn: 1x\n", false, "f.rec:2: 'n': '1x' is not a whole number"},
      {"name: a\nn:\n", false, "f.rec:2: 'n': '' is not a whole number"},
      {"name: a\nn: 101\n", false, "f.rec:2: 'n': 101 outside -100..100"},
      {"name: a\nn: 99999999999999999999\n", false, "f.rec:2: 'n': 99999999999999999999 outside"},
      {"name: a\ncode: -1\n", false, "f.rec:2: 'code': -1 outside 0..255"},
      {"name: abcdefghijklm\n", false, "f.rec:1: 'name': text of 13 characters, at most 12"},
      {"name: café\n", false, "f.rec:1: 'name': character 4 of the value is neither ASCII nor a Polish letter"},
      {"name: a\nr: 1,5\n", false, "f.rec:2: 'r': '1,5' is not a real number"},
      {"name: a\nr: inf\n", false, "f.rec:2: 'r': 'inf' is not a real number"},
      {"name: a\nflag: może\n", false, "f.rec:2: 'flag': 'może' is neither tak nor nie"},
      // The record's own checks refuse what the game would refuse.
      {"name: a\ncode: 12\n", false, "f.rec:1: sample: code above 9"},
      {"name: a\n", true, "f.rec:1: missing field 'nr'"},
      {"nr: 0\nname: a\n", true, "f.rec:1: 'nr': 0 outside 1..10"},
      {"nr: 11\nname: a\n", true, "f.rec:1: 'nr': 11 outside 1..10"},
      {"nr: 2\nname: a\n\nnr: 2\nname: b\n", true, "f.rec:4: 'nr': record 2 is already given at line 1"},
  };
  for (const Case& c : cases) {
    Compiled r = c.numbered ? compile(c.source, numbered) : compile(c.source);
    ASSERT_EQ(r.errors.size(), 1u) << c.source << joined(r.errors);
    EXPECT_EQ(r.errors[0].rfind(c.error, 0), 0u) << r.errors[0];
  }
}

TEST(ReccCompile, ReportsEveryFaultyBlockAndTheRecordCount) {
  Compiled c = compile("name: a\nn: x\n\nname: b\n\nname: c\nzzz: 1\n");
  EXPECT_EQ(joined(c.errors),
            "f.rec:2: 'n': 'x' is not a whole number\n"
            "f.rec:7: 'zzz': unknown field\n");
  c = compile("name: a\n\nname: b\n\nname: c\n", sample_kind(recc::Placement::kInOrder, 0, 2));
  EXPECT_EQ(joined(c.errors), "f.rec:5: too many records for sample: 3, at most 2\n");
  c = compile("name: a\n", sample_kind(recc::Placement::kInOrder, 2, 0));
  EXPECT_EQ(joined(c.errors), "f.rec:1: too few records for sample: 1, at least 2\n");
  // A numbered kind without a bound of its own still refuses a wild number.
  c = compile("nr: 70000\nname: a\n", sample_kind(recc::Placement::kNumbered));
  EXPECT_EQ(joined(c.errors), "f.rec:1: 'nr': 70000 outside 1..65535\n");
}

// The directory, with either kind of slash, the extension and a number at the end of the name are
// dropped, so prof3.dat is of kind prof.
TEST(ReccCompile, KindComesFromTheTargetName) {
  EXPECT_EQ(recc::kind_of_target("build/game/dat/prof3.dat"), "prof");
  EXPECT_EQ(recc::kind_of_target("obj.dat"), "obj");
  EXPECT_EQ(recc::kind_of_target("dat\\czary.dat"), "czary");
}

using testsupport::run_tool;
using testsupport::ToolRun;

// Exit status 1 stands for a fault in the input, 2 for a wrong command line. After a fault the
// target must not exist, or a later build step could take it for a finished file.
TEST(ReccTool, StopsOnAFaultWithTheSourceLineAndWritesNothing) {
  DataDir dir;
  dir.write("x.dat.rec", std::string("# head\nname: a\nthis is no field\n"));
  ToolRun r = run_tool("recc", "-q x.dat.rec x.dat");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out.rfind("x.dat.rec:3: expected a line 'key: value'", 0), 0u) << r.out;
  EXPECT_FALSE(std::filesystem::exists(dir.path() + "/x.dat"));

  dir.write("y.dat.rec", std::string("name: a\n"));
  r = run_tool("recc", "-q -k nosuchkind y.dat.rec y.dat");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find("y.dat.rec:1: no record kind 'nosuchkind'"), std::string::npos) << r.out;
  EXPECT_FALSE(std::filesystem::exists(dir.path() + "/y.dat"));

  r = run_tool("recc", "-q missing.rec out.dat");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out.rfind("missing.rec: cannot read", 0), 0u) << r.out;

  EXPECT_EQ(run_tool("recc", "only-one-argument").status, 2);
  EXPECT_EQ(run_tool("recc", "-l").status, 0);
}

TEST(TxtconvTool, ConvertsUtf8ToWindows1250WithLfLineEnds) {
  DataDir dir;
  // The last line has no line end on purpose: the tool adds one, and turns the CR LF of the first
  // line into LF.
  dir.write("m.txt", std::string("[walka]\r\nŻółw\nbez końca"));
  ToolRun r = run_tool("txtconv", "m.txt out.txt");
  EXPECT_EQ(r.status, 0) << r.out;
  std::vector<Byte> out = dir.read("out.txt");
  EXPECT_EQ(std::string(out.begin(), out.end()), "[walka]\n"_w + "Żółw\nbez końca\n"_w);

  // Windows-1250 has no ï, so the second line cannot be converted. The good first line must not
  // leave a partial output file behind.
  dir.write("bad.txt", std::string("dobrze\nźle: naïve\n"));
  r = run_tool("txtconv", "bad.txt bad.out");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out.rfind("bad.txt:2:", 0), 0u) << r.out;
  EXPECT_FALSE(std::filesystem::exists(dir.path() + "/bad.out"));
}

}  // namespace
