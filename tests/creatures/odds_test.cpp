// The chances the game's rules state, measured through the engine with the
// game's own draws (the virtual clock and a seeded generator; no timing):
// the flight by its handicap and the gold a creature of each gold class
// leaves.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <regex>

#include "creatures/death.h"
#include "creatures/fight.h"
#include "fight_fixture.h"
#include "state/flags.h"
#include "text/random.h"

namespace {

using namespace fighttest;

class Odds : public FightTest {
 protected:
  void SetUp() override {
    FightTest::SetUp();
    fight::draw = nullptr;  // the game's own draws
    SetRandSeed(2027);
    // The scripts the clock runs at dawn and dusk, and the level test's.
    for (const char* name : {"skr/skr001.skr", "skr/skr003.skr", "skr/skr036.skr"}) file(name, {});
  }
};

// One creature striking the player while he strikes it: 4 in 8 a round;
// three striking him: 2 in 8; five: never.
TEST_F(Odds, FlightByHandicap) {
  struct Case {
    int striking;
    double low, high;  // the share of 2000 flights tried
  } cases[] = {{1, 0.45, 0.55}, {3, 0.20, 0.30}, {5, 0.0, 0.0}};
  for (const Case& c : cases) {
    for (auto& w : WALKAA) w = TWALKA{};
    WALKAA[1] = TWALKA{0, 30, true};
    for (int i = 0; i < c.striking; ++i) WALKAA[2 + i] = TWALKA{30 + i, 0, false};
    fight::QPRZEC = fight::handicap();
    int away = 0;
    const int tries = 2000;
    for (int i = 0; i < tries; ++i) {
      stand(kHere);
      UCIECZKA = true;
      if (fight::flight()) ++away;
      platform::clock::delay(7);
    }
    output();
    const double share = static_cast<double>(away) / tries;
    EXPECT_GE(share, c.low) << c.striking << " striking";
    EXPECT_LE(share, c.high) << c.striking << " striking";
  }
}

// The same through whole fights: a creature the player cannot bring down
// strikes back, the player presses the flee key once a round; each key is
// one flight tried, and about half of them get away.
TEST_F(Odds, FlightThroughTheRounds) {
  long tries = 0, fights = 0;
  while (tries < 2000) {
    G1.HP = G1.HPS = 1e9;
    G1.MV = G1.MVS = 1000;
    creatures({boar(30, 300)});
    MOBS::REMMOBA(30);
    stand(kHere);
    G1.CZAS = 1000;  // the same day: no daily turnover
    BOOLE[31] = 1;
    ROZKAZ[1] = "zabij";
    platform::keys::script(std::string(60, '`'));
    output();
    MAIN::WALKA(30, G1);
    const std::string out = output();
    long keys = 0;
    for (std::size_t p = 0; (p = out.find("Usiłujesz wyrwać się z walki !", p)) != std::string::npos; ++p) ++keys;
    ASSERT_GE(keys, 1);
    ASSERT_EQ(G1.LOKAC, kEast) << "every fight ends with the flight:\n" << out;
    tries += keys;
    ++fights;
    platform::keys::unscript();
  }
  const double share = static_cast<double>(fights) / static_cast<double>(tries);
  EXPECT_GE(share, 0.45) << fights << " of " << tries;
  EXPECT_LE(share, 0.55) << fights << " of " << tries;
}

// The gold a creature of class 1, 2 or 3 leaves the player who killed it:
// 33..52, 170..249, 1000..1599, each value of the range about as often.
TEST_F(Odds, GoldClassesOverTheirRanges) {
  struct Case {
    Byte code;
    LongInt low, count;
  } cases[] = {{1, 33, 20}, {2, 170, 80}, {3, 1000, 600}};
  const std::regex found("Przy zwłokach znajdujesz ([0-9]+) złotych monet\\.");
  for (const Case& c : cases) {
    std::map<LongInt, int> seen;
    const int kills = 2000;
    creatures({boar(30, 1, {15, 46, c.code})});
    for (int i = 0; i < kills; ++i) {
      G1.BOOLE_MOBY[30] = true;  // back for the next kill
      G1.PRZYSOBIE = TOBJLIST{};
      MAIN::WALKA_USMIERC(30, true, true);
      const std::string out = output();
      std::smatch m;
      ASSERT_TRUE(std::regex_search(out, m, found)) << out;
      const LongInt n = static_cast<LongInt>(std::stol(m[1]));
      ASSERT_GE(n, c.low) << +c.code;
      ASSERT_LT(n, c.low + c.count) << +c.code;
      ++seen[n];
      platform::clock::delay(11);
    }
    // Every value seen, none far more often than its share.
    const double share = static_cast<double>(kills) / c.count;
    if (c.count <= 80) EXPECT_EQ(static_cast<LongInt>(seen.size()), c.count) << +c.code;
    else EXPECT_GT(static_cast<LongInt>(seen.size()), c.count * 9 / 10) << +c.code;
    for (const auto& [v, k] : seen) EXPECT_LT(k, share + 6 * std::sqrt(share) + 1) << +c.code << " value " << v;
    EXPECT_LT(seen.begin()->first, c.low + c.count / 20) << +c.code;
    EXPECT_GE(seen.rbegin()->first, c.low + c.count - c.count / 20 - 1) << +c.code;
  }
}

}  // namespace
