#include "text/scrambler.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "codec/cp1250.h"
#include "support/data_dir.h"
#include "support/text_state.h"
#include "text/btf.h"
#include "text/random.h"

namespace {

// The letters game text is written in: printable ASCII and the eighteen
// Polish letters of Windows-1250.
std::string text_alphabet() {
  std::string a;
  for (int c = 32; c < 127; ++c) a += static_cast<char>(c);
  a += "ąćęłńóśźżĄĆĘŁŃÓŚŹŻ"_w;
  return a;
}

TEST(Scrambler, RoundTripsEveryByteAtEveryLength) {
  for (int len = 0; len <= 255; ++len) {
    for (int v = 0; v < 256; ++v) {
      // Byte i holds v + i, so every value stands at every position.
      std::string s(static_cast<std::size_t>(len), '\0');
      for (int i = 0; i < len; ++i) s[static_cast<std::size_t>(i)] = static_cast<char>((v + i) & 0xFF);
      std::string enc, dec;
      COMMON::ZAKOD(true, s, enc);
      ASSERT_EQ(enc.size(), s.size());
      COMMON::ZAKOD(false, enc, dec);
      ASSERT_EQ(dec, s) << "length " << len << " start " << v;
      // Decoding first and encoding then restores it as well.
      COMMON::ZAKOD(true, COMMON::ZAKOD(false, s), dec);
      ASSERT_EQ(dec, s) << "length " << len << " start " << v;
    }
  }
  EXPECT_EQ(COMMON::ZAKOD(true, ""), "");
  EXPECT_EQ(COMMON::ZAKOD(false, ""), "");
}

TEST(Scrambler, ShiftDependsOnPositionAndLengthOnly) {
  const std::string a = COMMON::ZAKOD(true, "abcabc"), b = COMMON::ZAKOD(true, "abcabc");
  EXPECT_EQ(a, b);
  EXPECT_NE(a, "abcabc");
  // The same letter moves differently in strings of another length.
  EXPECT_NE(COMMON::ZAKOD(true, "aaaa"), COMMON::ZAKOD(true, "aaaaa").substr(0, 4));
}

// The scrambler draws nothing from the game's generator and leaves it as it
// found it: the game's draws go on from the game's own state, so that what
// the game draws after reading a name differs from game to game.
TEST(Scrambler, LeavesTheGameGeneratorAlone) {
  testsupport::TextState guard;
  const std::vector<std::pair<const char*, std::function<void()>>> calls = {
      {"one call", [] { COMMON::ZAKOD(true, "abc"); }},
      {"two calls", [] {
         COMMON::ZAKOD(true, "abc");
         COMMON::ZAKOD(false, "def");
       }},
      {"an empty field", [] { COMMON::ZAKOD(false, ""); }},
      {"the unused variant", [] {
         std::string o;
         KAVPN2::LZAKOD(true, "abc", o);
       }},
  };
  for (LongWord seed : {1u, 12345u, 0x4D757267u}) {
    for (const auto& [what, call] : calls) {
      SetRandSeed(seed);
      Random(10);
      const LongWord a = Random(1000000), b = Random(1000000);
      SetRandSeed(seed);
      Random(10);
      call();
      EXPECT_EQ(Random(1000000), a) << what << " seed " << seed;
      call();
      EXPECT_EQ(Random(1000000), b) << what << " seed " << seed;
      EXPECT_EQ(RandSeed, seed) << what;
    }
  }
}

// The unused variant draws from a generator of its own started from its
// seed: the two directions undo each other whatever the game drew between.
TEST(Scrambler, UnusedVariantUndoesItselfWithItsOwnDraws) {
  testsupport::TextState guard;
  std::string all;
  for (int c = 0; c < 256; ++c) all += static_cast<char>(c);
  std::string enc, dec;
  KAVPN2::LZAKOD(true, all, enc);
  EXPECT_NE(enc, all);
  Randomize();
  Random(77);
  KAVPN2::LZAKOD(false, enc, dec);
  EXPECT_EQ(dec, all);
  std::string again;
  KAVPN2::LZAKOD(true, all, again);
  EXPECT_EQ(again, enc);
}

TEST(Scrambler, GameTextNeverScramblesIntoSeparatorsOrAComment) {
  // The shift of a byte depends only on its position and the length, so a
  // string of one letter repeated tests that letter at every position of
  // that length: this is every letter at every position of every length.
  const std::string alphabet = text_alphabet();
  ASSERT_EQ(alphabet.size(), 95u + 18u);
  for (std::size_t len = 1; len <= 255; ++len) {
    for (char c : alphabet) {
      const std::string enc = COMMON::ZAKOD(true, std::string(len, c));
      ASSERT_EQ(enc.size(), len);
      for (std::size_t i = 0; i < len; ++i) {
        const Byte b = static_cast<Byte>(enc[i]);
        ASSERT_NE(b, 1) << "letter " << int(static_cast<Byte>(c)) << " length " << len << " pos " << i;
        ASSERT_NE(b, 254) << "letter " << int(static_cast<Byte>(c)) << " length " << len << " pos " << i;
        // A scrambled line also stays one line of a text source.
        ASSERT_NE(b, '\n');
        ASSERT_NE(b, '\r');
      }
      ASSERT_NE(enc[0], '#') << "letter " << int(static_cast<Byte>(c)) << " length " << len;
    }
  }
}

TEST(Scrambler, ScrambledLinesSurviveABinaryTextFile) {
  testsupport::TextState text;
  testsupport::DataDir dir;
  COMMON::INITPLIKBTF();
  const std::string alphabet = text_alphabet();
  std::mt19937 g(3);
  std::vector<std::string> plain, source;
  for (int n = 0; n < 400; ++n) {
    std::size_t len = 1 + g() % 248;
    std::string s;
    for (std::size_t i = 0; i < len; ++i) s += alphabet[g() % alphabet.size()];
    plain.push_back(s);
  }
  // Lines of the shape the quest and dialogue redirect files hold.
  plain.push_back("#0001;start");
  plain.push_back("~zrob.b.120");
  plain.push_back("!spr.B.120");
  plain.push_back("ŻÓŁW źdźbło"_w);
  for (const std::string& s : plain) source.push_back(COMMON::ZAKOD(true, s));
  dir.write_btf("q.dat", source);
  std::vector<std::string> back = btf::read_all_lines("q.dat");
  // The file starts and ends with empty lines and holds every line whole.
  ASSERT_GE(back.size(), plain.size() + 2);
  EXPECT_EQ(back.front(), "");
  for (std::size_t i = plain.size() + 1; i < back.size(); ++i) EXPECT_EQ(back[i], "");
  for (std::size_t i = 0; i < plain.size(); ++i) EXPECT_EQ(COMMON::ZAKOD(false, back[i + 1]), plain[i]);
  COMMON::INITPLIKBTF();
}

}  // namespace
