#include <gtest/gtest.h>

#include "creatures/arealist.h"
#include "fixture.h"
#include "scripts/chatter.h"
#include "state/chatter.h"

namespace {

struct Chatter : scripttest::ScriptTest {
  Chatter() { BOOLE[31] = 1; }

  // Records of (creature, count in the first line, text).
  void lines(const std::vector<std::tuple<Word, Byte, std::string>>& records) {
    std::vector<Byte> bytes;
    for (const auto& [mob, max, said] : records) {
      TGQ r;
      r.MOB = mob;
      r.MAX = max;
      r.TEKST = COMMON::ZAKOD(true, said);
      codec::encode(bytes, r);
    }
    dir.write(chatter::FILE, bytes);
  }
  void here(std::initializer_list<Word> numbers) {
    for (Word n : numbers) {
      MOBY[n].LOKACMOB = G1.LOKAC;
      G1.BOOLE_MOBY[n] = true;
      TSMOB m;
      m.NUMER = n;
      MOBS::ADDMOBLOK(MOBLOK, n, m);
    }
  }
  std::string at(Word czas) {
    output();
    G1.CZAS = czas;
    QUESTS::NEWGQ();
    return output();
  }
};

TEST_F(Chatter, ACreatureChattersWhenItsNumberAndTheTimeAgree) {
  lines({{1, 1, "Pierwszy mówi."_w}, {31, 1, "Trzydziesty pierwszy mówi."_w}, {GQ_END, 0, ""}});
  here({1, 31});
  // Creature 1 at times of day 12 past a multiple of 31; creature 31 at the
  // multiples themselves (31 x 50 is one).
  for (Word t = 0; t < 200; ++t) {
    const std::string out = at(t);
    EXPECT_EQ(out.find("Pierwszy mówi.") != std::string::npos, t % 31 == 12) << t;
    EXPECT_EQ(out.find("Trzydziesty pierwszy mówi.") != std::string::npos, t % 31 == 0) << t;
  }
}

TEST_F(Chatter, OneLineOfTheGroupAndSeveralCreaturesInEntryOrder) {
  lines({{2, 3, "dwa a"}, {2, 0, "dwa b"}, {2, 0, "dwa c"}, {33, 1, "trzydzieści trzy"_w}, {GQ_END, 0, ""}});
  here({33, 2});
  // (2 x 50 + t) and (33 x 50 + t) are both multiples of 31 when t = 24 and
  // 31 divides 1650 - 100.
  const std::string out = at(24);
  const std::size_t first = out.find("trzydzieści trzy");
  const std::size_t second = out.find("dwa ");
  ASSERT_NE(first, std::string::npos) << out;
  ASSERT_NE(second, std::string::npos) << out;
  EXPECT_LT(first, second);
  EXPECT_EQ(out.find("dwa ", second + 1), std::string::npos);  // one line of the group
}

TEST_F(Chatter, SilentCases) {
  lines({{5, 1, "pięć"_w}, {GQ_END, 0, ""}});
  here({4, 5});
  // Creature 4 has no lines (the first record read past it is larger).
  const Word t4 = static_cast<Word>((31 - (4 * 50) % 31) % 31), t5 = static_cast<Word>((31 - (5 * 50) % 31) % 31);
  EXPECT_EQ(at(t4), "");
  EXPECT_NE(at(t5), "");
  BOOLE[31] = 0;  // asleep or resting
  EXPECT_EQ(at(t5), "");
  BOOLE[31] = 1;
  G1.BOOLE_MOBY[5] = false;
  EXPECT_EQ(at(t5), "");
  G1.BOOLE_MOBY[5] = true;
  MOBY[5].LOKACMOB = TLOKWSP{1, 1, 1};
  EXPECT_EQ(at(t5), "");
}

TEST_F(Chatter, AFileThatEndsTooEarlyIsReportedAndReadNoFurther) {
  const Word t7 = static_cast<Word>((31 - (7 * 50) % 31) % 31);
  here({7});
  lines({{3, 1, "trzy"}});  // no 9999
  EXPECT_NE(at(t7).find("9999"), std::string::npos);
  lines({{7, 5, "siedem"}, {GQ_END, 0, ""}});  // five lines promised, one given
  for (int i = 0; i < 20; ++i) {
    const std::string out = at(t7);
    EXPECT_TRUE(out.empty() || out.find("siedem") != std::string::npos || out.find("mniej wierszy") != std::string::npos)
        << out;
  }
  // A damaged record (its text longer than it can be) stops the chatter.
  std::vector<Byte> bytes(92, 0);
  bytes[0] = 7;
  bytes[6] = 200;
  dir.write(chatter::FILE, bytes);
  EXPECT_EQ(at(t7).find("siedem"), std::string::npos);
}

}  // namespace
