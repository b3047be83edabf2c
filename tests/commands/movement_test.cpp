#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codec/cp1250.h"
#include "commands/interpreter.h"
#include "commands/movement.h"
#include "state/command.h"
#include "state/flags.h"
#include "text/random.h"
#include "world/movement_fixture.h"

namespace {

const TLOKWSP kSquare{5, 5, 0}, kEast{6, 5, 0}, kNorth{5, 4, 0}, kShut{7, 7, 0};
constexpr double kStep = 0.137;

// A square with exits east and north only, and one with none.
class MovementCommands : public movetest::MoveTest {
 protected:
  void SetUp() override {
    MoveTest::SetUp();
    area({"(5,5,0)", "101000", "Rozstaje", "-", "", "(6,5,0)", "010000", "Wschód"_w, "-", "", "(5,4,0)",
          "000100", "Północ"_w, "-", "", "(7,7,0)", "000000", "Cela", "-", ""});
    stand(kSquare);
  }
  void TearDown() override {
    MAIN::S2T = false;
    MoveTest::TearDown();
  }
  void command(const std::string& w1, const std::string& w2 = "") {
    ROZKAZ[1] = w1;
    ROZKAZ[2] = w2;
    MAIN::S2T = !w2.empty();
    MAIN::ruch();
  }
};

TEST_F(MovementCommands, DirectionWithAndWithoutExit) {
  command("up");
  EXPECT_EQ(output(), "Nie ma przejścia.\n");
  EXPECT_EQ(G1.LOKAC, kSquare);
  EXPECT_EQ(G1.MV, 100);
  command("east");
  EXPECT_EQ(G1.LOKAC, kEast);
  EXPECT_EQ(output(), "Wschód\n-\n");
}

TEST_F(MovementCommands, AnyMovementEndsSneaking) {
  BOOLE[32] = 1;
  command("south");
  EXPECT_EQ(BOOLE[32], 0);
  EXPECT_EQ(G1.LOKAC, kSquare);
}

// Above 3000 the typed direction is replaced by one of the open exits,
// each as likely as the other.
TEST_F(MovementCommands, DrunkStaggersThroughAnOpenExit) {
  G1.LICZP = 3001;
  int east = 0, north = 0;
  for (LongWord seed = 1; seed <= 200; ++seed) {
    stand(kSquare);
    SetRandSeed(seed);
    command("south");
    if (G1.LOKAC == kEast) ++east;
    if (G1.LOKAC == kNorth) ++north;
    EXPECT_TRUE(ROZKAZ[1] == "e" || ROZKAZ[1] == "n") << ROZKAZ[1].str();
  }
  EXPECT_EQ(east + north, 200);
  EXPECT_GT(east, 70);
  EXPECT_GT(north, 70);
}

TEST_F(MovementCommands, DrunkWithoutAnyExit) {
  stand(kShut);
  G1.LICZP = 5000;
  command("north");
  EXPECT_EQ(output(), "Nie ma przejścia.\n");
  EXPECT_EQ(G1.LOKAC, kShut);
  // At 3000 the player still walks where he wants.
  stand(kSquare);
  G1.LICZP = 3000;
  command("south");
  EXPECT_EQ(output(), "Nie ma przejścia.\n");
  EXPECT_EQ(G1.LOKAC, kSquare);
}

TEST_F(MovementCommands, SneakWithoutTheSkill) {
  command("skradaj", "n");
  EXPECT_TRUE(skills.empty());
  EXPECT_EQ(BOOLE[32], 0);
  EXPECT_EQ(G1.LOKAC, kNorth);
  EXPECT_NEAR(G1.MV, 100 - kStep, 1e-12);
}

TEST_F(MovementCommands, SneakWithTheSkill) {
  know("skradanie", 40);
  rolls["skradanie"] = true;
  command("skradaj", "n");
  EXPECT_EQ(BOOLE[32], 1);
  EXPECT_EQ(G1.LOKAC, kNorth);
  EXPECT_NEAR(G1.MV, 100 - 2 * kStep, 1e-12);  // one step more is paid
}

// Only the first letter of the word after "skradaj" counts, and it must
// name a direction: the roll and the price come first all the same.
TEST_F(MovementCommands, SneakTowardsNoDirection) {
  know("skradanie", 40);
  const std::vector<std::pair<std::string, bool>> cases = {{"północ"_w, true}, {"x", false}};
  for (const auto& c : cases) {
    G1.MV = 100;
    rolls["skradanie"] = c.second;
    skills.clear();
    command("skradaj", c.first);
    EXPECT_EQ(skills, std::vector<std::string>{"skradanie"}) << c.first;
    EXPECT_EQ(BOOLE[32], c.second ? 1 : 0) << c.first;
    EXPECT_NEAR(G1.MV, 100 - kStep, 1e-12) << c.first;
    EXPECT_EQ(G1.LOKAC, kSquare) << c.first;
    EXPECT_EQ(output(), "") << c.first;
  }
}

TEST_F(MovementCommands, SneakWithoutAWord) {
  command("skradaj");
  EXPECT_EQ(output(), "W jakim kierunku chcesz się zakraść?\n");
  EXPECT_EQ(ROZKAZ[1], "qkradaj");
  EXPECT_EQ(G1.LOKAC, kSquare);
  EXPECT_EQ(G1.MV, 100);
}

}  // namespace
