/*
 * Checks that amounts of gold survive being held as coins and notes in the carried list. REMGOLD
 * and ADDGOLD change G1.PRZYSOBIE, ILEG and CZYG read its value back, and SORTGOLD orders a list
 * given to it. The list and G1.UDZWIG are global and are cleared together before a new purse is
 * built, or the weight check would count grams of coins no longer there. The list is compared
 * entry by entry, so the order of the pieces matters as well as their sum.
 */
#include <gtest/gtest.h>

#include <limits>

#include "items/item_fixture.h"
#include "items/itemlist.h"
#include "items/money.h"

namespace {

using Entries = std::vector<std::pair<Word, LongInt>>;

class Money : public itemtest::Catalogue {
 protected:
  // Fills the purse through the player-side wrapper, so the weight follows.
  void purse(const Entries& coins) {
    // ADDOBJ, used directly in other tests, fills a list without any check here on the weight.
    for (auto [nr, n] : coins) KAVPN2::DOSTAJESZPRZEDMIOT(nr, static_cast<Word>(n), G1.PRZYSOBIE);
  }
  // The carried weight must always be what the carried coins weigh.
  void expect_weight_matches() {
    LongInt grams = 0;
    // Field 3 of OBJINFO is the weight of one piece, so two hundred-pieces of 12 and 45 coins of
    // 10 must give 474.
    for (auto [nr, n] : entries(G1.PRZYSOBIE)) grams += n * KAVPN2::OBJINFO(nr, 3);
    EXPECT_EQ(G1.UDZWIG, grams);
  }
};

// In the first case 250 - 5 = 245 comes back as two hundreds and 45 ones, although the purse held
// no hundreds before.
TEST_F(Money, PayingGivesChangeAndReissuesTheSmallestPieces) {
  struct Case {
    const char* what;
    Entries before;
    LongInt pay;
    Entries after;
  } cases[] = {
      {"5 from 250 small coins", {{500, 250}}, 5, {{1105, 2}, {500, 45}}},
      {"150 from a hundred and 100 small coins", {{1105, 1}, {500, 100}}, 150, {{500, 50}}},
      {"300 from a thousand", {{490, 1}}, 300, {{1105, 7}}},
      {"a negative price is paid as positive", {{500, 250}}, -5, {{1105, 2}, {500, 45}}},
      {"nothing paid still merges small coins", {{500, 250}}, 0, {{1105, 2}, {500, 50}}},
      {"exact pieces", {{1105, 2}, {495, 1}}, 50200, {}},
      {"the hundred-piece comes back as change", {{1105, 1}, {490, 1}}, 100, {{490, 1}}},
      {"too little empties the purse", {{500, 30}, {1105, 1}}, 1000, {}},
  };
  for (const auto& c : cases) {
    G1.PRZYSOBIE = TOBJLIST{};
    G1.UDZWIG = 0;
    purse(c.before);
    const LongInt value = TARVIK::ILEG();
    TARVIK::REMGOLD(c.pay);
    EXPECT_EQ(entries(G1.PRZYSOBIE), c.after) << c.what;
    // A purse worth less than the price has no remainder to compare; the empty list expected above
    // covers that case.
    if (value >= std::abs(c.pay)) {
      EXPECT_EQ(TARVIK::ILEG(), value - std::abs(c.pay)) << c.what;
    }
    expect_weight_matches();
    expect_consistent(G1.PRZYSOBIE);
  }
  EXPECT_EQ(output(), "");
}

TEST_F(Money, AddingUsesTheFewestPieces) {
  G1.UDZWIG = 0;
  TARVIK::ADDGOLD(73250);
  // 73250 = 50000 + 20000 + 2000 + 1000 + 2 * 100 + 50, added from the largest piece down.
  EXPECT_EQ(entries(G1.PRZYSOBIE),
            (Entries{{495, 1}, {494, 1}, {491, 1}, {490, 1}, {1105, 2}, {500, 50}}));
  EXPECT_EQ(TARVIK::ILEG(), 73250);
  expect_weight_matches();

  G1.PRZYSOBIE = TOBJLIST{};
  G1.UDZWIG = 0;
  TARVIK::ADDGOLD(100);
  EXPECT_EQ(entries(G1.PRZYSOBIE), (Entries{{1105, 1}}));
  TARVIK::ADDGOLD(0);
  TARVIK::ADDGOLD(-5);  // adds nothing
  EXPECT_EQ(entries(G1.PRZYSOBIE), (Entries{{1105, 1}}));
  EXPECT_EQ(output(), "");
}

TEST_F(Money, AFullCarriedListRefusesNewKindsOfPieces) {
  // Fifty-nine kinds and the coins below fill the list. The 105 gold then needs one hundred-piece
  // and five coins, and each of the two additions is refused with its own message.
  for (Word nr = 101; nr <= 159; ++nr) COMMON::ADDOBJ(nr, 1, G1.PRZYSOBIE);
  COMMON::ADDOBJ(500, 7, G1.PRZYSOBIE);
  TARVIK::ADDGOLD(105);
  EXPECT_EQ(KAVPN2::ILEPRZEDM(1105, G1.PRZYSOBIE), 0);
  EXPECT_EQ(KAVPN2::ILEPRZEDM(500, G1.PRZYSOBIE), 7);  // a full list refuses even what it holds
  EXPECT_EQ(output(), "Więcej rzeczy nie pomieścisz.\nWięcej rzeczy nie pomieścisz.\n");
}

TEST_F(Money, CountingThePurse) {
  EXPECT_EQ(TARVIK::ILEG(), 0);
  EXPECT_TRUE(TARVIK::CZYG(0));
  EXPECT_FALSE(TARVIK::CZYG(1));
  COMMON::ADDOBJ(500, 7, G1.PRZYSOBIE);
  COMMON::ADDOBJ(itemtest::STONE, 3, G1.PRZYSOBIE);
  COMMON::ADDOBJ(1105, 2, G1.PRZYSOBIE);
  COMMON::ADDOBJ(492, 1, G1.PRZYSOBIE);
  COMMON::ADDOBJ(494, 2, G1.PRZYSOBIE);
  // The three stones add nothing to the sum.
  EXPECT_EQ(TARVIK::ILEG(), 7 + 200 + 5000 + 40000);
  EXPECT_TRUE(TARVIK::CZYG(45207));
  EXPECT_FALSE(TARVIK::CZYG(45208));
  EXPECT_TRUE(TARVIK::CZYG(-3));
}

TEST_F(Money, ThePurseValueSaturatesInsteadOfWrapping) {
  COMMON::ADDOBJ(495, 65000, G1.PRZYSOBIE);  // 3 250 000 000 gold
  EXPECT_EQ(TARVIK::ILEG(), std::numeric_limits<LongInt>::max());
  EXPECT_TRUE(TARVIK::CZYG(std::numeric_limits<LongInt>::max()));
  // Written straight into the entry because the count passed to ADDOBJ is a Word and cannot be
  // negative.
  G1.PRZYSOBIE.OBJ[1].ILOSC = -4;  // a damaged count holds no money
  EXPECT_EQ(TARVIK::ILEG(), 0);
}

TEST(MoneySums, AddSaturated) {
  constexpr LongInt kMax = std::numeric_limits<LongInt>::max();
  constexpr LongInt kMin = std::numeric_limits<LongInt>::min();
  struct Case {
    LongInt a, b, sum;
  } cases[] = {
      {2, 3, 5},           {2000000000, 2000000000, kMax}, {kMax, 1, kMax},
      {-5, 3, -2},         {kMin, -1, kMin},               {kMax, kMin, -1},
  };
  // The greatest and the least value together give -1, an ordinary sum that must not be clamped.
  for (const auto& c : cases) EXPECT_EQ(add_sat(c.a, c.b), c.sum) << c.a << " + " << c.b;
}

TEST_F(Money, SortingMovesTheCoinsToTheEnd) {
  TOBJLIST ol{};
  ol.CZYP = 1;
  for (auto [nr, n] : Entries{{500, 4}, {itemtest::STONE, 1}, {1105, 2}, {itemtest::ROPE, 3}, {495, 1}, {490, 2}})
    COMMON::ADDOBJ(nr, static_cast<Word>(n), ol);
  // Other items keep their order in front; the money follows from the dearest piece to the
  // cheapest, and CZYP is left as it was.
  TARVIK::SORTGOLD(ol);
  EXPECT_EQ(entries(ol), (Entries{{itemtest::STONE, 1}, {itemtest::ROPE, 3}, {495, 1}, {490, 2}, {1105, 2}, {500, 4}}));
  EXPECT_EQ(ol.CZYP, 1);
  expect_consistent(ol);
}

}  // namespace
