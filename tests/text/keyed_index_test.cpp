// The keyed lookups answer from the indexes of the held lines exactly as a
// walk through the file from its start answers: random text files, every
// lookup both ways.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "codec/cp1250.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "scripts/blocks.h"
#include "state/location_state.h"
#include "state/player.h"
#include "support/data_dir.h"
#include "support/text_state.h"
#include "text/btf.h"
#include "text/keyed.h"
#include "text/random.h"
#include "text/textfile.h"
#include "world/area_file.h"

using testsupport::DataDir;
using testsupport::TextState;
using V = std::vector<std::string>;

namespace {

// Lines that make keys, near-keys and their folded twins meet: the same word
// with and without diacritics, prefixes of each other, numbers, the list
// end, section bounds that may be missing or doubled; and long words that
// part only after the length of the prefixes an index holds.
const V kWords = {"ka", "ką"_w, "kat", "kąt"_w, "k", "koń"_w, "kon", "zażółć"_w, "zazolc", "@",
                  "12", "7", "", "", "pomoc:ka", "koniec pliku!", "rozkazy:", "rozkazy::", "konfig:",
                  "konfig::", "(1,1,0)", "ka1", "kat1", "Ka", "KĄT"_w, "północ"_w, "po", "p",
                  std::string(20, 'k') + "x", std::string(20, 'k') + "y", std::string(18, 'k'),
                  std::string(24, 'k') + "ą"_w, std::string(24, 'k') + "a", std::string(16, 'k')};

V random_file(std::mt19937& g) {
  V lines;
  const std::size_t n = 1 + g() % 20;  // shorter than a page: no key is awaited
  for (std::size_t i = 0; i < n; ++i) lines.push_back(kWords[g() % kWords.size()]);
  return lines;
}

// The file as the encoder writes it (an empty line first and last), or
// made record by record with nothing added, so a key can stand first or
// last.
void write_text(const DataDir& dir, const std::string& name, const V& lines, bool raw) {
  if (!raw) {
    dir.write_btf(name, lines);
    return;
  }
  std::vector<std::string> payloads(1, "");
  for (const std::string& l : lines) {
    if (payloads.back().size() + l.size() + 2 > 250) payloads.emplace_back();
    payloads.back() += '\1' + l;
  }
  for (std::string& p : payloads) p += '\xFE';
  dir.write(name, testsupport::btf_image(payloads));
}

struct Answers {
  std::vector<std::string> got;
  void add(const std::string& s) { got.push_back(s); }
};

// Every lookup of the keyed procedures for each word as a key, a typed word
// and a section bound, with the output they print.
Answers ask_everything(TextState& text) {
  Answers a;
  for (const std::string& w : kWords) {
    for (int file : {1, 3}) {
      a.add(std::to_string(KAVPN2::OPISTN(w, file)) + text.take());
      a.add(std::to_string(KAVPN2::OPISTN_BIN(w, file)) + text.take());
    }
    for (Byte kind : {Byte(3), Byte(4), Byte(5)})
      for (LongInt n : {1, 2, 3}) {
        std::string s = "stale";
        KAVPN2::DAWAJTXT(w, n, kind, s);
        a.add(s);
      }
    for (const auto& [start, stop] : {std::pair<std::string, std::string>{"rozkazy:", "rozkazy::"},
                                      {"konfig:", "konfig::"},
                                      {w, "rozkazy::"}}) {
      std::string full = "stale";
      bool found = false;
      KAVPN2::OBCZAJSTRINGA(start, stop, w, full, found);
      a.add(std::to_string(found) + full);
    }
    std::string word = w;
    bool found = false;
    KAVPN2::OBCZAJESA(word, word, found);
    a.add(std::to_string(found) + word);
    a.add(TARVIK::LOSTXT(w.substr(0, w.empty() ? 0 : w.size() - 1), 1));
    a.add(text.take());
  }
  return a;
}

TEST(KeyedIndex, AnswersAsAWalkThroughTheFile) {
  TextState text;
  DataDir dir;
  platform::clock::set_virtual(true);
  std::mt19937 g(12);
  for (int round = 0; round < 60; ++round) {
    SCOPED_TRACE(round);
    for (const char* name : {"dat/tn.dat", "dat/reszta.dat", "dat/book.dat"})
      write_text(dir, name, random_file(g), round % 2 == 1);
    COMMON::INITPLIKBTF();
    for (const char* key : {"", "(1,1,0)", "ka", "rozkazy::"}) {
      SWQP = key;
      btf::hold_lines = false;
      const Answers walked = ask_everything(text);
      btf::hold_lines = true;
      const Answers held = ask_everything(text);
      ASSERT_EQ(held.got, walked.got) << "location key " << key;
    }
    EXPECT_EQ(COMMON::ADDPLIK(), 1);  // every lookup gave its slot back
  }
  btf::hold_lines = true;
  SWQP.clear();
  COMMON::INITPLIKBTF();
  platform::clock::set_virtual(false);
}

// A lookup takes one of the seven slots while it reads, as the reader does:
// with all seven taken it is refused the same way.
TEST(KeyedIndex, LookupsNeedAFreeSlot) {
  TextState text;
  DataDir dir;
  dir.write_btf("dat/tn.dat", {"blok", "Tekst."});
  COMMON::INITPLIKBTF();
  for (int i = 0; i < 7; ++i) ASSERT_NE(COMMON::ADDPLIK(), 0);
  EXPECT_EQ(testsupport::exit_code_of([] { KAVPN2::OPISTN("blok", 1); }), 1);
  EXPECT_NE(text.take().find("Nie udalo sie otworzyc pliku...  "), std::string::npos);
  COMMON::INITPLIKBTF();
  EXPECT_TRUE(KAVPN2::OPISTN("blok", 1));
  EXPECT_EQ(text.take(), "Tekst.\n");
}

// A text file the game or a tool writes during a run is read back with its
// new content: by the reader, by the keyed lookups and as an area file.
TEST(KeyedIndex, AFileWrittenDuringARunIsReadAnew) {
  TextState text;
  DataDir dir;
  COMMON::INITPLIKBTF();
  std::filesystem::create_directories("dat");
  std::filesystem::create_directories("area");
  auto encode = [&](const std::string& target, const std::string& source) {
    dir.write("src.txt", source);
    std::string error;
    ASSERT_TRUE(COMMON::ZAKODUJPLIKV2("src.txt", target, true, &error)) << error;
  };
  encode("dat/tn.dat", "blok\nStary tekst.\n");
  encode("area/t.are", "(1,1,0)\nstary\n");
  EXPECT_TRUE(KAVPN2::OPISTN("blok", 1));
  EXPECT_EQ(text.take(), "Stary tekst.\n");
  EXPECT_EQ(btf::read_all_lines("dat/tn.dat"), (V{"", "blok", "Stary tekst.", ""}));
  EXPECT_EQ(world::area_file("t.are")->line(2), "stary");

  encode("dat/tn.dat", "blok\nNowy tekst.\n");
  encode("area/t.are", "(1,1,0)\nnowy\n");
  EXPECT_TRUE(KAVPN2::OPISTN("blok", 1));
  EXPECT_EQ(text.take(), "Nowy tekst.\n");
  EXPECT_EQ(btf::read_all_lines("dat/tn.dat"), (V{"", "blok", "Nowy tekst.", ""}));
  EXPECT_EQ(world::area_file("t.are")->line(2), "nowy");
  COMMON::INITPLIKBTF();
}

}  // namespace

// A missing or damaged file is reported in one line naming it at each walk
// and walks as a file of no lines, held or not; nothing ends, and the slot
// it took is given back.
TEST(KeyedIndex, AMissingOrDamagedFileIsReportedAndWalksEmpty) {
  DataDir dir;
  TextState text;
  COMMON::INITPLIKBTF();
  dir.write_btf("dat/t.dat", {"a", "b"});
  std::vector<Byte> cut = dir.read("dat/t.dat");
  cut.pop_back();
  dir.write("dat/cut.dat", cut);
  platform::files::forget_held();
  const std::pair<const char*, std::string> cases[] = {
      {"dat/brak.dat", "Błąd, brak pliku dat/brak.dat.\n"_w},
      {"dat/cut.dat", "Błąd, plik dat/cut.dat jest uszkodzony.\n"_w},
  };
  for (bool held : {true, false}) {
    btf::hold_lines = held;
    for (const auto& [name, line] : cases) {
      for (int meeting = 0; meeting < 2; ++meeting) {
        text.take();
        std::string got;
        int code = testsupport::exit_code_of([&] {
          btf::Reader r(name);
          EXPECT_FALSE(r.next(got)) << name;
          EXPECT_FALSE(r.seek("a")) << name;
          EXPECT_TRUE(r.at_end()) << name;
          r.close();
        });
        EXPECT_EQ(code, -1) << name;
        EXPECT_EQ(text.take(), line) << name << " held " << held;
      }
    }
    // All seven slots are free again.
    btf::Reader sound("dat/t.dat");
    std::string l;
    EXPECT_TRUE(sound.next(l));
    sound.close();
  }
  btf::hold_lines = true;
  COMMON::INITPLIKBTF();
}
