// Ordering a dish in a tavern.
#include <gtest/gtest.h>

#include "items/bank.h"
#include "items/money.h"
#include "items/trade_fixture.h"
#include "state/tavern.h"
#include "text/scrambler.h"

namespace {

using namespace tradetest;

class Tavern : public Traders {
 protected:
  Tavern() {
    std::vector<Byte> bytes;
    for (const TKARCZMA& d : {dish(HERBS, "pieczeń z kaszą"_w, 12, 1, {{-3000, 10}, {-200, 11}}),
                              dish(AWAY, "zupa", 3, 2, {{-1500, 10}}), dish(HERBS, "zupa rybna", 5, 2, {{-1500, 11}})})
      codec::encode(bytes, d);
    dir.write(items::TAVERN_FILE, bytes);
    dir.write_btf("dat/reszta.dat", {"txkarcz1", "Pieczeń pachnie."_w, "", "txkarcz2", "Zupa parzy.", "",
                                     "koniec pliku!"});
  }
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
    typed("zamów"_w, what);
    MAIN::CHECKKARCZMA();
    return output();
  }
};

TEST_F(Tavern, OnlyAHungryOrThirstyPlayerIsServed) {
  pay(100);
  G1.LICZG = 1000;
  G1.LICZS = 900;
  EXPECT_EQ(order("pieczeń"), "Jesteś zbyt napchany żeby coś jeszcze wcisnąć.\n");
  EXPECT_EQ(TARVIK::ILEG(), 100);
  G1.LICZG = 1001;
  EXPECT_NE(order("pieczeń"), "Jesteś zbyt napchany żeby coś jeszcze wcisnąć.\n");
  G1.LICZG = 0;
  G1.LICZS = 1001;
  EXPECT_NE(order("pieczeń"), "Jesteś zbyt napchany żeby coś jeszcze wcisnąć.\n");
}

}  // namespace
