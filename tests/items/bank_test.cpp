// The bank: paying in, paying out and changing money.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "items/bank.h"
#include "items/hand_fixture.h"
#include "items/money.h"

namespace {

using namespace handtest;
using Entries = std::vector<std::pair<Word, LongInt>>;

// G1 is a global, so the balance is zeroed for each test. command() calls the handler directly
// with the amount as its typed argument, and leaves the printed text for the test to collect with
// output(), which returns only what came since the last call.
class Bank : public InHand {
 protected:
  Bank() { G1.GOLDBANK = 0; }
  void command(void (*handler)(), const std::string& amount) {
    typed("bank", amount);
    handler();
  }
  // Empties the carried list and its weight together before adding, so that the purse holds
  // exactly `gold` and nothing from an earlier step is counted.
  static void purse(LongInt gold) {
    G1.PRZYSOBIE = TOBJLIST{};
    G1.UDZWIG = 0;
    TARVIK::ADDGOLD(gold);
  }
};

TEST_F(Bank, PayingInMovesThePurseIntoTheAccount) {
  purse(300);
  command(KAVPN2::WPLATA, "500");
  EXPECT_EQ(output(), "Nie masz wystarczającej ilości pieniędzy.\n");
  EXPECT_EQ(TARVIK::ILEG(), 300);
  EXPECT_EQ(G1.GOLDBANK, 0);

  command(KAVPN2::WPLATA, "200");
  EXPECT_EQ(output(), "Wpłacasz na konto 200 złota.\n");
  EXPECT_EQ(TARVIK::ILEG(), 100);
  EXPECT_EQ(G1.GOLDBANK, 200);

  command(KAVPN2::WPLATA, "-5");  // one minus sign is dropped
  EXPECT_EQ(output(), "Wpłacasz na konto 5 złota.\n");
  EXPECT_EQ(G1.GOLDBANK, 205);
  // After one sign is dropped, "--5" is still negative and "-" is empty. Paying out differs: it
  // drops every sign.
  for (const char* bad : {"--5", "0", "abc", "-"}) {
    command(KAVPN2::WPLATA, bad);
    EXPECT_EQ(output(), "Nieprawidłowa kwota.\n") << bad;
  }
  // The purse holds only 95 here, yet the answer is about the size of the amount, so that check
  // comes before the one for enough money.
  command(KAVPN2::WPLATA, "1234567890");
  EXPECT_EQ(output(), "Ta kwota jest za duża. Podziel ją na mniejsze.\n");
  EXPECT_EQ(G1.GOLDBANK, 205);
  EXPECT_EQ(TARVIK::ILEG(), 95);
}

// Gold at the limits of its counters: a deposit the account cannot hold
// whole, or a withdrawal the purse cannot, is refused with a line that says
// how much still fits, and moves nothing; what fits exactly goes through.
TEST_F(Bank, AnAmountTheOtherSideCannotHoldIsRefusedAndMovesNothing) {
  // The limit is 2147483647. With 1999999998 in the account, 2147483647 - 1999999998 = 147483649
  // still fits, which is the figure the bank has to name.
  constexpr LongInt MAX = std::numeric_limits<LongInt>::max();
  struct Case {
    const char* what;
    void (*handler)();
    LongInt balance, purse;
    const char* amount;
    std::string line;
    LongInt balance_after, purse_after;
  };
  const Case cases[] = {
      {"a deposit past the limit", KAVPN2::WPLATA, MAX - 10, 100, "100",
       "Bankier mówi \"Konto przyjmie jeszcze tylko 10 złota\"\n", MAX - 10, 100},
      {"a deposit into a full account", KAVPN2::WPLATA, MAX, 100, "1", "Bankier mówi \"Konto przyjmie jeszcze tylko 0 złota\"\n",
       MAX, 100},
      {"a deposit that fits exactly", KAVPN2::WPLATA, MAX - 100, 100, "100", "Wpłacasz na konto 100 złota.\n", MAX, 0},
      {"the third of three large deposits", KAVPN2::WPLATA, 1999999998, 999999999, "999999999",
       "Bankier mówi \"Konto przyjmie jeszcze tylko 147483649 złota\"\n", 1999999998, 999999999},
      {"a withdrawal past the purse", KAVPN2::WYPLATA, 999999999, MAX - 5, "6",
       "Twoja sakiewka pomieści jeszcze tylko 5 złota.\n", 999999999, MAX - 5},
      {"a withdrawal that fills the purse", KAVPN2::WYPLATA, 999999999, MAX - 5, "5", "Wypłacasz z konta 5 złota.\n",
       999999994, MAX},
      {"a large withdrawal past the purse", KAVPN2::WYPLATA, 999999999, 1999999999, "999999999",
       "Twoja sakiewka pomieści jeszcze tylko 147483648 złota.\n", 999999999, 1999999999},
  };
  for (const Case& c : cases) {
    G1.GOLDBANK = c.balance;
    purse(c.purse);
    // The expected lines depend on the exact starting purse, so a wrong one stops the test here
    // instead of failing every check after it.
    ASSERT_EQ(TARVIK::ILEG(), c.purse) << c.what;
    command(c.handler, c.amount);
    EXPECT_EQ(output(), c.line) << c.what;
    EXPECT_EQ(G1.GOLDBANK, c.balance_after) << c.what;
    EXPECT_EQ(TARVIK::ILEG(), c.purse_after) << c.what;
    // No gold made or lost on the way.
    EXPECT_EQ(std::int64_t{G1.GOLDBANK} + TARVIK::ILEG(), std::int64_t{c.balance} + c.purse) << c.what;
  }
}

TEST_F(Bank, PayingOutTakesFromTheAccountInTheFewestPieces) {
  G1.GOLDBANK = 999999999;
  purse(0);
  command(KAVPN2::WYPLATA, "1234567890");
  EXPECT_EQ(output(), "Ta kwota jest za duża. Podziel ją na mniejsze.\n");
  command(KAVPN2::WYPLATA, "999999999");
  EXPECT_EQ(output(), "Wypłacasz z konta 999999999 złota.\n");
  EXPECT_EQ(G1.GOLDBANK, 0);
  EXPECT_EQ(TARVIK::ILEG(), 999999999);
  // A hundred is item 1105 and a letter of 2000 is item 491, so the last three entries make 4000 +
  // 900 + 99 = 4999. The letters before them carry the other 999995000.
  EXPECT_EQ(entries(G1.PRZYSOBIE),
            (Entries{{495, 19999}, {494, 2}, {492, 1}, {491, 2}, {1105, 9}, {COIN, 99}}));

  command(KAVPN2::WYPLATA, "1");
  EXPECT_EQ(output(), "Bankier mówi \"Nie masz tyle na koncie\"\n");
  G1.GOLDBANK = 50;
  command(KAVPN2::WYPLATA, "---20");  // every minus sign is dropped
  EXPECT_EQ(output(), "Wypłacasz z konta 20 złota.\n");
  EXPECT_EQ(G1.GOLDBANK, 30);
  command(KAVPN2::WYPLATA, "0");
  EXPECT_EQ(output(), "Nieprawidłowa kwota.\n");
}

// The three refusals come first and must leave the 2500 loose coins as they were. 999 is one below
// the smallest amount accepted, and 3000 is more than is carried.
TEST_F(Bank, ChangingPutsTheSameValueIntoTheFewestPieces) {
  purse(0);
  carry(COIN, 2500);
  command(KAVPN2::WYMIANA, "999");
  EXPECT_EQ(output(), "Bankier mówi \"Kwota jest za mała. List wypisuję od 1000 monet\"\n");
  command(KAVPN2::WYMIANA, "3000");
  EXPECT_EQ(output(), "Bankier mówi \"Nie masz chyba tyle pieniędzy.\"\n");
  command(KAVPN2::WYMIANA, "1234567890");
  EXPECT_EQ(output(), "Ta kwota jest za duża. Podziel ją na mniejsze.\n");
  EXPECT_EQ(entries(G1.PRZYSOBIE), (Entries{{COIN, 2500}}));

  // The fewest pieces of 2500: a letter of 2000 and five hundreds.
  command(KAVPN2::WYMIANA, "2500");
  EXPECT_EQ(output(), "Wymieniasz 2500 złota.\n");
  EXPECT_EQ(entries(G1.PRZYSOBIE), (Entries{{491, 1}, {1105, 5}}));
  // The weight has to follow the exchange: 2 for the letter and 20 for each of the five hundreds,
  // 102 in all, with nothing left of the coins.
  EXPECT_EQ(G1.UDZWIG, 2 + 5 * 20);

  // Only what is changed goes into larger pieces; the payment merges the
  // small coins that remain, as every payment does.
  purse(0);
  // 1000 of the 1250 becomes one letter, item 490. The 250 left over turns into two hundreds and
  // 50 coins, so the total is still 1000 + 200 + 50 = 1250.
  carry(COIN, 1250);
  command(KAVPN2::WYMIANA, "1000");
  EXPECT_EQ(TARVIK::ILEG(), 1250);
  EXPECT_EQ(entries(G1.PRZYSOBIE), (Entries{{1105, 2}, {COIN, 50}, {490, 1}}));
  output();
}

}  // namespace
