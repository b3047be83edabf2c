// The demo world's trade as the engine reads it: every shop belongs to a
// trader who stands in the world and sells wares of the catalogue; two
// traders share a square, the first of them buying nothing; the stock has
// targets the restock works with and a rare item; every dish has a server in
// the world and its text.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "creatures/registry.h"
#include "items/bank.h"
#include "items/catalogue.h"
#include "items/shops.h"
#include "scripts/blocks.h"
#include "state/creatures.h"
#include "state/flags.h"
#include "support/data_dir.h"
#include "support/text_state.h"
#include "text/keyed.h"
#include "text/scrambler.h"

namespace fs = std::filesystem;

namespace {

class TradeContent : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(fs::exists(fs::path(MURGWAL_GAME_DIR) / "dat" / "shopinit.dat"))
        << "the demo world is not built in " << MURGWAL_GAME_DIR;
  }
  void SetUp() override {
    fs::copy(fs::path(MURGWAL_GAME_DIR) / "dat", fs::path(dir.path()) / "dat", fs::copy_options::recursive);
    items::reset_cache();
    creatures::reset_cache();
    states = creatures::read_state_file();
  }
  void TearDown() override {
    items::reset_cache();
    creatures::reset_cache();
  }
  const TMOBIK& state(Word n) const { return states.at(n - 1); }
  static bool placed(const TMOBIK& k) { return !(k.LOKACMOB == TLOKWSP{}); }

  testsupport::TextState text;
  testsupport::DataDir dir;
  std::vector<TMOBIK> states;
};

TEST_F(TradeContent, EveryShopHasAPlacedTraderAndWaresOfTheCatalogue) {
  const std::vector<TSHOP> shops = items::read_shop_file();
  ASSERT_GE(shops.size(), 2u);
  std::set<Word> traders;
  std::set<LongInt> targets;
  for (std::size_t j = 0; j < shops.size(); ++j) {
    const TSHOP& s = shops[j];
    const std::string at = "shop " + std::to_string(j + 1);
    if (s.MOBIK == 0) continue;
    EXPECT_TRUE(traders.insert(s.MOBIK).second) << at << ": a trader deals from his first shop only";
    EXPECT_TRUE(placed(state(s.MOBIK))) << at;
    EXPECT_TRUE(PROFF2::CZY(5, s.MOBIK)) << at << ": creature " << s.MOBIK << " is no trader";
    for (int e = 1; e <= s.LIST.LAST; ++e) {
      TOBJ o{};
      ASSERT_TRUE(KAVPN2::DAWAJOBJ(s.LIST.OBJ[e].NUMER, o)) << at;
      EXPECT_FALSE(o.NAZWA.empty()) << at << ": item " << s.LIST.OBJ[e].NUMER;
      EXPECT_NE(o.TYP, 39) << at << ": money is no ware";
      targets.insert(s.LIST.OBJ[e].ILOSC);
    }
  }
  for (LongInt t : {9, 2, 0}) EXPECT_TRUE(targets.count(t)) << "a stock target of " << t;
  EXPECT_EQ(text.take(), "");
}

TEST_F(TradeContent, TwoTradersShareASquareAndTheFirstBuysNothing) {
  const std::vector<TSHOP> shops = items::read_shop_file();
  std::map<std::tuple<Word, Word, Word>, std::map<Word, Byte>> by_square;  // square -> trader -> what he buys
  for (const TSHOP& s : shops)
    if (s.MOBIK != 0) {
      const TLOKWSP& l = state(s.MOBIK).LOKACMOB;
      by_square[{l.X, l.Y, l.Z}][s.MOBIK] = s.TYP;
    }
  bool found = false;
  for (const auto& [square, traders] : by_square) {
    if (traders.size() < 2) continue;
    found = true;
    EXPECT_EQ(traders.begin()->second, 0) << "the lowest-numbered sells and buys nothing";
    EXPECT_GT(std::next(traders.begin())->second, 0) << "the next one buys";
  }
  EXPECT_TRUE(found);
}

TEST_F(TradeContent, EveryDishHasAServerInTheWorldAndItsText) {
  const std::vector<TKARCZMA> dishes = items::read_tavern_file();
  std::map<LongInt, int> per_server;
  for (const TKARCZMA& d : dishes) {
    const std::string name = COMMON::ZAKOD(false, d.NAZWA.str());
    ASSERT_GE(d.KTO, 1) << name;
    ASSERT_LE(d.KTO, MOBY_MAX) << name;
    EXPECT_TRUE(placed(state(static_cast<Word>(d.KTO)))) << name;
    EXPECT_GT(d.CENA, 0) << name;
    BOOLE[FLAG::TEKST] = 0;  // looked up, not shown
    EXPECT_TRUE(KAVPN2::OPISTN("txkarcz" + std::to_string(d.NUMER), 3)) << name << ": no text txkarcz" << d.NUMER;
    BOOLE[FLAG::TEKST] = 1;
    ++per_server[d.KTO];
  }
  ASSERT_FALSE(per_server.empty());
  EXPECT_GE(per_server.begin()->second, 2) << "a server with two dishes";
}

}  // namespace
