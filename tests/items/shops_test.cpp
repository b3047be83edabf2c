// The shops' declaration from dat/shopinit.dat and the daily turnover.
#include <gtest/gtest.h>

#include "codec/le.h"
#include "items/itemlist.h"
#include "items/shops.h"
#include "items/trade_fixture.h"
#include "platform/process.h"
#include "text/random.h"

namespace {

using namespace tradetest;

// Builds a record by writing its list directly, with SUMA as the total of the counts, so that a
// template entry with a count of 0 stays in the list. The restock test needs such an entry for the
// rare ROBE.
TSHOP shop_record(Word mob, Byte typ, std::initializer_list<std::pair<Word, LongInt>> stock, bool turnover = true) {
  TSHOP s;
  s.MOBIK = mob;
  s.TYP = typ;
  s.CZYRES = turnover;
  for (auto [nr, n] : stock) {
    s.LIST.LAST = static_cast<Byte>(s.LIST.LAST + 1);
    s.LIST.OBJ[s.LIST.LAST] = {nr, n};
    s.LIST.SUMA = static_cast<Word>(s.LIST.SUMA + n);
  }
  return s;
}

class Shops : public Traders {
 protected:
  // The records are written back to back with no header: the place in the file gives the shop
  // number, and the length of the file gives how many shops there are.
  void write_shops(const std::vector<TSHOP>& shops) {
    std::vector<Byte> bytes;
    for (const TSHOP& s : shops) codec::encode(bytes, s);
    dir.write(items::SHOP_FILE, bytes);
  }
  // Every shop marked, so that a declaration shows which it touched.
  static void mark_all() {
    for (int j = 1; j <= SHOP_MAX; ++j) {
      SHOP[j] = TSHOP{};
      // Marks from 1001 up match no creature used in these tests, so a surviving mark proves that
      // the shop was not written.
      SHOP[j].MOBIK = static_cast<Word>(1000 + j);
    }
  }
};

TEST_F(Shops, TheDeclarationFillsItsRangeAndLeavesTheOtherShops) {
  const std::vector<TSHOP> file = {shop_record(3, 0, {{BREAD, 9}}), shop_record(4, 3, {{DAGGER, 2}}),
                                   shop_record(5, 10, {{HELMET, 1}})};
  write_shops(file);

  mark_all();
  KAVPN2::SHOPDEKLAR(0, 0);
  // Shops count from 1 and the vector from 0, so shop 1 is file[0].
  for (int j = 1; j <= 3; ++j) EXPECT_EQ(SHOP[j], file[static_cast<std::size_t>(j - 1)]) << j;
  for (int j = 4; j <= SHOP_MAX; ++j) EXPECT_EQ(SHOP[j], TSHOP{}) << j << ": no shop in the file";

  // A range re-declares its shops only; those after it keep their state.
  mark_all();
  KAVPN2::SHOPDEKLAR(2, 2);
  EXPECT_EQ(SHOP[1].MOBIK, 1001);
  EXPECT_EQ(SHOP[2], file[1]);
  for (int j = 3; j <= SHOP_MAX; ++j) EXPECT_EQ(SHOP[j].MOBIK, 1000 + j) << j;

  mark_all();
  KAVPN2::SHOPDEKLAR(3, 5);
  EXPECT_EQ(SHOP[2].MOBIK, 1002);
  EXPECT_EQ(SHOP[3], file[2]);
  EXPECT_EQ(SHOP[4], TSHOP{}) << "in the range, past the file's end";
  EXPECT_EQ(SHOP[5], TSHOP{});
  EXPECT_EQ(SHOP[6].MOBIK, 1006);

  mark_all();
  // A second argument of 0 means no upper end, which is why even shop 100 is cleared although the
  // file stops at shop 3.
  KAVPN2::SHOPDEKLAR(2, 0);  // from shop 2 to the last
  EXPECT_EQ(SHOP[1].MOBIK, 1001);
  EXPECT_EQ(SHOP[2], file[1]);
  EXPECT_EQ(SHOP[100], TSHOP{});
}

TEST_F(Shops, AFileOfAHundredShopsIsReadAndOneMoreIsRefused) {
  std::vector<TSHOP> file(100, shop_record(3, 0, {{BREAD, 1}}));
  write_shops(file);
  KAVPN2::SHOPDEKLAR(0, 0);
  EXPECT_EQ(SHOP[100], file[99]);

  file.push_back(shop_record(4, 0, {}));
  write_shops(file);
  mark_all();
  EXPECT_THROW(KAVPN2::SHOPDEKLAR(0, 0), codec::DamagedData);
  // The marks survive, so the size of the file has to be checked before the first shop is stored.
  EXPECT_EQ(SHOP[1].MOBIK, 1001) << "nothing was declared";
  EXPECT_THROW(KAVPN2::CHECKSTOCK2(), codec::DamagedData);
}

TEST_F(Shops, ADamagedFileIsRefusedWhole) {
  std::vector<Byte> bytes;
  codec::encode(bytes, shop_record(3, 0, {{BREAD, 9}}));
  const std::vector<Byte> one = bytes;
  bytes.push_back(0);  // part of a second record
  dir.write(items::SHOP_FILE, bytes);
  mark_all();
  EXPECT_THROW(KAVPN2::SHOPDEKLAR(0, 0), codec::DamagedData);

  bytes = one;
  // One changed byte in an otherwise valid record: a list has room for 60 entries, and a larger
  // count would lead past its end.
  bytes[360] = 61;  // a stock of 61 entries
  dir.write(items::SHOP_FILE, bytes);
  EXPECT_THROW(KAVPN2::SHOPDEKLAR(0, 0), codec::DamagedData);
  // The marks set before the first refusal are still there after the second, so neither damaged
  // file reached the table.
  EXPECT_EQ(SHOP[1].MOBIK, 1001);

  std::filesystem::remove(items::SHOP_FILE);
  EXPECT_THROW(KAVPN2::SHOPDEKLAR(0, 0), codec::DamagedData);
  EXPECT_THROW(KAVPN2::CHECKSTOCK2(), codec::DamagedData);

  // An empty file differs from an absent one: it is a valid declaration of zero shops and clears
  // the whole table.
  dir.write(items::SHOP_FILE, std::string());
  KAVPN2::SHOPDEKLAR(0, 0);
  EXPECT_EQ(SHOP, TSHOPY{}) << "an empty file holds no shops";
}

TEST_F(Shops, AddingToAShopCutsTheCountTo16Bits) {
  KAVPN2::UPDATE_SHOP(1, BREAD, 4);
  // 65538 is cut to 2, so the shop ends with 6 loaves. Shop numbers 0 and 101 lie outside the
  // table and change nothing.
  KAVPN2::UPDATE_SHOP(1, BREAD, 65536 + 2);
  EXPECT_EQ(KAVPN2::ILEPRZEDM(BREAD, SHOP[1].LIST), 4 + 2);
  const TSHOPY before = SHOP;
  KAVPN2::UPDATE_SHOP(0, BREAD, 4);
  KAVPN2::UPDATE_SHOP(101, BREAD, 4);
  EXPECT_EQ(SHOP, before);
}

TEST_F(Shops, TheRestockFillsTheShopsOfTheDayTowardTheirTemplates) {
  // Shop 1 restocks on days 1, 5, 9...; shop 2 does not then; shop 5 takes
  // no part in the turnover.
  write_shops({shop_record(3, 0, {{SWORD, 9}, {BREAD, 9}, {HELMET, 2}, {DAGGER, 1}, {ROBE, 0}}),
               shop_record(4, 0, {{BREAD, 9}}), shop_record(5, 0, {}), shop_record(6, 0, {}),
               shop_record(7, 0, {{BREAD, 9}}, false)});
  shop(1, HERBS, 0, {{SWORD, 8}, {BREAD, 2}});
  shop(2, IRON, 0, {{BREAD, 1}});
  shop(5, AWAY, 0, {{BREAD, 1}});
  G1.DZIEN = 5;
  KAVPN2::CHECKSTOCK2();
  EXPECT_EQ(KAVPN2::ILEPRZEDM(SWORD, SHOP[1].LIST), 9) << "filled to the target";
  // A run adds a third of the target, at least one piece, and stops at the target: bread goes from
  // 2 to 5, while the swords, one short of 9, get one. A third of 2 is 0 and is raised to 1 for
  // the helmet.
  EXPECT_EQ(KAVPN2::ILEPRZEDM(BREAD, SHOP[1].LIST), 5) << "a third of the target";
  EXPECT_EQ(KAVPN2::ILEPRZEDM(HELMET, SHOP[1].LIST), 1) << "a target of two gets a piece";
  EXPECT_EQ(KAVPN2::ILEPRZEDM(DAGGER, SHOP[1].LIST), 1) << "so does a target of one";
  EXPECT_LE(KAVPN2::ILEPRZEDM(ROBE, SHOP[1].LIST), 1) << "a rare item: one piece at most";
  EXPECT_EQ(KAVPN2::ILEPRZEDM(BREAD, SHOP[2].LIST), 1) << "not its day";
  EXPECT_EQ(KAVPN2::ILEPRZEDM(BREAD, SHOP[5].LIST), 1) << "no turnover";
  // Nothing remembers that the day's restock is done: a second call on the same day adds again,
  // taking bread to 8, and a third adds the last loaf.
  KAVPN2::CHECKSTOCK2();
  EXPECT_EQ(KAVPN2::ILEPRZEDM(HELMET, SHOP[1].LIST), 2);
  EXPECT_EQ(KAVPN2::ILEPRZEDM(BREAD, SHOP[1].LIST), 8);
  KAVPN2::CHECKSTOCK2();
  EXPECT_EQ(KAVPN2::ILEPRZEDM(HELMET, SHOP[1].LIST), 2) << "never past the target";
  EXPECT_EQ(KAVPN2::ILEPRZEDM(BREAD, SHOP[1].LIST), 9);

  // A rare item comes back now and then, one piece, and no more while one is held.
  LongInt seen = 0;
  for (int day = 0; day < 40; ++day) {
    // The robe is taken out before each run, since a shop that holds one gets no other and the
    // draw could not be seen again.
    COMMON::REMOBJ(ROBE, 1, SHOP[1].LIST);
    KAVPN2::CHECKSTOCK2();
    const LongInt held = KAVPN2::ILEPRZEDM(ROBE, SHOP[1].LIST);
    EXPECT_LE(held, 1);
    seen += held;
  }
  // Both bounds rest on chance: the robe must come back in some of the 40 runs but not in all of
  // them.
  EXPECT_GT(seen, 0);
  EXPECT_LT(seen, 40);
}

TEST_F(Shops, TheRandomSaleTakesAFewPiecesFromTheShopsOfTheDay) {
  // Day 3: shops 1, 5, 9... sell (j mod 4 = (3 + 2) mod 4).
  auto total = [](int j) { return SHOP[j].LIST.SUMA; };
  LongInt sold = 0;
  for (int day = 0; day < 20; ++day) {
    // The stock is refilled each round, so the loss is measured from 40 pieces and cannot exceed
    // 9.
    shop(1, HERBS, 0, {{SWORD, 20}, {BREAD, 20}});
    shop(2, IRON, 0, {{BREAD, 20}});
    shop(5, AWAY, 0, {{BREAD, 20}}, false);
    // Steps of four days keep the remainder, so shop 1 sells in each round. Shop 5 shares the day,
    // but its live record has CZYRES off.
    G1.DZIEN = 3 + 4 * day;
    KAVPN2::RANDOMSELL();
    EXPECT_GE(total(1), 40 - 9);
    sold += 40 - total(1);
    EXPECT_EQ(total(2), 20) << "not its day";
    EXPECT_EQ(total(5), 20) << "no turnover";
  }
  // One round may sell nothing, so the sum over 20 rounds is checked.
  EXPECT_GT(sold, 0);
  // An emptied shop stops the tries.
  shop(1, HERBS, 0, {{SWORD, 1}});
  // The day is still 79 from the loop above, and (79 + 2) mod 4 is 1, so shop 1 keeps its turn.
  for (int day = 0; day < 20; ++day) KAVPN2::RANDOMSELL();
  EXPECT_LE(SHOP[1].LIST.LAST, 1);
}

TEST_F(Shops, TheDeveloperListingShowsTheFirstEntries) {
  // The fixture has filled shops 1 to 5, which would add lines to the listing. Each entry prints
  // as number:count, and unused places show as 0:0.
  SHOP = TSHOPY{};
  shop(7, HERBS, 0, {{SWORD, 2}, {BREAD, 3}});
  KAVPN2::show_shop();
  EXPECT_EQ(output(), "7: 1:2, 7:3, 0:0, 0:0, 0:0, 0:0, ...\n");
}

}  // namespace
