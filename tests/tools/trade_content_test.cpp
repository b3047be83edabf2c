// The demo world's trade as the engine reads it: every shop belongs to a
// trader who stands in the world and sells wares of the catalogue; two
// traders share a square, the first of them buying nothing; the stock has
// targets the restock works with and a rare item; every dish has a server in
// the world and its text.
#include <gtest/gtest.h>

#include <algorithm>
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
#include "text/btf.h"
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
    dir.copy_demo_world({"dat"});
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
      // A rare ware (target 0) would stand in the first listing with none
      // to buy: every ware a new game lists can be bought.
      EXPECT_GT(s.LIST.OBJ[e].ILOSC, 0) << at << ": item " << s.LIST.OBJ[e].NUMER << " listed with none in stock";
      targets.insert(s.LIST.OBJ[e].ILOSC);
    }
  }
  for (LongInt t : {9, 3, 2}) EXPECT_TRUE(targets.count(t)) << "a stock target of " << t;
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
    // The inner map is ordered by creature number. With traders 12 and 40 on a square, 12 must
    // have type 0 and 40 a type above 0; a third would not be checked.
    EXPECT_EQ(traders.begin()->second, 0) << "the lowest-numbered sells and buys nothing";
    EXPECT_GT(std::next(traders.begin())->second, 0) << "the next one buys";
  }
  // Without such a square the loop would check nothing and still pass.
  EXPECT_TRUE(found);
}

TEST_F(TradeContent, EveryDishHasAServerInTheWorldAndItsText) {
  const std::vector<TKARCZMA> dishes = items::read_tavern_file();
  std::map<LongInt, int> per_server;
  for (const TKARCZMA& d : dishes) {
    const std::string name = COMMON::ZAKOD(false, d.NAZWA.str());
    // The range is checked before the number is narrowed to Word and used as an index.
    ASSERT_GE(d.KTO, 1) << name;
    ASSERT_LE(d.KTO, MOBY_MAX) << name;
    EXPECT_TRUE(placed(state(static_cast<Word>(d.KTO)))) << name;
    EXPECT_GT(d.CENA, 0) << name;
    BOOLE[FLAG::TEKST] = 0;  // looked up, not shown
    EXPECT_TRUE(KAVPN2::OPISTN("txkarcz" + std::to_string(d.NUMER), 3)) << name << ": no text txkarcz" << d.NUMER;
    // Turned on again so that texts after this lookup are shown.
    BOOLE[FLAG::TEKST] = 1;
    ++per_server[d.KTO];
  }
  ASSERT_FALSE(per_server.empty());
  // Looks only at the lowest-numbered server, the first in the map.
  EXPECT_GE(per_server.begin()->second, 2) << "a server with two dishes";
}

// "zamów" takes the price without a word of its own, so the dish's text
// says it, and the tavern's board lists every dish with the same price.
TEST_F(TradeContent, EveryDishSaysItsPriceAndTheBoardListsIt) {
  const std::vector<TKARCZMA> dishes = items::read_tavern_file();
  ASSERT_FALSE(dishes.empty());
  const std::vector<std::string> texts = btf::read_all_lines("dat/reszta.dat");
  const std::vector<std::string> tn = btf::read_all_lines("dat/tn.dat");
  std::vector<std::string> board;
  for (auto at = std::find(tn.begin(), tn.end(), "(274,344,13)tablica"); at != tn.end() && ++at != tn.end() && !at->empty();)
    board.push_back(*at);
  ASSERT_FALSE(board.empty()) << "no board (274,344,13)tablica";
  for (const TKARCZMA& d : dishes) {
    const std::string name = COMMON::ZAKOD(false, d.NAZWA.str());
    const std::string price = " " + std::to_string(d.CENA) + " z";
    const auto key = std::find(texts.begin(), texts.end(), "txkarcz" + std::to_string(d.NUMER));
    ASSERT_NE(key, texts.end()) << name;
    ASSERT_NE(key + 1, texts.end()) << name;
    EXPECT_NE((key + 1)->find(price), std::string::npos) << name << ": its text begins " << *(key + 1);
    const std::string first_word = name.substr(0, name.find(' '));
    bool listed = false;
    for (const std::string& l : board) {
      const std::size_t from = l.find_first_not_of(' ');
      if (from != std::string::npos && l.compare(from, first_word.size(), first_word) == 0 &&
          l.size() >= price.size() + 1 && l.find(price) == l.size() - price.size() - 1)
        listed = true;
    }
    EXPECT_TRUE(listed) << name << " at" << price << " is not on the board";
  }
}

}  // namespace
