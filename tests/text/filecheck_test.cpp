#include "text/filecheck.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "codec/cp1250.h"
#include "support/data_dir.h"
#include "support/text_state.h"
#include "text/btf.h"
#include "text/random.h"

using testsupport::DataDir;
using testsupport::exit_code_of;
using testsupport::TextState;

namespace {

class FileCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    COMMON::INITPLIKBTF();
    saved_table = CHECKARE::KTORYRANDOM;
    saved_count = CHECKARE::ILE;
    dir.write_btf("dat/tn.dat", {"inne:", "x", "", "pliki:", "dat\\a.dat", "dat\\sub\\b.dat", "c.dat"});
    dir.write("dat/a.dat", std::string(10, 'a'));
    dir.write("dat/sub/b.dat", std::string(65536 + 20, 'b'));
    dir.write("c.dat", std::string());
  }
  void TearDown() override {
    CHECKARE::KTORYRANDOM = saved_table;
    CHECKARE::ILE = saved_count;
    COMMON::INITPLIKBTF();
  }
  void table(const std::vector<LongInt>& sizes) {
    sizes_ = sizes;
    CHECKARE::KTORYRANDOM = sizes_.data();
    CHECKARE::ILE = static_cast<int>(sizes_.size());
  }
  const LongInt* saved_table = nullptr;
  int saved_count = 0;
  std::vector<LongInt> sizes_;
  TextState text;
  DataDir dir;
};

TEST_F(FileCheck, ReleasedFilesPassSilently) {
  // Only the low 16 bits count, of the table and of the sizes: b.dat is
  // 65536 bytes longer than its entry says, and the entry of a.dat carries
  // high bits.
  table({3 * 65536 + 10, 20, 0});
  EXPECT_TRUE(TARVIK::CHECKFILES());
  EXPECT_EQ(text.take(), "");
  // The file list is closed again.
  EXPECT_EQ(COMMON::ADDPLIK(), 1);
}

TEST_F(FileCheck, TheFirstChangedFileIsReportedAndEndsTheComparing) {
  table({11, 21, 5});
  // b.dat and c.dat would not match either: they are not compared.
  EXPECT_FALSE(TARVIK::CHECKFILES());
  EXPECT_EQ(text.take(), "\n" + "Błąd, plik dat/a.dat jest zmieniony. 11:10\n"_w);
}

TEST_F(FileCheck, ALaterChangedFile) {
  table({10, 20, 7});
  EXPECT_FALSE(TARVIK::CHECKFILES());
  EXPECT_EQ(text.take(), "\n" + "Błąd, plik c.dat jest zmieniony. 7:0\n"_w);
}

TEST_F(FileCheck, AMissingFileEndsTheProgram) {
  table({10, 20, 0});
  ::remove((dir.path() + "/dat/sub/b.dat").c_str());
  EXPECT_EQ(exit_code_of([] { TARVIK::CHECKFILES(); }), 1);
  EXPECT_EQ(text.take(), "\n" + "Błąd, brak pliku dat/sub/b.dat."_w + "\n");
  // Also when its expected size is 0 (as that of an empty file), and when an
  // earlier file is only changed.
  dir.write("dat/sub/b.dat", std::string(20, 'b'));
  ::remove((dir.path() + "/c.dat").c_str());
  table({10, 20 + 65536, 0});
  EXPECT_EQ(exit_code_of([] { TARVIK::CHECKFILES(); }), 1);
  EXPECT_EQ(text.take(), "\n" + "Błąd, brak pliku c.dat."_w + "\n");
  table({11, 20, 0});
  EXPECT_EQ(exit_code_of([] { TARVIK::CHECKFILES(); }), 1);
  EXPECT_EQ(text.take(), "\n" + "Błąd, plik dat/a.dat jest zmieniony. 11:10\n"_w + "\n" +
                             "Błąd, brak pliku c.dat."_w + "\n");
  // Not listed, not looked for.
  table({10});
  EXPECT_TRUE(TARVIK::CHECKFILES());
}

// The check draws nothing and fixes no seed: what the game draws after it
// goes on from the game's own state.
TEST_F(FileCheck, LeavesTheGameGeneratorAlone) {
  for (const std::vector<LongInt>& sizes : {std::vector<LongInt>{10, 20, 0}, std::vector<LongInt>{11, 20, 0}}) {
    table(sizes);
    for (LongWord seed : {3u, 0x43484b46u}) {
      SetRandSeed(seed);
      Random(7);
      const LongWord expected = Random(1000000);
      SetRandSeed(seed);
      Random(7);
      TARVIK::CHECKFILES();
      EXPECT_EQ(Random(1000000), expected) << seed;
      EXPECT_EQ(RandSeed, seed);
    }
  }
  text.take();
}

TEST_F(FileCheck, AnEmptyTableChecksNothing) {
  CHECKARE::KTORYRANDOM = nullptr;
  CHECKARE::ILE = 0;
  ::remove((dir.path() + "/dat/tn.dat").c_str());
  EXPECT_TRUE(TARVIK::CHECKFILES());
  EXPECT_EQ(text.take(), "");
}

TEST_F(FileCheck, AListShorterThanTheTable) {
  // The empty line that ends the file stands where the next name should: it
  // names no file, which is reported as changed; the name after it is read
  // past the end of the file, which ends the program.
  table({10, 20, 0, 5, 6});
  EXPECT_EQ(exit_code_of([] { TARVIK::CHECKFILES(); }), 1);
  const std::string out = text.take();
  EXPECT_EQ(out.find("\n" + "Błąd, plik  jest zmieniony. 5:0\n"_w), 0u) << out;
  // The next name is read past the end of the file.
  EXPECT_NE(out.find("(BRBTF)"), std::string::npos) << out;
}

TEST_F(FileCheck, AFileWithoutTheListIsAReadError) {
  dir.write_btf("dat/tn.dat", {"inne:", "dat\\a.dat"});
  table({10});
  EXPECT_EQ(exit_code_of([] { TARVIK::CHECKFILES(); }), 1);
  EXPECT_NE(text.take().find("(BRBTF)"), std::string::npos);
}

TEST_F(FileCheck, FileHelpers) {
  EXPECT_EQ(COMMON::LICZPLIK("dat\\sub\\b.dat"), 65536 + 20);
  EXPECT_EQ(COMMON::LICZPLIK("c.dat"), 0);
  EXPECT_TRUE(COMMON::FILEEXIST("dat\\a.dat"));
  EXPECT_TRUE(COMMON::FILEEXIST("c.dat"));
  EXPECT_FALSE(COMMON::FILEEXIST("brak.dat"));
  EXPECT_FALSE(COMMON::FILEEXIST("dat"));  // a directory is not a file
  EXPECT_EQ(text.take(), "");
  EXPECT_EQ(exit_code_of([] { COMMON::LICZPLIK("brak.dat"); }), 1);
  EXPECT_NE(text.take().find("brak.dat"), std::string::npos);
}

TEST_F(FileCheck, CopyingFiles) {
  std::string data;
  for (int i = 0; i < 5000; ++i) data += static_cast<char>(i * 7);
  dir.write("src.bin", data);
  dir.write("dst.bin", std::string(9000, 'x'));
  EXPECT_TRUE(COMMON::COPYFILES("src.bin", "dst.bin"));
  EXPECT_EQ(dir.read("dst.bin"), std::vector<Byte>(data.begin(), data.end()));
  EXPECT_TRUE(COMMON::COPYFILES("c.dat", "dat\\kopia.dat"));
  EXPECT_TRUE(dir.read("dat/kopia.dat").empty());
  EXPECT_TRUE(COMMON::FILEEXIST("dat/kopia.dat"));
  EXPECT_EQ(text.take(), "");
}

TEST_F(FileCheck, AShortWriteIsReported) {
  struct stat st{};
  if (::stat("/dev/full", &st) != 0) GTEST_SKIP() << "no /dev/full";
  dir.write("src.bin", std::string(5000, 'z'));
  EXPECT_FALSE(COMMON::COPYFILES("src.bin", "/dev/full"));
  EXPECT_NE(text.take().find("Błąd zapisu pliku /dev/full"_w), std::string::npos);
}

TEST_F(FileCheck, CopyingFromOrToAFileThatCannotBeOpened) {
  dir.write("src.bin", std::string("abc"));
  EXPECT_EQ(exit_code_of([] { COMMON::COPYFILES("brak.bin", "dst.bin"); }), 1);
  EXPECT_NE(text.take().find("brak.bin"), std::string::npos);
  EXPECT_FALSE(COMMON::FILEEXIST("dst.bin"));
  EXPECT_EQ(exit_code_of([] { COMMON::COPYFILES("src.bin", "brak/dst.bin"); }), 1);
  EXPECT_NE(text.take().find("brak/dst.bin"), std::string::npos);
}

}  // namespace
