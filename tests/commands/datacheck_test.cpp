/*
 * Runs the start-up check of the record files against small images written into a test data
 * directory, and compares its exit code and printed line. Damage gives code 1 and one Polish line,
 * while a pass gives -1 and no text. The last test covers the wording alone, turning a decoder's
 * error into that line.
 */
#include "commands/datacheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codec/cp1250.h"
#include "platform/files.h"
#include "state/item.h"
#include "state/shops.h"
#include "state/tavern.h"
#include "support/data_dir.h"
#include "support/text_state.h"

using testsupport::DataDir;
using testsupport::exit_code_of;
using testsupport::TextState;

namespace {

class RecordFileCheck : public ::testing::Test {
 protected:
  // The sound starting point, two taverns and three objects; the table test calls it again before
  // each case.
  void SetUp() override {
    put("dat/karczmy.dat", {codec::encode(TKARCZMA{}), codec::encode(TKARCZMA{})});
    put("dat/obj.dat", {codec::encode(TOBJ{}), codec::encode(TOBJ{}), codec::encode(TOBJ{})});
  }
  // Joins the records end to end with nothing between them, so a short last one makes a cut file
  // and an empty list a file of no bytes.
  void put(const std::string& name, const std::vector<std::vector<Byte>>& records) {
    std::vector<Byte> all;
    for (const auto& r : records) all.insert(all.end(), r.begin(), r.end());
    dir.write(name, all);
    platform::files::forget(name);
  }
  // The check's exit code and the line it printed.
  std::pair<int, std::string> check() {
    // Drops text left from an earlier run, so that only this check's output is compared.
    text.take();
    const int code = exit_code_of([] { datacheck::check_record_files(); });
    std::string out = text.take();
    while (!out.empty() && (out.front() == '\n' || out.front() == '\r')) out.erase(out.begin());
    return {code, out};
  }
  TextState text;
  DataDir dir;
};

TEST_F(RecordFileCheck, SoundFilesPassSilentlyAndFilesNotShippedAreNotItsBusiness) {
  EXPECT_EQ(check(), (std::pair<int, std::string>{-1, ""}));
}

TEST_F(RecordFileCheck, ADamagedFileEndsStartUpInOneLineNamingItAndTheRecord) {
  std::vector<Byte> tavern = codec::encode(TKARCZMA{});
  std::vector<Byte> long_name = codec::encode(TOBJ{});
  long_name[0] = 41;  // a name longer than its field
  std::vector<Byte> high_slot = codec::encode(TOBJ{});
  high_slot[132] = 29;  // a wear slot past the named ones is no damage
  high_slot[133] = 40;
  // Records are counted from 1: three bytes after one whole tavern are an incomplete record 2, and
  // a lone tavern short of its last byte is an incomplete record 1.
  struct Case {
    const char* what;
    const char* file;
    std::vector<std::vector<Byte>> records;
    std::string line;  // "" when the file passes
  } cases[] = {
      {"three bytes past the last record", "dat/karczmy.dat", {tavern, {1, 2, 3}},
       "Błąd, plik dat/karczmy.dat jest uszkodzony: rekord 2 jest niepełny.\n"_w},
      {"cut inside a record", "dat/karczmy.dat", {std::vector<Byte>(tavern.begin(), tavern.end() - 1)},
       "Błąd, plik dat/karczmy.dat jest uszkodzony: rekord 1 jest niepełny.\n"_w},
      {"a record its decoder refuses", "dat/obj.dat", {codec::encode(TOBJ{}), long_name},
       "Błąd, plik dat/obj.dat jest uszkodzony w rekordzie 2.\n"_w},
      {"a wear slot of 29 and a type of 40", "dat/obj.dat", {high_slot}, ""},
      {"an empty file", "dat/obj.dat", {}, ""},
      {"no containers", "dat/lokobj.dat", {}, "Błąd, plik dat/lokobj.dat jest uszkodzony: nie ma w nim rekordów.\n"_w},
      {"a hundred and one shops", "dat/shopinit.dat", std::vector<std::vector<Byte>>(101, codec::encode(TSHOP{})),
       "Błąd, plik dat/shopinit.dat jest uszkodzony: 101 rekordów, najwyżej 100.\n"_w},
  };
  for (const Case& c : cases) {
    // Undoes the previous case's damage to the tavern or object file. The empty dat/lokobj.dat is
    // not rewritten here and still lies there during the shop case, so a case expected to pass
    // belongs before it.
    SetUp();
    put(c.file, c.records);
    const auto [code, out] = check();
    EXPECT_EQ(code, c.line.empty() ? -1 : 1) << c.what;
    EXPECT_EQ(out, c.line) << c.what;
  }
}

TEST(DamagedLine, NamesTheFileAndTheRecordInPolish) {
  // The English reason is dropped, and with no record number in the error the line names only the
  // file.
  EXPECT_EQ(datacheck::damaged_line(codec::DamagedData("dat/obj.dat: cannot be opened")),
            "Błąd, plik dat/obj.dat jest uszkodzony."_w);
  EXPECT_EQ(datacheck::damaged_line(codec::DamagedData("dat/karczmy.dat record 3: image ends early (byte 7)")),
            "Błąd, plik dat/karczmy.dat jest uszkodzony w rekordzie 3."_w);
}

}  // namespace
