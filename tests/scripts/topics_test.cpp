#include <gtest/gtest.h>

#include "scripts/topics.h"
#include "talk_fixture.h"

namespace {

using talktest::has;

struct Topics : talktest::TalkTest {
  Topics() {
    dir.write_btf("dat/texts2.dat", {"%def:murgwal", "Małe miasteczko."_w, "%ukryte", "!spr.B.7", "Tylko z flagą.",
                                     "", "%def:pogoda", "Pada.", "", "koniec pliku!"});
  }
  std::string info(const std::string& label) {
    output();
    QUESTS::PYTINFO(label);
    return output();
  }
};

TEST_F(Topics, ADefinitionRunsToItsFirstEmptyLine) {
  std::string out = info("%def:murgwal");
  EXPECT_TRUE(has(out, "Małe miasteczko."));
  EXPECT_FALSE(has(out, "%ukryte"));
  EXPECT_FALSE(has(out, "Tylko z flagą."));
  EXPECT_FALSE(has(out, "Pada."));
  BOOLE[7] = 1;
  EXPECT_TRUE(has(info("%def:murgwal"), "Tylko z flagą."));
  EXPECT_EQ(info("%def:nic"), "");
  EXPECT_EQ(info("%def:Murgwal"), "");  // labels are compared exactly
}

}  // namespace
