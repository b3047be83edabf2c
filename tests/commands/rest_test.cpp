/*
 * Checks the three ways of passing time at rest: sleep, rest and meditation. The tests set the
 * hero's numbers in the global G1, call the command and compare the text, the clock units and the
 * mana. The fixture builds on GrowthTest, whose helpers hand over the written text, count the
 * units and give a skill.
 */
#include <gtest/gtest.h>

#include "character/growth_fixture.h"
#include "commands/rest.h"
#include "platform/keys.h"
#include "state/command.h"
#include "state/flags.h"

namespace {

using namespace growthtest;

class Resting : public GrowthTest {
 protected:
  void SetUp() override {
    // The base set-up comes first; output() then empties the transcript, so that a test sees only
    // what its own commands wrote.
    GrowthTest::SetUp();
    G1.HP = 10, G1.HPS = 20;
    output();
  }
  void TearDown() override {
    // CJ is a global that the meditation test lowers; left down, it would carry over into later
    // tests.
    CJ = true;
    GrowthTest::TearDown();
  }
};

TEST_F(Resting, SleepNeedsTiredness) {
  struct Case {
    LongInt mvs;
    Real mv;
    bool sleeps;
  };
  // The rows fit a limit of 70 per cent of MVS cut to a whole number: 15 gives 10, so 10 is
  // refused and 9.99 sleeps.
  const Case cases[] = {{100, 70, false}, {100, 69.5, true}, {15, 10, false}, {15, 9.99, true}};
  for (const Case& c : cases) {
    G1.MVS = c.mvs;
    G1.MV = c.mv;
    G1.LICZG = 8001;  // a rumbling stomach wakes him at once
    MAIN::spij();
    const std::string out = output();
    EXPECT_EQ(out.find("Kładziesz się spać.") != std::string::npos, c.sleeps) << c.mvs << " " << c.mv;
    EXPECT_EQ(out.find("Nie jesteś jeszcze zmęczony\n") != std::string::npos, !c.sleeps) << c.mv;
  }
  // With no movement left he is tired enough, so the refusal can only come from the negative
  // health.
  G1.MV = 0;
  G1.HP = -1;
  MAIN::spij();
  EXPECT_NE(output().find("Jesteś za bardzo zmaltretowany by spać."), std::string::npos);
  MAIN::odpoczywaj();
  EXPECT_NE(output().find("Jesteś za bardzo zmaltretowany by spać."), std::string::npos);
}

TEST_F(Resting, MeditationGathersManaUntilAKey) {
  G1.INTELIGENCJA = 16;
  G1.MANA = 0;
  G1.MANAS = 500;
  known(1, "medytacja", 100);
  CJ = false;  // nothing but the meditation moves the mana
  platform::keys::script("x", 178);
  const auto before = units();
  MAIN::medytuj();
  const std::string out = output();
  EXPECT_NE(out.find("Siadasz wygodnie i koncentrujesz swój umysł na medytacji."), std::string::npos);
  EXPECT_EQ(units() - before, 179u);
  // 179 units at 0.8 mana each give 143.2.
  EXPECT_NEAR(G1.MANA, 143.2, 1e-9);
  EXPECT_EQ(out.find("Mija godzina"), std::string::npos) << "the hour line comes at the 180th unit";
  EXPECT_EQ(BOOLE[48], 0);

  G1.UMI[1].PROC = 100;
  platform::keys::script("x", 200);
  MAIN::medytuj();
  EXPECT_EQ(count(output(), " Mija godzina..."), 1);
}

TEST_F(Resting, MeditationThatFailsToStart) {
  G1.INTELIGENCJA = 0;  // without the skill: intelligence per cent
  const auto before = units();
  MAIN::medytuj();
  EXPECT_NE(output().find("Nie udało ci się skoncentrować."), std::string::npos);
  // A failed start still costs 90 units.
  EXPECT_EQ(units() - before, 90u);
  EXPECT_EQ(BOOLE[48], 0);
}

}  // namespace
