// The record kinds of the trade files (the shops and the tavern's dishes):
// their text form compiled through the record compiler, faults refused.
#include <gtest/gtest.h>

#include <string>

#include "codec/cp1250.h"
#include "support/recc_compile.h"
#include "text/scrambler.h"
#include "tools/recc_trade.h"

namespace {

using testsupport::Compiled;
using testsupport::compile;
using testsupport::first_error;
using testsupport::record;

// Shops are numbered records: a block is stored at its nr less one, whatever its place in the
// source, and numbers left out below the highest become empty shops. The goods are number:count
// pairs, and a lone 0 stands for an empty list.
TEST(ReccTrade, ShopsStandAtTheirNumbersWithTheirTargetsAndRareItems) {
  Compiled c = compile(
      "nr: 3\nkupiec: 25\ntowar: 299:9;1221:2;746:0;\n\n"
      "nr: 1\nkupiec: 26\nskupuje: 3\nobrot: nie\ntowar: 0;\n",
      recc::trade::shop_kind());
  ASSERT_TRUE(c.errors.empty()) << first_error(c);
  ASSERT_EQ(c.image.size(), 3 * codec::size_of<TSHOP>());
  const TSHOP herbs = record<TSHOP>(c, 2);
  EXPECT_EQ(herbs.MOBIK, 25);
  EXPECT_EQ(herbs.TYP, 0) << "buys nothing by default";
  EXPECT_TRUE(herbs.CZYRES) << "in the turnover by default";
  ASSERT_EQ(herbs.LIST.LAST, 3);
  // A count of 0 is valid in a shop and the entry keeps its place in the list, whose entries count
  // from 1.
  EXPECT_EQ(herbs.LIST.OBJ[3], (TOBJLIST_ENTRY{746, 0})) << "a rare item";
  // 9 + 2 + 0: the rare item adds an entry but nothing to the sum.
  EXPECT_EQ(herbs.LIST.SUMA, 11);
  const TSHOP iron = record<TSHOP>(c, 0);
  EXPECT_EQ(iron.TYP, 3);
  EXPECT_FALSE(iron.CZYRES);
  EXPECT_EQ(iron.LIST.LAST, 0);
  EXPECT_EQ(record<TSHOP>(c, 1), TSHOP{}) << "a number without a block: no shop";
}

// Each fault is a fragment looked for anywhere in the first message, so the line and the field
// name are not checked here.
TEST(ReccTrade, ShopFaultsStopTheBuild) {
  const struct {
    const char* source;
    const char* fault;
  } cases[] = {
      {"nr: 101\nkupiec: 1\ntowar: 0;\n", "outside 1..100"},
      {"nr: 1\nkupiec: 1501\ntowar: 0;\n", "outside 1..1500"},
      {"nr: 1\nkupiec: 5\nskupuje: 40\ntowar: 0;\n", "no item type a shop buys"},
      {"nr: 1\nkupiec: 5\ntowar: 7:-1;\n", "outside 0..65000"},
      {"nr: 1\nkupiec: 5\ntowar: 7:2;7:3;\n", "listed twice"},
      {"nr: 1\nkupiec: 5\n", "missing field 'towar'"},
  };
  for (const auto& t : cases) {
    Compiled c = compile(t.source, recc::trade::shop_kind());
    ASSERT_FALSE(c.errors.empty()) << t.source;
    EXPECT_NE(first_error(c).find(t.fault), std::string::npos) << first_error(c);
  }
  // The item types are a chosen set and not a range: 40 is refused above, while the larger 250
  // passes.
  Compiled ok = compile("nr: 1\nkupiec: 5\nskupuje: 250\ntowar: 0;\n", recc::trade::shop_kind());
  EXPECT_TRUE(ok.errors.empty()) << first_error(ok);
}

// Dishes are stored in source order, and two of them may share the same kto.
TEST(ReccTrade, DishesKeepTheirOrderAndTheirScrambledNames) {
  Compiled c = compile(
      "kto: 23\nnazwa: pieczeń z kaszą\ncena: 12\ntekst: 1\nmodyf: -3000G-200S\n\n"
      "kto: 23\nnazwa: zupa rybna\ncena: 5\ntekst: 2\n",
      recc::trade::tavern_kind());
  ASSERT_TRUE(c.errors.empty()) << first_error(c);
  ASSERT_EQ(c.image.size(), 2 * codec::size_of<TKARCZMA>());
  const std::string bytes(c.image.begin(), c.image.end());
  // The search word is plain ASCII, so the change of code page alone could not hide it.
  EXPECT_EQ(bytes.find("zupa"), std::string::npos) << "the names are stored scrambled";
  const TKARCZMA roast = record<TKARCZMA>(c, 0);
  EXPECT_EQ(roast.KTO, 23);
  EXPECT_EQ(COMMON::ZAKOD(false, roast.NAZWA.str()), "pieczeń z kaszą"_w);
  EXPECT_EQ(roast.CENA, 12);
  EXPECT_EQ(roast.NUMER, 1);
  // The sign starts each modifier and the letter ends it, so -3000G-200S splits into two pairs
  // without a separator. G is stored as 10 and S as 11, from index 1 on.
  EXPECT_EQ(roast.MODYF[1], (TMODYF_PAIR{-3000, 10}));
  EXPECT_EQ(roast.MODYF[2], (TMODYF_PAIR{-200, 11}));
  const TKARCZMA soup = record<TKARCZMA>(c, 1);
  EXPECT_EQ(COMMON::ZAKOD(false, soup.NAZWA.str()), "zupa rybna");
  EXPECT_EQ(soup.MODYF, TMODYF{});

  // Each source spoils one field of a valid dish: kto 0, an empty name, a price of 70000, and the
  // modifier 5G. Only the refusal is checked, not its message.
  for (const char* bad : {"kto: 0\nnazwa: x\ncena: 1\ntekst: 1\n", "kto: 1\nnazwa: \ncena: 1\ntekst: 1\n",
                          "kto: 1\nnazwa: x\ncena: 70000\ntekst: 1\n", "kto: 1\nnazwa: x\ncena: 1\ntekst: 1\nmodyf: 5G\n"}) {
    EXPECT_FALSE(compile(bad, recc::trade::tavern_kind()).errors.empty()) << bad;
  }
}

}  // namespace
