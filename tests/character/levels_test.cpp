/*
 * Checks how much experience each level asks for and what the player gains on reaching one. The
 * thresholds are tested as plain numbers from EXPDOLEV. The other tests start from a prepared
 * level 0 character and go in through GAINEXP or LEVTEST, or call ZDOBLEV directly to look at a
 * single gain. Results are read from the shared record G1 and from the captured text, which
 * output() empties, so a check sees only what was printed since the call before.
 */
#include <gtest/gtest.h>

#include <climits>

#include "character/growth_fixture.h"
#include "character/levels.h"
#include "state/command.h"

namespace {

using growthtest::GrowthTest;

TEST(Thresholds, ReferenceValues) {
  // The value for a level is the experience that must be exceeded to leave it: 77 for level 0, 239
  // for level 1.
  const std::pair<LongInt, LongInt> cases[] = {
      {-1, 0},      {0, 77},      {1, 239},     {2, 494},     {3, 849},       {4, 1311},      {5, 1890},
      {10, 6789},   {20, 29699},  {30, 76523},  {49, 258997}, {50, 272767},   {95, 1496520},  {100, 1721841},
  };
  for (const auto& [lev, exp] : cases) EXPECT_EQ(TARVIK::EXPDOLEV(lev), exp) << "level " << lev;
  EXPECT_EQ(TARVIK::EXPDOLEV(-7), 0) << "no terms at all";
  EXPECT_GT(TARVIK::EXPDOLEV(255), TARVIK::EXPDOLEV(254));
  // Past the top of the field the threshold is held there, and a wild level
  // costs a handful of terms, not two thousand million.
  EXPECT_EQ(TARVIK::EXPDOLEV(5000), INT32_MAX);
  EXPECT_EQ(TARVIK::EXPDOLEV(INT32_MAX), INT32_MAX);
}

class Levels : public GrowthTest {
 protected:
  void SetUp() override {
    GrowthTest::SetUp();
    G1.LEVEL = 0;
    G1.EXPE = 0;
    G1.PROFESJA = 4;
    G1.KONDYCJA = 17;
    G1.INTELIGENCJA = 14;
    G1.MADROSC = 10;
    G1.HPS = 25, G1.MANAS = 100, G1.MVS = 120, G1.PRAK = 6, G1.TRENS = 4;
    // Drops whatever the setup printed, so that a later comparison with an empty text holds.
    output();
  }
};

// The comparison is strict: 77 points at level 0 change nothing, the 78th brings level 1.
TEST_F(Levels, ThresholdsAreToBePassed) {
  G1.EXPE = 77;
  MAIN::LEVTEST();
  EXPECT_EQ(G1.LEVEL, 0);
  EXPECT_EQ(output(), "");

  MAIN::GAINEXP(1);
  const std::string out = output();
  EXPECT_EQ(G1.LEVEL, 1);
  EXPECT_EQ(G1.EXPE, 78);
  EXPECT_NE(out.find("Otrzymujesz 1 punktów doświadczenia."), std::string::npos);
  EXPECT_EQ(count(out, "Zdobywasz 1 poziom!"), 1);
  EXPECT_EQ(scripts_run(out), 1) << "event script 1 once per level";
  // MINEXP now holds the threshold of the level just left, EXPLIMIT that of the level reached.
  EXPECT_EQ(G1.MINEXP, 77);
  EXPECT_EQ(G1.EXPLIMIT, 239);
}

// 500 points exceed 77, 239 and 494 but not 849, so three levels come from one call, with three
// training sessions on top of the four held.
TEST_F(Levels, SeveralLevelsAtOnce) {
  MAIN::GAINEXP(500);
  const std::string out = output();
  EXPECT_EQ(G1.LEVEL, 3);
  EXPECT_EQ(G1.EXPE, 500);
  for (const char* line : {"*******      Zdobywasz 1 poziom!    *******", "Zdobywasz 2 poziom!", "Zdobywasz 3 poziom!"})
    EXPECT_EQ(count(out, line), 1) << line;
  EXPECT_EQ(count(out, "Teraz na drugim poziomie powinieneś być lepiej opancerzony."), 1);
  EXPECT_EQ(count(out, "Opancerzyć się możesz u płatnerza."), 1);
  EXPECT_EQ(scripts_run(out), 3);
  EXPECT_EQ(G1.TRENS, 7);
}

TEST_F(Levels, ExperienceNeverFallsBelowTheLevelsFloor) {
  G1.LEVEL = 1;
  G1.EXPE = 60;
  MAIN::LEVTEST();
  EXPECT_EQ(G1.EXPE, 77);
  EXPECT_EQ(G1.LEVEL, 1);
  // The message names the full 500 although the floor of 77 leaves nothing to take.
  MAIN::GAINEXP(-500);
  EXPECT_NE(output().find("Tracisz 500 punktów doświadczenia!"), std::string::npos);
  EXPECT_EQ(G1.EXPE, 77);
}

TEST_F(Levels, TheLevelStopsAtTheLastOneItsFieldHolds) {
  G1.LEVEL = 254;
  G1.EXPE = INT32_MAX;
  MAIN::LEVTEST();
  EXPECT_EQ(G1.LEVEL, 255);
  EXPECT_EQ(scripts_run(output()), 1);
  MAIN::LEVTEST();
  EXPECT_EQ(G1.LEVEL, 255) << "no wrap round to level 0, no endless loop";
}

// The expected gains drop fractions: hp is KONDYCJA / 1.2, mana INTELIGENCJA / 2.5 and mv KONDYCJA
// / 4. Practices are a range because MADROSC / 5 may go either way: 13 / 5 = 2.6 gives 2 or 3,
// while 10 / 5 is exactly 2.
TEST_F(Levels, GainsOfALevel) {
  struct Case {
    Byte profesja, kondycja, inteligencja, madrosc;
    LongInt hp, mana, mv, prak_low, prak_high;
  };
  const Case cases[] = {
      {4, 17, 14, 13, 14, 5, 4, 2, 3},   // a mage: 17 / 1.2 = 14.17, 14 / 2.5 = 5.6
      {4, 18, 15, 10, 14, 6, 4, 2, 2},   // 1.2 is held a little above itself: 18 / 1.2 falls short of 15
      {7, 17, 14, 13, 14, 0, 4, 2, 3},   // a warrior gains no mana
      {1, 12, 20, 4, 10, 8, 3, 0, 1},
      {5, 25, 10, 25, 20, 4, 6, 5, 5},
  };
  for (const Case& c : cases) {
    G1 = TGRACZ{};
    G1.TRYB = 5;
    G1.PROFESJA = c.profesja;
    G1.KONDYCJA = c.kondycja;
    G1.INTELIGENCJA = c.inteligencja;
    G1.MADROSC = c.madrosc;
    G1.HPS = 25, G1.MANAS = 100, G1.MVS = 120, G1.PRAK = 6, G1.TRENS = 4;
    // The skill needs level 1 and the record is at level 0, so it starts locked and only the gain
    // can unlock it.
    known(3, "tropienie", 10, 1);
    PROFF2::ZDOBLEV(G1);
    const std::string out = output();
    const std::string who = "profession " + std::to_string(c.profesja) + " K " + std::to_string(c.kondycja);
    EXPECT_EQ(G1.HPS, 25 + c.hp) << who;
    EXPECT_EQ(G1.MANAS, 100 + c.mana) << who;
    EXPECT_EQ(G1.MVS, 120 + c.mv) << who;
    EXPECT_GE(G1.PRAK, 6 + c.prak_low) << who;
    EXPECT_LE(G1.PRAK, 6 + c.prak_high) << who;
    EXPECT_EQ(G1.TRENS, 5) << who;
    // The maxima shown are those before the gain.
    EXPECT_NE(out.find("Zyskujesz " + std::to_string(c.hp) + " hp do 25 hp\n"), std::string::npos) << out;
    EXPECT_NE(out.find("Zyskujesz " + std::to_string(c.mana) + " mana do 100 mana\n"), std::string::npos) << who;
    EXPECT_NE(out.find("Zyskujesz " + std::to_string(c.mv) + " mv do 120 mv\n"), std::string::npos) << who;
    EXPECT_NE(out.find(" praktyk do 6 praktyk oraz 1 sesję trenowania.\n"), std::string::npos) << who;
    EXPECT_TRUE(G1.UMI[3].CZY) << "the new level unlocks its skills";
    EXPECT_EQ(G1.HP, 0) << "the current points do not grow";
  }
}

// The level reached decides: going from 48 to 49 still gives a session, from 49 to 50 none.
TEST_F(Levels, NoTrainingSessionFromLevelFifty) {
  G1.LEVEL = 48;
  PROFF2::ZDOBLEV(G1);
  EXPECT_EQ(G1.TRENS, 5);
  EXPECT_NE(output().find("oraz 1 sesję trenowania."), std::string::npos);
  PROFF2::ZDOBLEV(G1);
  EXPECT_EQ(G1.LEVEL, 50);
  EXPECT_EQ(G1.TRENS, 5);
  const std::string out = output();
  EXPECT_EQ(out.find("trenowania"), std::string::npos);
  EXPECT_NE(out.find(" praktyk.\n"), std::string::npos);
}

}  // namespace
