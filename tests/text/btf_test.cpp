#include "text/btf.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "codec/cp1250.h"
#include "support/data_dir.h"
#include "support/text_state.h"
#include "text/random.h"

using testsupport::DataDir;
using testsupport::exit_code_of;
using testsupport::TextState;

namespace {

using Bytes = std::vector<Byte>;

constexpr char SEP = '\x01';
constexpr char END = '\xFE';

// The unscrambled payload (bytes 1..250) of record r of a file image.
std::string payload(const Bytes& file, std::size_t r) {
  TLINIA rec;
  rec.len = 250;
  for (std::size_t i = 0; i < 250; ++i) rec.data[i] = static_cast<char>(file.at(r * 251 + 1 + i));
  COMMON::ZAKODBIN(false, rec);
  return rec.str();
}

Bytes record(const std::string& p) { return testsupport::btf_image({p}); }

Bytes encode(const std::vector<std::string>& lines) {
  Bytes out;
  std::string error;
  EXPECT_TRUE(COMMON::ENCODE_LINES(lines, out, "src.txt", &error)) << error;
  return out;
}

// Every line of a file, read the way every caller reads.
std::vector<std::string> read_lines(const std::string& name) { return btf::read_all_lines(name); }

// The file walked with the reader's own calls, as the start-up list of
// dat/tn.dat is read.
std::vector<std::string> walk_lines(const std::string& name) {
  BTFFILE f(name);
  Byte slot = 0;
  COMMON::RESETBTF(f, slot, 0);
  std::vector<std::string> lines;
  std::string line;
  while (!COMMON::EOFBTF(f, slot)) {
    COMMON::READBTF(f, line, slot);
    lines.push_back(line);
  }
  COMMON::CLOSEBTF(f, slot);
  return lines;
}

bool has_control_bytes(const std::string& s) {
  for (char c : s) {
    Byte b = static_cast<Byte>(c);
    if ((b < 32 && b != '\n') || b == 127 || b == 0xFE) return true;
  }
  return false;
}

class Btf : public ::testing::Test {
 protected:
  void SetUp() override { COMMON::INITPLIKBTF(); }
  void TearDown() override { COMMON::INITPLIKBTF(); }
  TextState text;
  DataDir dir;
};

TEST_F(Btf, CommentsAndEmptyRunsMakeOneRecord) {
  Bytes file = encode({"a", "", "", "# comment", "b"});
  ASSERT_EQ(file.size(), 251u);
  EXPECT_EQ(file[0], 250);
  std::string p = payload(file, 0);
  EXPECT_EQ(p.substr(0, 8), std::string("\1\1a\1\1b\1\xFE", 8));
  // The fill after the end mark carries no meaning but stays below 128.
  for (std::size_t i = 8; i < 250; ++i) EXPECT_LT(static_cast<Byte>(p[i]), 128) << i;
  dir.write("t.dat", file);
  EXPECT_EQ(read_lines("t.dat"), (std::vector<std::string>{"", "a", "", "b", ""}));
}

TEST_F(Btf, EmptySourceGivesTwoEmptyLines) {
  Bytes file = encode({});
  ASSERT_EQ(file.size(), 251u);
  EXPECT_EQ(payload(file, 0).substr(0, 3), std::string("\1\1\xFE", 3));
  dir.write("t.dat", file);
  EXPECT_EQ(read_lines("t.dat"), (std::vector<std::string>{"", ""}));
}

TEST_F(Btf, EmptyLineFlagIgnoresComments) {
  // A comment between two empty lines does not stop them collapsing, and a
  // source that ends in an empty line gets no second one.
  dir.write("t.dat", encode({"a", "", "# x", "", "b", ""}));
  EXPECT_EQ(read_lines("t.dat"), (std::vector<std::string>{"", "a", "", "b", ""}));
  // A source ending in a comment ends like one ending in text.
  dir.write("u.dat", encode({"a", "# last"}));
  EXPECT_EQ(read_lines("u.dat"), (std::vector<std::string>{"", "a", ""}));
}

// A record takes a line while the line's length plus the counter stays below
// 248; the counter is the record's length less its first separator, so 101
// after the first line A of 100 characters (record 1 1 A).
struct FillCase {
  std::size_t first, second;
  std::vector<std::string> payloads;  // expected payload of each record, up to its end mark
  std::vector<std::string> lines;     // the lines read back, A and B standing for the two
};

class BtfFill : public Btf, public ::testing::WithParamInterface<FillCase> {};

TEST_P(BtfFill, LinesAreNeverSplit) {
  const FillCase& c = GetParam();
  std::string a(c.first, 'a'), b(c.second, 'b');
  Bytes file = encode({a, b});
  ASSERT_EQ(file.size(), 251 * c.payloads.size());
  for (std::size_t r = 0; r < c.payloads.size(); ++r) {
    std::string want;
    for (char ch : c.payloads[r]) {
      if (ch == 'A') want += a;
      else if (ch == 'B') want += b;
      else if (ch == '.') want += SEP;
      else want += ch;
    }
    want += END;
    EXPECT_EQ(payload(file, r).substr(0, want.size()), want) << "record " << r;
    EXPECT_EQ(file[r * 251], 250);
  }
  std::vector<std::string> want;
  for (const std::string& l : c.lines) want.push_back(l == "A" ? a : l == "B" ? b : l);
  dir.write("t.dat", file);
  EXPECT_EQ(read_lines("t.dat"), want);
}

// Records written as patterns: "." a separator, A and B the two lines.
INSTANTIATE_TEST_SUITE_P(
    Cases, BtfFill,
    ::testing::Values(
        // 1 + 100 = 101; 101 + 146 = 247 fits, so the record is full (249 + end
        // mark); the closing empty line (counter 248) opens a second record,
        // which then starts with two separators and reads as two empty lines.
        FillCase{100, 146, {"..A.B", ".."}, {"", "A", "B", "", ""}},
        // 101 + 147 = 248 does not fit: B opens the second record.
        FillCase{100, 147, {"..A", ".B."}, {"", "A", "B", ""}},
        // A line of 248 does not fit behind the first separator: it fills a
        // record alone, and the first record holds only the empty line.
        FillCase{248, 1, {".", ".A", ".B."}, {"", "A", "B", ""}},
        FillCase{10, 10, {"..A.B."}, {"", "A", "B", ""}}),
    [](const ::testing::TestParamInfo<FillCase>& fill) {
      return "A" + std::to_string(fill.param.first) + "B" + std::to_string(fill.param.second);
    });

TEST_F(Btf, EndOfFileThenReadErrorReport) {
  dir.write("t.dat", encode({"x"}));
  BTFFILE f("t.dat");
  Byte slot = 0;
  COMMON::RESETBTF(f, slot, 3);
  std::string line;
  COMMON::READBTF(f, line, slot);
  COMMON::READBTF(f, line, slot);
  EXPECT_EQ(line, "x");
  EXPECT_FALSE(COMMON::EOFBTF(f, slot));
  COMMON::READBTF(f, line, slot);
  EXPECT_EQ(line, "");
  EXPECT_TRUE(COMMON::EOFBTF(f, slot));
  text.take();
  line = "poprzednia";
  EXPECT_EQ(exit_code_of([&] { COMMON::READBTF(f, line, slot); }), 1);
  std::string out = text.take();
  EXPECT_NE(out.find("(BRBTF) "), std::string::npos) << out;
  EXPECT_NE(out.find("Pozycja: 1  Rozmiar: 251"), std::string::npos) << out;
  EXPECT_NE(out.find("poprzednia"), std::string::npos) << out;
  // The payload is shown in hexadecimal, never as raw bytes: the record
  // starts 01 01 78 01 01 FE.
  EXPECT_NE(out.find("01 01 78 01 FE"), std::string::npos) << out;
  EXPECT_FALSE(has_control_bytes(out)) << out;
}

TEST_F(Btf, ScramblingTwiceRestoresTheImage) {
  std::mt19937 g(7);
  for (int round = 0; round < 50; ++round) {
    TLINIA rec;
    rec.len = 250;
    for (auto& c : rec.data) c = static_cast<char>(g());
    const TLINIA before = rec;
    COMMON::ZAKODBIN(true, rec);
    EXPECT_EQ(rec.len, 250);
    EXPECT_NE(rec, before);
    // The key repeats every six bytes and leaves no byte unchanged.
    for (std::size_t i = 0; i < 250; ++i) EXPECT_NE(rec.data[i], before.data[i]) << i;
    COMMON::ZAKODBIN(false, rec);
    EXPECT_EQ(rec, before);
  }
}

TEST_F(Btf, ReadingSeveralFilesAtOnce) {
  dir.write("a.dat", encode({"a1", "a2"}));
  dir.write("b.dat", encode({"b1", "b2"}));
  BTFFILE fa("a.dat"), fb("b.dat");
  Byte sa = 0, sb = 0;
  COMMON::RESETBTF(fa, sa, 1);
  COMMON::RESETBTF(fb, sb, 2);
  EXPECT_EQ(sa, 1);
  EXPECT_EQ(sb, 2);
  std::string la, lb;
  std::vector<std::string> seen;
  while (!COMMON::EOFBTF(fa, sa) || !COMMON::EOFBTF(fb, sb)) {
    if (!COMMON::EOFBTF(fa, sa)) {
      COMMON::READBTF(fa, la, sa);
      seen.push_back(la);
    }
    if (!COMMON::EOFBTF(fb, sb)) {
      COMMON::READBTF(fb, lb, sb);
      seen.push_back(lb);
    }
  }
  COMMON::CLOSEBTF(fa, sa);
  COMMON::CLOSEBTF(fb, sb);
  EXPECT_EQ(sa, 0);
  EXPECT_EQ(seen, (std::vector<std::string>{"", "", "a1", "b1", "a2", "b2", "", ""}));
}

TEST_F(Btf, DamagedFilesEndTheProgramWithAMessage) {
  Bytes good = encode({"ok"});
  struct Case {
    const char* what;
    Bytes image;
    const char* message;
  };
  Bytes cut(good.begin(), good.begin() + 200);
  Bytes longer = good;
  longer.resize(good.size() + 10, 0);
  Bytes second_cut = good;
  second_cut.insert(second_cut.end(), good.begin(), good.begin() + 250);
  // Payloads without an end mark: plain text, and one whose last byte is a
  // separator.
  Bytes no_end = record(std::string(250, 'x'));
  Bytes sep_last = record("\1" + std::string(248, 'x') + "\1");
  Bytes all_sep = record(std::string(250, '\1'));
  const Case cases[] = {
      {"cut inside the first record", cut, "Plik uszkodzony: rozmiar 200"},
      {"bytes after the last record", longer, "Plik uszkodzony: rozmiar 261"},
      {"cut inside the second record", second_cut, "Plik uszkodzony: rozmiar 501"},
      {"no end mark", no_end, "Rekord bez znacznika"},
      {"separator at the last byte", sep_last, "Rekord bez znacznika"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    COMMON::INITPLIKBTF();
    dir.write("t.dat", c.image);
    text.take();
    EXPECT_EQ(exit_code_of([] { walk_lines("t.dat"); }), 1);
    std::string out = text.take();
    EXPECT_NE(out.find("(BRBTF)"), std::string::npos) << out;
    EXPECT_NE(out.find(c.message), std::string::npos) << out;
    EXPECT_FALSE(has_control_bytes(out)) << out;
    // A file read whole during play is reported in one line and has no
    // lines; nothing ends.
    COMMON::INITPLIKBTF();
    std::vector<std::string> lines{"poprzednia"};
    EXPECT_EQ(exit_code_of([&] { lines = read_lines("t.dat"); }), -1);
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(text.take(), "Błąd, plik t.dat jest uszkodzony.\n"_w);
    EXPECT_FALSE(btf::sound("t.dat"));
  }
  // A record made only of separators is a run of empty lines up to its last
  // byte, which has nothing after it.
  COMMON::INITPLIKBTF();
  dir.write("t.dat", all_sep);
  EXPECT_EQ(exit_code_of([] { walk_lines("t.dat"); }), 1);
  COMMON::INITPLIKBTF();
  EXPECT_TRUE(read_lines("t.dat").empty());
}

TEST_F(Btf, AMissingFileReadWholeIsReportedAndHasNoLines) {
  text.take();
  bool sound = true;
  std::vector<std::string> lines;
  EXPECT_EQ(exit_code_of([&] { lines = btf::read_all_lines("skr/brak.skr", &sound); }), -1);
  EXPECT_TRUE(lines.empty());
  EXPECT_FALSE(sound);
  EXPECT_EQ(text.take(), "Błąd, brak pliku skr/brak.skr.\n"_w);
  // Every meeting reports it again; a sound file reports nothing.
  EXPECT_TRUE(btf::report_fault("skr/brak.skr"));
  EXPECT_EQ(text.take(), "Błąd, brak pliku skr/brak.skr.\n"_w);
  dir.write("t.dat", encode({"x"}));
  EXPECT_FALSE(btf::report_fault("t.dat"));
  EXPECT_EQ(read_lines("t.dat"), (std::vector<std::string>{"", "x", ""}));
  EXPECT_EQ(text.take(), "");
}

TEST_F(Btf, DamageIsReportedBeforeAnyLine) {
  // A cut file is refused at the first read even where its whole records
  // would still read: nothing of a damaged file is taken as data.
  Bytes file = encode({std::string(200, 'a'), std::string(200, 'b')});
  ASSERT_EQ(file.size(), 2 * 251u);
  file.pop_back();
  dir.write("t.dat", file);
  BTFFILE f("t.dat");
  Byte slot = 0;
  COMMON::RESETBTF(f, slot, 1);
  std::string line;
  EXPECT_EQ(exit_code_of([&] { COMMON::EOFBTF(f, slot); }), 1);
  EXPECT_EQ(exit_code_of([&] { COMMON::READBTF(f, line, slot); }), 1);
  EXPECT_EQ(line, "");
}

TEST_F(Btf, RandomImagesNeverReadPastTheRecord) {
  // Whatever a damaged file holds, reading it gives lines or the read-error
  // report; under the sanitizers this also shows no read outside the buffer.
  std::mt19937 g(11);
  const Byte biased[] = {1, 1, 254, 'a', 0, 'z'};
  for (int round = 0; round < 300; ++round) {
    std::size_t records = 1 + g() % 3;
    Bytes image;
    for (std::size_t r = 0; r < records; ++r) {
      std::string p(250, '\0');
      for (char& c : p) c = static_cast<char>(round % 2 ? biased[g() % 6] : static_cast<Byte>(g()));
      Bytes rec = record(p);
      image.insert(image.end(), rec.begin(), rec.end());
    }
    COMMON::INITPLIKBTF();
    dir.write("t.dat", image);
    int code = exit_code_of([] {
      for (const std::string& l : read_lines("t.dat")) {
        EXPECT_LE(l.size(), 249u);
        EXPECT_EQ(l.find('\1'), std::string::npos);
        EXPECT_EQ(l.find('\xFE'), std::string::npos);
      }
    });
    EXPECT_TRUE(code == -1 || code == 1) << code;
  }
  text.take();
}

TEST_F(Btf, EighthOpenFileIsRefused) {
  dir.write("t.dat", encode({"x"}));
  BTFFILE files[8] = {BTFFILE("t.dat"), BTFFILE("t.dat"), BTFFILE("t.dat"), BTFFILE("t.dat"),
                      BTFFILE("t.dat"), BTFFILE("t.dat"), BTFFILE("t.dat"), BTFFILE("t.dat")};
  Byte slots[8] = {};
  for (int i = 0; i < 7; ++i) {
    COMMON::RESETBTF(files[i], slots[i], 1);
    EXPECT_EQ(slots[i], i + 1);
  }
  text.take();
  COMMON::RESETBTF(files[7], slots[7], 1);
  EXPECT_EQ(slots[7], 0);
  std::string out = text.take();
  EXPECT_NE(out.find("Nie udalo sie otworzyc pliku...  "), std::string::npos) << out;
  EXPECT_NE(out.find("t.dat"), std::string::npos) << out;
  std::string line;
  EXPECT_EQ(exit_code_of([&] { COMMON::READBTF(files[7], line, slots[7]); }), 1);
  EXPECT_NE(text.take().find("(BRBTF)"), std::string::npos);
  // The seven open files are untouched by the refusal.
  COMMON::READBTF(files[6], line, slots[6]);
  COMMON::READBTF(files[6], line, slots[6]);
  EXPECT_EQ(line, "x");
  // A slot given back is taken again.
  COMMON::CLOSEBTF(files[2], slots[2]);
  EXPECT_EQ(slots[2], 0);
  COMMON::RESETBTF(files[7], slots[7], 1);
  EXPECT_EQ(slots[7], 3);
}

TEST_F(Btf, FailedOpenEndsTheProgramOnItsNextUse) {
  using Use = std::function<void(BTFFILE&, Byte&)>;
  const std::pair<const char*, Use> uses[] = {
      {"read", [](BTFFILE& f, Byte& s) {
         std::string l;
         COMMON::READBTF(f, l, s);
       }},
      {"end test", [](BTFFILE& f, Byte& s) { COMMON::EOFBTF(f, s); }},
      {"close", [](BTFFILE& f, Byte& s) { COMMON::CLOSEBTF(f, s); }},
  };
  for (const auto& [what, use] : uses) {
    SCOPED_TRACE(what);
    COMMON::INITPLIKBTF();
    BTFFILE f("dat\\brak.dat");
    Byte slot = 0;
    text.take();
    COMMON::RESETBTF(f, slot, 5);
    std::string out = text.take();
    EXPECT_EQ(out.rfind("Nie udalo sie otworzyc pliku...  ", 0), 0u) << out;
    // The backslash of a data path is a directory separator.
    EXPECT_NE(out.find("dat/brak.dat"), std::string::npos) << out;
    EXPECT_EQ(slot, 1);  // the slot is taken all the same
    EXPECT_EQ(exit_code_of([&] { use(f, slot); }), 1);
    EXPECT_FALSE(text.take().empty());
  }
}

TEST_F(Btf, BackslashPathsOpen) {
  dir.write("dat/t.dat", encode({"x"}));
  EXPECT_EQ(read_lines("dat\\t.dat"), (std::vector<std::string>{"", "x", ""}));
}

TEST_F(Btf, EncoderRefusesLinesThatCannotBeStored) {
  struct Case {
    std::vector<std::string> lines;
    const char* where;
  };
  const Case cases[] = {
      {{"a", std::string(249, 'x')}, "src.txt:2:"},
      {{"a", "b", std::string("p\1q")}, "src.txt:3:"},
      {{std::string("\xFE")}, "src.txt:1:"},
  };
  for (const Case& c : cases) {
    Bytes out;
    std::string error;
    EXPECT_FALSE(COMMON::ENCODE_LINES(c.lines, out, "src.txt", &error));
    EXPECT_EQ(error.rfind(c.where, 0), 0u) << error;
  }
  Bytes out;
  std::string error;
  EXPECT_TRUE(COMMON::ENCODE_LINES({std::string(248, 'x')}, out, "src.txt", &error)) << error;
}

// The build's encoder fills from a generator of its own: the bytes are
// those the game's generator gave after the fixed seed, and the game's
// generator goes on untouched.
TEST_F(Btf, OwnFillGivesTheBytesOfTheFixedSeed) {
  const std::vector<std::string> lines = {"Pierwsza linia", "", "# uwaga", std::string(200, 'x'), "koniec"};
  SetRandSeed(0x62746665u);
  const Bytes fixed = encode(lines);
  SetRandSeed(31);
  const LongWord next = Random(1000000);
  SetRandSeed(31);
  OwnGenerator fill(0x62746665u);
  Bytes own;
  std::string error;
  ASSERT_TRUE(COMMON::ENCODE_LINES(lines, own, "src.txt", &error, &fill)) << error;
  EXPECT_EQ(own, fixed);
  EXPECT_EQ(Random(1000000), next);
}

TEST_F(Btf, TextLinesSplitAtEveryLineEnd) {
  auto split = [](const std::string& s) { return COMMON::TEXT_LINES(Bytes(s.begin(), s.end())); };
  using V = std::vector<std::string>;
  EXPECT_EQ(split(""), V{});
  EXPECT_EQ(split("a"), V{"a"});
  EXPECT_EQ(split("a\n"), V{"a"});
  EXPECT_EQ(split("a\r\nb\rc\n\n"), (V{"a", "b", "c", ""}));
  EXPECT_EQ(split("\n\n"), (V{"", ""}));
}

TEST_F(Btf, EncodingAFile) {
  dir.write("src.txt", std::string("a\r\n\r\n# c\r\nb\r\n"));
  std::string error;
  EXPECT_TRUE(COMMON::ZAKODUJPLIKV2("src.txt", "out.dat", false, &error)) << error;
  EXPECT_EQ(text.take(), "Kodowanie: out.dat...gotowe.\n");
  EXPECT_EQ(read_lines("out.dat"), (std::vector<std::string>{"", "a", "", "b", ""}));

  // A line that cannot be stored leaves no target behind.
  dir.write("bad.txt", "a\n" + std::string(300, 'y') + "\n");
  EXPECT_FALSE(COMMON::ZAKODUJPLIKV2("bad.txt", "bad.dat", true, &error));
  EXPECT_EQ(error.rfind("bad.txt:2:", 0), 0u) << error;
  EXPECT_TRUE(dir.read("bad.dat").empty());
  EXPECT_FALSE(COMMON::ZAKODUJPLIKV2("none.txt", "none.dat", true, &error));
  EXPECT_EQ(text.take(), "");
}

TEST_F(Btf, ReadAllLines) {
  dir.write("t.dat", encode({"a", "b"}));
  EXPECT_EQ(btf::read_all_lines("t.dat"), (std::vector<std::string>{"", "a", "b", ""}));
  // The slot is given back.
  EXPECT_EQ(COMMON::ADDPLIK(), 1);
}

}  // namespace
