// Trading: the prices, the trader standing here, his list, buying and
// selling.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <numeric>

#include "codec/cp1250.h"
#include "creatures/attitude.h"
#include "items/identify.h"
#include "items/money.h"
#include "items/shops.h"
#include "items/trade_fixture.h"
#include "platform/keys.h"
#include "platform/terminal.h"
#include "state/flags.h"
#include "text/writers.h"

namespace {

using namespace tradetest;
using Entries = std::vector<std::pair<Word, LongInt>>;
using Prices = std::vector<LongInt>;

// Reads the creature's record and computes its attitude, so that expected prices follow whatever
// the game works out for this player instead of a fixed number.
LongInt attitude_of(Word n) {
  TSMOB m{};
  MOBS::DAWAJMOB(n, m);
  return TARVIK::WYLICZNIECHEC(m);
}

// The cases fit one percent for each full 500 points of attitude, cut towards zero: 4100 gives 8
// percent off 1000, -1200 puts 2 percent on, and 499 does nothing. A price of 100 or less is left
// alone, which is why 101 at 10000 can fall to 81 while 100 stays 100.
TEST(TradePrices, TheTradersAttitudeMovesPricesAboveOneHundred) {
  const struct {
    LongInt cena, attitude, price;
  } cases[] = {
      {100, 10000, 100},  {100, -10000, 100}, {1000, 4100, 920}, {1000, -1200, 1020},
      {1000, 499, 1000},  {1000, -499, 1000}, {101, 10000, 81},  {0, 5000, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(items::trader_price(c.cena, c.attitude), c.price) << c.cena << " at " << c.attitude;
}

// An ordinary shop starts from the price less 30 percent, a gem shop from a fifth of it. Each
// further piece loses another tenth of that base, and the part taken off is rounded with halves
// going to the even number: from a base of 25 the deductions 2.5, 5 and 7.5 become 2, 5 and 8,
// giving 23, 20 and 17. The result ends at the first piece worth nothing, so three pieces of price
// 0 give a single 0.
TEST(TradePrices, EachPieceSoldPaysLessTheMoreTheShopHolds) {
  const struct {
    const char* what;
    LongInt cena;
    Byte shop_typ;
    LongInt held, pieces;
    Prices prices;
  } cases[] = {
      {"three swords to a shop holding none", 100, 3, 0, 3, {70, 63, 56}},
      {"a shop holding twelve pays the floor", 1000, 3, 12, 1, {63}},
      {"base 25 from price 35", 35, 3, 0, 4, {25, 23, 20, 17}},
      {"ten cheap pieces", 7, 3, 0, 10, {5, 5, 4, 3, 3, 3, 2, 1, 1, 1}},
      {"the eleventh is worth nothing", 7, 3, 0, 11, {5, 5, 4, 3, 3, 3, 2, 1, 1, 1, 0}},
      {"a gem shop pays a fifth", 100, 34, 0, 2, {20, 18}},
      {"a price above 16 bits is paid whole", 100000, 3, 0, 1, {70000}},
      {"nothing for nothing", 0, 3, 0, 3, {0}},
      // A hand-written shop file may hold a count below zero: it is no stock.
      {"a negative stock pays the base", 8, 3, -1000, 1, {6}},
      {"a negative stock pays less for the next piece", 100, 3, -1, 2, {70, 63}},
      {"the lowest count pays the base", 8, 3, std::numeric_limits<LongInt>::min(), 1, {6}},
  };
  for (const auto& c : cases) EXPECT_EQ(items::sale_prices(c.cena, c.shop_typ, c.held, c.pieces), c.prices) << c.what;
  // The sale of ten pots further down expects this same total of 28.
  const Prices ten = items::sale_prices(7, 3, 0, 10);
  EXPECT_EQ(std::accumulate(ten.begin(), ten.end(), LongInt{0}), 28);
}

// The amount is a third of the target, at least one, but never more than what is lacking: 9 with 7
// held wants 3 and gets 2. With the lowest count held, target minus held does not fit in 32 bits,
// yet the answer must still be 715827882.
TEST(TradePrices, TheRestockFillsAThirdOfTheTargetAtLeastOnePiece) {
  const struct {
    LongInt target, held, added;
  } cases[] = {
      {9, 8, 1}, {9, 2, 3}, {9, 7, 2}, {9, 9, 0}, {9, 12, 0}, {2, 0, 1}, {2, 1, 1}, {1, 0, 1}, {30, 0, 10},
      {0, 0, 0}, {-1, 0, 0},
      // Counts of a damaged shop file: no overflow on the way.
      {2147483647, 2147483600, 47}, {2147483647, -2147483647 - 1, 715827882},
  };
  for (const auto& c : cases) EXPECT_EQ(items::restock(c.target, c.held), c.added) << c.target << "/" << c.held;
}

// A shop can buy more than the type it is named after: 3 also takes 11 and 25, and 34 also takes
// 1. Type 0 buys nothing, not even items of type 0, so comparing the two numbers for equality
// would not be enough.
TEST(TradePrices, WhatEachShopBuys) {
  const struct {
    Byte shop, item;
    bool buys;
  } cases[] = {
      {3, 3, true},    {3, 11, true},   {3, 25, true},  {3, 4, false},  {9, 9, true},   {9, 33, true},
      {10, 15, true},  {10, 19, true},  {10, 6, false}, {34, 34, true}, {34, 1, true},  {250, 27, true},
      {250, 35, true}, {250, 11, false}, {0, 0, false},  {0, 3, false},  {6, 6, true},   {7, 7, true},
  };
  for (const auto& c : cases) EXPECT_EQ(items::shop_buys(c.shop, c.item), c.buys) << int(c.shop) << " " << int(c.item);
}

// Runs the buy and sell commands as a player would type them, against the shops the fixture sets
// up. HERBS keeps shop 3, which sells but buys nothing, and IRON keeps shop 4. Tests replace these
// two freely, since the fixture's constructor fills all shops anew for each test.
class Trade : public Traders {
 protected:
  // KUP and SPRZEDAJ take no arguments, so the words must be typed first. Any word other than
  // "kup" sells.
  void command(const std::string& word, const std::string& object) {
    typed(word, object);
    if (word == "kup") KAVPN2::KUP();
    else KAVPN2::SPRZEDAJ();
  }
  // A line of the list: the price padded to 9, the level in 4, the weight,
  // the name and the short identification as the writer shows it.
  std::string line(const std::string& price, const std::string& level, const std::string& weight,
                   const std::string& name, Word nr) {
    // The identification goes through the game's own writer and is taken back with output(), which
    // also takes anything captured earlier. Expected lines must therefore be built before the list
    // under test is printed. The price may have at most nine characters and the level four,
    // because the padding lengths are unsigned.
    std::string id;
    KAVPN2::IDENT(nr, true, id);
    TARVIK::PISZ2(id);
    return "[ " + price + std::string(9 - price.size(), ' ') + std::string(4 - level.size(), ' ') + level + " " +
           weight + " ] " + name + output() + "\n";
  }
};

// DEAD and IDLER have lower numbers than HERBS and stand here too, but the one is dead and the
// other does not trade. Sword and axe cost more than 100, so their prices are computed from the
// attitude; bread at 5 and the anvil at 80 stay as they are.
TEST_F(Trade, TheListIsTheLowestNumberedLivingTradersWithAShop) {
  pay(50);
  const LongInt attitude = attitude_of(HERBS);
  const std::string sword = std::to_string(items::trader_price(120, attitude));
  const std::string axe = std::to_string(items::trader_price(500, attitude));
  const std::string list = "A oto co możesz nabyć:\n"
                           "[ Cena      Poz  Waga ] Nazwa\n" +
                           line(sword, "0", " 1.50", "Miecz", SWORD) + line("5", "0", " 0.40", "Chleb", BREAD) +
                           line("80", "0", "12.00", "Kowadło", ANVIL) + line(axe, "10", " 2.50", "Topór", AXE);
  KAVPN2::LISTY(G1.LOKAC);
  EXPECT_EQ(output(), list);

  KAVPN2::LISTY({9, 9, 1});
  EXPECT_NE(output().find("Hełm"), std::string::npos);
  KAVPN2::LISTY({1, 1, 1});
  EXPECT_EQ(output(), "Nikt nie ma tu niczego Ci do sprzedania.\n");
  // With both living traders gone, IDLER is the one left alive on the square.
  G1.BOOLE_MOBY[HERBS] = false;
  G1.BOOLE_MOBY[IRON] = false;
  KAVPN2::LISTY(G1.LOKAC);
  EXPECT_EQ(output(), "Nikt nie ma tu niczego Ci do sprzedania.\n") << "the idler has a shop but does not trade";
}

TEST_F(Trade, TheListShowsInRedWhatThePlayerCannotPayLiftOrUse) {
  const std::string red = "\x1b[0;31;40m";
  auto coloured_list = [this] {
    std::string ansi;
    platform::term::capture(&ansi, true);
    KAVPN2::LISTY(G1.LOKAC);
    platform::term::capture(nullptr);
    output();
    return ansi;
  };
  // Fifty gold pays for the bread but not for the anvil at 80.
  pay(50);
  std::string ansi = coloured_list();
  EXPECT_NE(ansi.find(red + "80 "), std::string::npos) << "too dear";
  EXPECT_NE(ansi.find(red + "12.00"), std::string::npos) << "too heavy";
  EXPECT_NE(ansi.find(red + "Kowadło"), std::string::npos) << "the name of a ware in red";
  EXPECT_EQ(ansi.find(red + "5 "), std::string::npos) << "affordable";
  EXPECT_EQ(ansi.find(red + "Chleb"), std::string::npos);
  // Now money is no obstacle, so the red on the axe comes from its level 10 and the red on the
  // anvil's name from its weight.
  pay(10000);
  ansi = coloured_list();
  EXPECT_NE(ansi.find(red + "  10"), std::string::npos) << "above the player's level";
  EXPECT_NE(ansi.find(red + "Topór"), std::string::npos);
  EXPECT_NE(ansi.find(red + "Kowadło"), std::string::npos) << "still too heavy";
  EXPECT_EQ(ansi.find(red + "Miecz"), std::string::npos);
}

TEST_F(Trade, ADeveloperFlagShowsNumbersAndCounts) {
  BOOLE[53] = 1;
  KAVPN2::LISTY(G1.LOKAC);
  // The flags are global, so this one is put back at once and does not reach the tests that
  // follow.
  BOOLE[53] = 0;
  EXPECT_NE(output().find(" =7 (9 sztuk) Chleb"), std::string::npos);
}

TEST_F(Trade, ALongListWaitsForAKeyOnceAfterItsTwentyThirdLine) {
  SHOP[3].LIST = TOBJLIST{};
  for (Word nr = 101; nr <= 150; ++nr) COMMON::ADDOBJ(nr, 1, SHOP[3].LIST);
  // Two keys are offered. If the list took one, 'y' is next; a list that waited again after its
  // 46th ware would have used up both.
  platform::keys::script("xy");
  KAVPN2::LISTY(G1.LOKAC);
  EXPECT_EQ(platform::keys::readkey(), 'y') << "one key was taken";
  platform::keys::unscript();
  const std::string out = output();
  const std::size_t dalej = out.find("Dalej...\n");
  ASSERT_NE(dalej, std::string::npos);
  // Two heading lines and 23 wares come before the prompt. The whole output has the prompt's own
  // line in addition to the heading and all fifty wares.
  EXPECT_EQ(std::count(out.begin(), out.begin() + static_cast<long>(dalej), '\n'), 2 + 23);
  EXPECT_EQ(out.find("Dalej...", dalej + 1), std::string::npos) << "once per list";
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 2 + 50 + 1);
}

TEST_F(Trade, BuyingTakesTheStockAndPaysForIt) {
  pay(100);
  command("kup", "2*chleb");
  EXPECT_EQ(output(), "Kupujesz 2*chleb za 10 złotych monet.\n");
  EXPECT_EQ(KAVPN2::ILEPRZEDM(BREAD, SHOP[3].LIST), 7);
  EXPECT_EQ(KAVPN2::ILEPRZEDM(BREAD, G1.PRZYSOBIE), 2);
  EXPECT_EQ(TARVIK::ILEG(), 90);

  // A count of zero, below zero or not a number buys one piece, and the message then leaves the
  // count out. Three loaves at 5 take the purse from 90 to 75 and the stock from 7 to 4.
  for (const char* object : {"0*chleb", "-4*chleb", "x*chleb"}) {
    command("kup", object);
    EXPECT_EQ(output(), "Kupujesz chleb za 5 złotych monet.\n") << object << ": one piece";
  }
  EXPECT_EQ(TARVIK::ILEG(), 75);
  EXPECT_EQ(KAVPN2::ILEPRZEDM(BREAD, SHOP[3].LIST), 4);
}

TEST_F(Trade, BuyingRefusesWithOneLineAndChangesNothing) {
  pay(30);
  // Whole copies are compared after each refusal, so a change to any shop or to the order of the
  // purse would show too.
  const TSHOPY shops = SHOP;
  const TOBJLIST purse = G1.PRZYSOBIE;
  const struct {
    const char* object;
    const char* line;
  } cases[] = {
      {"miotła", "Zielarka mówi: \"Nie mam czegoś takiego.\"\n"},
      {"10*chleb", "Zielarka mówi: \"Nie mam aż takiej ilości.\"\n"},
      {"99999999*chleb", "Zielarka mówi: \"Nie mam aż takiej ilości.\"\n"},
      {"kowadło", "Nie masz wystarczającej ilości pieniędzy.\n"},
      {"7*chleb", "Nie masz wystarczającej ilości pieniędzy.\n"},
  };
  for (const auto& c : cases) {
    command("kup", c.object);
    EXPECT_EQ(output(), c.line) << c.object;
    EXPECT_EQ(SHOP, shops) << c.object;
    EXPECT_EQ(G1.PRZYSOBIE, purse) << c.object;
  }
  // No trader here: not a word.
  for (Word n : {HERBS, IRON}) MOBY[n].LOKACMOB = {1, 1, 1};
  command("kup", "chleb");
  EXPECT_EQ(output(), "");
}

TEST_F(Trade, AFullPackRefusesTheWares) {
  pay(100);
  // The hundred gold is a single piece and takes one entry, so 59 more kinds fill the list. The
  // refusal must come before payment and before the stock is touched.
  for (Word nr = 101; nr <= 159; ++nr) COMMON::ADDOBJ(nr, 1, G1.PRZYSOBIE);
  command("kup", "chleb");
  EXPECT_EQ(output(), "Więcej rzeczy nie pomieścisz.\n");
  EXPECT_EQ(KAVPN2::ILEPRZEDM(BREAD, SHOP[3].LIST), 9);
  EXPECT_EQ(TARVIK::ILEG(), 100);
}

TEST_F(Trade, HagglingTakesOffUpToATenthWhenBuying) {
  haggler(100);
  for (int round = 0; round < 5; ++round) {
    pay(1000);
    // Each purchase empties the shop, so it is stocked again every round. Nine anvils at 80 cost
    // 720, of which haggling takes 1 to 72. The purchase goes through although the list marks even
    // one anvil as too heavy.
    shop(3, HERBS, 0, {{ANVIL, 9}});
    command("kup", "9*kowadło");
    const std::string out = output();
    ASSERT_EQ(out.rfind("Targujesz się do upadłego.\nKupujesz 9*kowadło za ", 0), 0u) << out;
    // The purse began at 1000, so the difference is what was really paid; it must also be the sum
    // the message names.
    const LongInt paid = 1000 - TARVIK::ILEG();
    EXPECT_GE(paid, 720 - 72);
    EXPECT_LE(paid, 720 - 1);
    EXPECT_NE(out.find(" " + std::to_string(paid) + " "), std::string::npos) << out;
  }
  // A haggle is never free: a total of 5 loses one piece at most.
  pay(10);
  shop(3, HERBS, 0, {{BREAD, 1}});
  command("kup", "chleb");
  EXPECT_EQ(output(), "Targujesz się do upadłego.\nKupujesz chleb za 4 złotych monet.\n");
  EXPECT_EQ(TARVIK::ILEG(), 6);
}

TEST_F(Trade, AFailedHaggleIsSaidAndChangesNothing) {
  // A skill of 0 % still succeeds on the lowest roll: either outcome is
  // checked for what it must say.
  haggler(0);
  for (int round = 0; round < 5; ++round) {
    pay(100);
    shop(3, HERBS, 0, {{BREAD, 1}});
    command("kup", "chleb");
    const std::string out = output();
    // The first word tells which way the roll went: failure leaves the price at 5, success takes
    // off one.
    if (out.rfind("Nic", 0) == 0) {
      EXPECT_EQ(out, "Nic nie wytargowałes.\nKupujesz chleb za 5 złotych monet.\n");
      EXPECT_EQ(TARVIK::ILEG(), 95);
    } else {
      EXPECT_EQ(out, "Targujesz się do upadłego.\nKupujesz chleb za 4 złotych monet.\n");
    }
  }
}

TEST_F(Trade, SellingGoesToTheFirstTraderWhoBuys) {
  // pay() clears the whole carried list, not just the money, so goods have to be handed out after
  // it.
  pay(0);
  carry(SWORD, 3);
  command("sprzedaj", "3*miecz");
  // Price 120: a base of 84, then 84 - 8 and 84 - 17 as the shop fills.
  EXPECT_EQ(output(), "Sprzedajesz 3*miecz za 227 złotych monet.\n");
  EXPECT_EQ(TARVIK::ILEG(), 227);
  EXPECT_EQ(KAVPN2::ILEPRZEDM(SWORD, G1.PRZYSOBIE), 0);
  EXPECT_EQ(KAVPN2::ILEPRZEDM(SWORD, SHOP[4].LIST), 3) << "the weapon shop, not the first trader";
  EXPECT_EQ(KAVPN2::ILEPRZEDM(SWORD, SHOP[3].LIST), 4);

  // A dear item is paid whole, not cut to 16 bits.
  pay(0);
  // The weapon shop would not take a sundry, so it becomes a shop of type 10 with nothing in
  // stock. One word of the ware's name is enough to find it, while the message gives the name in
  // full.
  shop(4, IRON, 10, {});
  carry(DEAR);
  command("sprzedaj", "waza");
  EXPECT_EQ(output(), "Sprzedajesz złota waza za 70000 złotych monet.\n");
  EXPECT_EQ(TARVIK::ILEG(), 70000);
}

// The eleven pots are refused together because the eleventh would pay nothing; the trader does not
// take the ten that have a price. The single sword is refused by its type, and two swords because
// one is carried.
TEST_F(Trade, SellingRefusesWithOneLineAndChangesNothing) {
  shop(4, IRON, 10, {});
  pay(0);
  carry(CHEAP, 11);
  carry(SWORD);
  carry(CURSED_RING);
  const TSHOPY shops = SHOP;
  const TOBJLIST pack = G1.PRZYSOBIE;
  const struct {
    const char* object;
    const char* line;
  } cases[] = {
      {"miotła", "Nie masz takiego przedmiotu.\n"},
      {"2*miecz", "Nie masz tego tyle.\n"},
      {"miecz", "Handlarz stwierdza: \"Ja bym tego nie kupił\".\n"},
      {"11*garnek", "Handlarz mówi: \"Nie jestem tym zainteresowany\".\n"},
      {"czarny", "Nie możesz tego odłożyć.\n"},
  };
  for (const auto& c : cases) {
    command("sprzedaj", c.object);
    EXPECT_EQ(output(), c.line) << c.object;
    EXPECT_EQ(SHOP, shops) << c.object;
    EXPECT_EQ(G1.PRZYSOBIE, pack) << c.object;
  }
  // Ten pots go through from the same pack, which leaves one for the last command.
  command("sprzedaj", "10*garnek");
  EXPECT_EQ(output(), "Sprzedajesz 10*garnek za 28 złotych monet.\n");

  // Only a trader whose shop buys something is sold to.
  shop(4, IRON, 0, {});
  // The shop's type is now 0, so both traders here have shops that buy nothing and neither is
  // offered the pot.
  command("sprzedaj", "garnek");
  EXPECT_EQ(output(), "Nikt tu niczym nie handluje.\n");
}

// The ruby at 100 starts from 20 and the second pays 18, together 38. The cup is of type 1, which
// a gem shop also takes, at a fifth of 1000.
TEST_F(Trade, AGemShopPaysAFifth) {
  shop(4, IRON, 34, {});
  pay(0);
  carry(JEWEL, 2);
  carry(TREASURE);
  command("sprzedaj", "2*rubin");
  EXPECT_EQ(output(), "Sprzedajesz 2*rubin za 38 złotych monet.\n");
  command("sprzedaj", "puchar");
  EXPECT_EQ(output(), "Sprzedajesz puchar za 200 złotych monet.\n");
}

TEST_F(Trade, HagglingPutsUpToATenthOnWhenSelling) {
  haggler(100);
  pay(0);
  carry(SWORD, 3);
  command("sprzedaj", "3*miecz");
  const std::string out = output();
  ASSERT_EQ(out.rfind("Targujesz się do upadłego.\nSprzedajesz 3*miecz za ", 0), 0u) << out;
  // The purse started empty, so its value is the payment: 227 with at least 1 and at most a tenth,
  // cut to 22, on top.
  EXPECT_GE(TARVIK::ILEG(), 227 + 1);
  EXPECT_LE(TARVIK::ILEG(), 227 + 22);
}

// A sale whose total the purse cannot hold is refused with the room left,
// and nothing moves; a total that fits exactly is paid whole.
TEST_F(Trade, ASaleThePurseCannotHoldIsRefusedAndMovesNothing) {
  constexpr LongInt MAX = std::numeric_limits<LongInt>::max();
  constexpr Word GEM = 36;
  std::vector<TOBJ> c = tradetest::catalogue();
  c[GEM - 1] = itemtest::item(GEM, "klejnot", 10, 0, 10, MAX);
  itemtest::write_catalogue(c);
  // Records read before the catalogue was rewritten may still be cached, so the cache is dropped
  // before the new item is used.
  items::reset_cache();
  shop(4, IRON, 10, {});
  const struct {
    const char* what;
    LongInt purse;
    Word pieces;
    const char* object;
    std::string line;
    LongInt purse_after;
  } cases[] = {
      // 1503238553 for the first piece, 1352914698 for the second.
      {"two pieces past the limit", 0, 2, "2*klejnot", "Twoja sakiewka pomieści jeszcze tylko 2147483647 złota.\n", 0},
      {"one piece that fits", 0, 1, "klejnot", "Sprzedajesz klejnot za 1503238553 złotych monet.\n", 1503238553},
      {"one piece past a full purse", MAX - 100, 1, "klejnot", "Twoja sakiewka pomieści jeszcze tylko 100 złota.\n",
       MAX - 100},
      {"a pot that fills the purse", MAX - 5, 1, "garnek", "Sprzedajesz garnek za 5 złotych monet.\n", MAX},
      {"a pot past the purse", MAX - 4, 1, "garnek", "Twoja sakiewka pomieści jeszcze tylko 4 złota.\n", MAX - 4},
  };
  for (const auto& k : cases) {
    // Earlier cases may have sold into this shop, and a piece in stock would lower the next price.
    SHOP[4].LIST = TOBJLIST{};
    pay(k.purse);
    // The cases turn on a few gold next to the limit, so a purse that did not come out exact would
    // make the rest meaningless.
    ASSERT_EQ(TARVIK::ILEG(), k.purse) << k.what;
    carry(GEM, 2);
    carry(CHEAP, 1);
    const TSHOPY shops = SHOP;
    command("sprzedaj", k.object);
    EXPECT_EQ(output(), k.line) << k.what;
    EXPECT_EQ(TARVIK::ILEG(), k.purse_after) << k.what;
    // A completed sale here pays at least 5, so an unchanged purse means a refusal. Goods and
    // stock are then checked from both sides: what leaves the pack must arrive in the shop, and a
    // refused sale moves nothing.
    const bool sold = k.purse_after != k.purse;
    if (!sold) {
      EXPECT_EQ(SHOP, shops) << k.what;
    }
    const Word item = std::string(k.object).find("garnek") != std::string::npos ? CHEAP : GEM;
    const LongInt had = item == GEM ? 2 : 1;
    EXPECT_EQ(KAVPN2::ILEPRZEDM(item, G1.PRZYSOBIE), sold ? had - k.pieces : had) << k.what;
    EXPECT_EQ(KAVPN2::ILEPRZEDM(item, SHOP[4].LIST), sold ? k.pieces : 0) << k.what;
  }
}

// A shop whose file holds a count below zero pays the base for the first piece.
TEST_F(Trade, ANegativeStockCountPaysNoMoreThanTheBase) {
  shop(4, IRON, 3, {});
  // The entry is set by hand because shop() passes its counts on as a Word. Each piece held lowers
  // the price, so a count of -1000 taken as it stands would raise it far above the base.
  SHOP[4].LIST.LAST = 1;
  SHOP[4].LIST.OBJ[1] = {DAGGER, -1000};
  pay(0);
  carry(DAGGER);
  command("sprzedaj", "sztylet");
  // Price 30: a base of 21.
  EXPECT_EQ(output(), "Sprzedajesz sztylet za 21 złotych monet.\n");
  EXPECT_EQ(TARVIK::ILEG(), 21);
}

}  // namespace
