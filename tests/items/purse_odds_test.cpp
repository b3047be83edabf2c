// The purses and bundles picked up from the ground count out amounts drawn
// over their whole ranges, each value about as often as any other, and one
// game's draws go on from the game's own state: two games that start from
// different states count out different amounts.
#include <gtest/gtest.h>

#include <map>
#include <regex>

#include "codec/cp1250.h"
#include "items/commands.h"
#include "items/hand_fixture.h"
#include "text/random.h"

namespace {

using namespace handtest;

struct Kind {
  Word item;
  const char* name;
  LongInt base, step, range;
  Word paper;  // 0: coins
};
const Kind kKinds[] = {
    {335, "mieszek", 36, 3, 10, 0},    {336, "sakiewka", 1000, 20, 10, 0},
    {337, "woreczek", 300, 10, 5, 0},  {338, "szkatulka", 5000, 12, 50, 0},
    {1169, "plik", 2, 1, 3, 490},      {1170, "zwitek", 7, 1, 5, 490},
    {1171, "paczuszka", 20, 1, 5, 490}, {1172, "koperta", 5, 1, 5, 493},
    {1173, "teczka", 5, 1, 5, 494},
};

class PurseOdds : public InHand {
 protected:
  PurseOdds() {
    std::vector<TOBJ> c = catalogue();
    for (const Kind& k : kKinds) c[k.item - 1] = itemtest::item(k.item, k.name, 1, 0, 20, 0);
    itemtest::write_catalogue(c);
    items::reset_cache();
  }
  // Picks up one piece of those lying here and returns the count of coins
  // or papers it gave.
  LongInt pick(const Kind& k) {
    G1.PRZYSOBIE = TOBJLIST{};
    G1.UDZWIG = 0;
    typed("weź"_w, k.name);
    KAVPN2::PRZEDMIOTY(1, k.name);
    output();
    return KAVPN2::ILEPRZEDM(k.paper == 0 ? COIN : k.paper, G1.PRZYSOBIE);
  }
};

TEST_F(PurseOdds, EveryAmountOfTheRangeAboutEquallyOften) {
  SetRandSeed(2027);
  for (const Kind& k : kKinds) {
    const int tries = static_cast<int>(200 * k.range);
    lay(k.item, tries);
    std::map<LongInt, int> seen;
    for (int i = 0; i < tries; ++i) {
      const LongInt n = pick(k);
      ASSERT_GE(n, k.base) << k.item;
      ASSERT_LE(n, k.base + k.step * (k.range - 1)) << k.item;
      ASSERT_EQ((n - k.base) % k.step, 0) << k.item;
      ++seen[(n - k.base) / k.step];
    }
    EXPECT_EQ(static_cast<LongInt>(seen.size()), k.range) << k.item;
    for (const auto& [r, count] : seen) {
      // 200 expected of each value: a fair draw stays well inside 140..260.
      EXPECT_GT(count, 140) << k.item << " r=" << r;
      EXPECT_LT(count, 260) << k.item << " r=" << r;
    }
  }
}

// A purse draws from the game's generator after the purse's name was read:
// the amounts follow the game's own state, not a state the reading left.
TEST_F(PurseOdds, TheAmountsFollowTheGamesOwnState) {
  const Kind& k = kKinds[0];
  std::vector<LongInt> first, second;
  lay(k.item, 40);
  SetRandSeed(1);
  for (int i = 0; i < 20; ++i) first.push_back(pick(k));
  SetRandSeed(2);
  for (int i = 0; i < 20; ++i) second.push_back(pick(k));
  EXPECT_NE(first, second);
  std::map<LongInt, int> values;
  for (LongInt n : first) ++values[n];
  EXPECT_GT(values.size(), 3u) << "twenty purses of one game paid " << values.size() << " amounts";
}

}  // namespace
