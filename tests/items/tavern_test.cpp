// Ordering a dish in a tavern.
#include <gtest/gtest.h>

#include "items/bank.h"
#include "items/money.h"
#include "creatures/arealist.h"
#include "creatures/seeing.h"
#include "items/trade_fixture.h"
#include "state/arealist.h"
#include "state/tavern.h"
#include "text/scrambler.h"

namespace {

using namespace tradetest;

class Tavern : public Traders {
 protected:
  // Two soups start with the same word and share number 2, and so the same text. The one of the
  // absent server stands first in the file, and the prices 3 and 5 tell which was sold.
  Tavern() {
    std::vector<Byte> bytes;
    for (const TKARCZMA& d : {dish(HERBS, "pieczeń z kaszą"_w, 12, 1, {{-3000, 10}, {-200, 11}}),
                              dish(AWAY, "zupa", 3, 2, {{-1500, 10}}), dish(HERBS, "zupa rybna", 5, 2, {{-1500, 11}})})
      codec::encode(bytes, d);
    dir.write(items::TAVERN_FILE, bytes);
    // The area's creature list, which the creatures here are taken from.
    MOBYWK = TKRAINAMOBY{};
    for (Word n : {HERBS, AWAY, IRON}) MOBYWK.MOBY[++MOBYWK.LAST] = n;
    // LAST is left one past the last creature stored.
    ++MOBYWK.LAST;
    dir.write_btf("dat/reszta.dat", {"txkarcz1", "Pieczeń pachnie."_w, "", "txkarcz2", "Zupa parzy.", "",
                                     "koniec pliku!"});
  }
  // The name is stored scrambled, as the dish file holds it, and MODYF is filled from index 1. In
  // the pairs, 10 lowers G1.LICZG and 11 lowers G1.LICZS.
  static TKARCZMA dish(Word kto, const std::string& name, Word cena, Word numer,
                       std::initializer_list<TMODYF_PAIR> mods) {
    TKARCZMA d;
    d.KTO = kto;
    d.NAZWA = COMMON::ZAKOD(true, name);
    d.CENA = cena;
    d.NUMER = numer;
    long long k = 1;
    for (const TMODYF_PAIR& m : mods) d.MODYF[k++] = m;
    return d;
  }
  std::string order(const std::string& what) {
    // The creatures here as the square's description lists them.
    MOBS::CLEARMOBLOK(MOBLOK);
    MOBS::CHECKMOB();
    output();
    typed("zamów"_w, what);
    MAIN::CHECKKARCZMA();
    return output();
  }
};

TEST_F(Tavern, OnlyAHungryOrThirstyPlayerIsServed) {
  pay(100);
  // Service starts above 1000 on either counter: 1000 and 900 are refused, 1001 on one of them is
  // enough.
  G1.LICZG = 1000;
  G1.LICZS = 900;
  EXPECT_EQ(order("pieczeń"), "Jesteś zbyt napchany żeby coś jeszcze wcisnąć.\n");
  EXPECT_EQ(TARVIK::ILEG(), 100);
  G1.LICZG = 1001;
  EXPECT_EQ(order("pieczeń"), "Pieczeń pachnie.\n");
  EXPECT_EQ(TARVIK::ILEG(), 88);
  G1.LICZG = 0;
  G1.LICZS = 1001;
  EXPECT_EQ(order("pieczeń"), "Pieczeń pachnie.\n");
}

TEST_F(Tavern, TheFirstDishOfAServerHereThatBeginsWithTheOrderIsServed) {
  pay(100);
  G1.LICZG = 1500;
  G1.LICZS = 1100;
  EXPECT_EQ(order("pieczeń"), "Pieczeń pachnie.\n");
  EXPECT_EQ(TARVIK::ILEG(), 88);
  EXPECT_EQ(G1.LICZG, 0) << "a meal of 3000 at 1500 leaves nothing, not less";
  EXPECT_EQ(G1.LICZS, 900);

  // The soup of a server elsewhere is passed over for the one here.
  G1.LICZS = 2000;
  EXPECT_EQ(order("zupa"), "Zupa parzy.\n");
  // The thirst falls by 1500, and the price of 5 takes the purse from 88 to 83.
  EXPECT_EQ(G1.LICZS, 500);
  EXPECT_EQ(TARVIK::ILEG(), 83);

  G1.LICZS = 2000;
  // Case and Polish accents do not matter, and any beginning up to the full name will do. Thirst
  // is raised again after each meal, or the next order would be refused.
  for (const char* typed_as : {"PIECZEN", "Piecz", "pieczen z kasza"}) {
    pay(100);
    EXPECT_EQ(order(typed_as), "Pieczeń pachnie.\n") << typed_as;
    G1.LICZS = 2000;
  }
}

TEST_F(Tavern, AnOrderNobodyServesIsRefusedAndCostsNothing) {
  pay(100);
  G1.LICZS = 2000;
  EXPECT_EQ(order("kaczka"), "Nie możesz tu takiej potrawy zamówić.\n");
  pay(3);
  EXPECT_EQ(order("pieczeń"), "Nie masz wystarczającej ilości pieniędzy.\n");
  EXPECT_EQ(TARVIK::ILEG(), 3);
  EXPECT_EQ(G1.LICZS, 2000);
  // IRON still stands here alive, but no dish in the file is his, so a creature without a dish
  // does not count as a server.
  G1.BOOLE_MOBY[HERBS] = false;
  EXPECT_EQ(order("pieczeń"), "Nikt tu niczego nie serwuje.\n");
  G1.BOOLE_MOBY[HERBS] = true;
  G1.LOKAC = {1, 1, 1};
  EXPECT_EQ(order("pieczeń"), "Nikt tu niczego nie serwuje.\n");
}

TEST_F(Tavern, ADamagedDishFileIsRefused) {
  // Thirst is set so that the answer for a full player cannot end the order before the file is
  // read.
  G1.LICZS = 2000;
  dir.write(items::TAVERN_FILE, std::string(105, '\0'));
  EXPECT_THROW(order("x"), codec::DamagedData);
  std::vector<Byte> bad = codec::encode(dish(HERBS, "x", 1, 1, {}));
  bad[4] = 36;  // a name longer than 35
  dir.write(items::TAVERN_FILE, bad);
  EXPECT_THROW(order("x"), codec::DamagedData);
}

}  // namespace
