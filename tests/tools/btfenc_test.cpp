// The encoder tool as the content build runs it.
#include <gtest/gtest.h>


#include <cstdio>
#include <string>
#include <vector>

#include "codec/cp1250.h"
#include "support/data_dir.h"
#include "support/run_tool.h"
#include "support/text_state.h"
#include "text/btf.h"

using testsupport::DataDir;

namespace {

using testsupport::ToolRun;

// Runs the btfenc tool on small sources and reads the result back with btf::read_all_lines, or as
// raw bytes where exact content matters. Sources and targets are relative names in the DataDir of
// the fixture, shared by test and tool. Refused sources must give a nonzero status, name file and
// line, and leave the target untouched.
ToolRun btfenc(const std::string& args) { return testsupport::run_tool("btfenc", args); }

class Btfenc : public ::testing::Test {
 protected:
  // Called on both sides of a test so that no state of the text files passes from one test to the
  // next.
  void SetUp() override { COMMON::INITPLIKBTF(); }
  void TearDown() override { COMMON::INITPLIKBTF(); }
  testsupport::TextState text;
  DataDir dir;
};

TEST_F(Btfenc, EncodesASource) {
  dir.write("src.txt", std::string("a\n\n\n# comment\nb\n"));
  ToolRun r = btfenc("src.txt out.dat");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(r.out, "Kodowanie: out.dat...gotowe.\n");
  // The two blank lines become one, the comment line disappears, and an empty line stands at each
  // end.
  EXPECT_EQ(btf::read_all_lines("out.dat"), (std::vector<std::string>{"", "a", "", "b", ""}));
  // Quiet, and the same bytes on every run.
  r = btfenc("-q src.txt again.dat");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(dir.read("again.dat"), dir.read("out.dat"));
}

TEST_F(Btfenc, ConvertsUtf8Sources) {
  dir.write("src.txt", std::string("Zażółć gęślą jaźń\n"));
  ToolRun r = btfenc("-q -u src.txt out.dat");
  EXPECT_EQ(r.status, 0) << r.out;
  // The expected text is in Windows-1250, which is what -u must turn the UTF-8 source into.
  EXPECT_EQ(btf::read_all_lines("out.dat"), (std::vector<std::string>{"", "Zażółć gęślą jaźń"_w, ""}));
}

TEST_F(Btfenc, RefusesWithTheSourceLine) {
  struct Case {
    const char* what;
    std::string source;
    const char* args;
    const char* where;
  };
  const Case cases[] = {
      {"a line over 248 characters", "ok\n" + std::string(248, 'x') + "\n" + std::string(249, 'y') + "\n",
       "-q src.txt out.dat", "src.txt:3"},
      {"byte 1", std::string("ok\n\nx\1y\n"), "-q src.txt out.dat", "src.txt:3"},
      {"byte 254", std::string("\xFE\n"), "-q src.txt out.dat", "src.txt:1"},
      {"no UTF-8", std::string("ok\n\xB9\n"), "-q -u src.txt out.dat", "src.txt:2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Written anew for each case, so a target damaged by one case cannot affect the next.
    dir.write("out.dat", std::string("old"));
    dir.write("src.txt", c.source);
    ToolRun r = btfenc(c.args);
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.out.find(c.where), std::string::npos) << r.out;
    // The target is left as it was.
    EXPECT_EQ(dir.read("out.dat"), (std::vector<Byte>{'o', 'l', 'd'}));
  }
}

TEST_F(Btfenc, UsageAndMissingSource) {
  ToolRun r = btfenc("");
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.out.find("usage: btfenc"), std::string::npos) << r.out;
  r = btfenc("missing.txt out.dat");
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.out.find("missing.txt"), std::string::npos) << r.out;
}

}  // namespace
