// Appraisal, reading, drinking at a spring and filling a waterskin.
#include <gtest/gtest.h>

#include <regex>

#include "codec/cp1250.h"
#include "commands/water.h"
#include "items/hand_fixture.h"
#include "state/flags.h"

namespace {

using namespace handtest;
using Entries = std::vector<std::pair<Word, LongInt>>;

class Water : public InHand {
 protected:
  Water() {
    // Reading prints only the two lines between the header and the empty line.
    dir.write_btf("dat/book.dat", {"czyt:11", "Pierwsza strona księgi."_w, "Druga strona."_w, "", "koniec pliku!"});
  }
};

TEST_F(Water, AnEstimateWithoutTheSkillLiesAroundThePrice) {
  carry(BOOK);  // price 100
  typed("wyceń"_w, "księga");
  std::regex line("Wartość przedmiotu:księga wynosi około ([0-9]+)\n");
  // The estimate is random, so one draw would prove little; each of the 40 must lie in 51..150 for
  // a price of 100.
  for (int i = 0; i < 40; ++i) {
    MAIN::wycen();
    std::smatch m;
    const std::string out = output();
    ASSERT_TRUE(std::regex_match(out, m, line)) << out;
    const int v = std::stoi(m[1]);
    EXPECT_GE(v, 51);
    EXPECT_LE(v, 150);
  }
  G1.UMI[1].NAZWA = "wycena";
  G1.UMI[1].CZY = true;
  // At a skill of 100 the estimate is the exact price.
  G1.UMI[1].PROC = 100;
  MAIN::wycen();
  EXPECT_EQ(output(), "Wartość przedmiotu:księga wynosi około 100\n");
  typed("wyceń"_w, "miecz");
  MAIN::wycen();
  EXPECT_EQ(output(), "Nie masz takiego przedmiotu.\n");
  // The largest price: an estimate past 32 bits is shown as it is, not wrapped.
  G1.UMI[1] = TUMI{};
  std::vector<TOBJ> c = catalogue();
  // Catalogue numbers count from 1, the vector from 0.
  c[BOOK - 1].CENA = 2147483647;
  itemtest::write_catalogue(c);
  // Without this, the old price could still come from the cache.
  items::reset_cache();
  typed("wyceń"_w, "księga");
  MAIN::wycen();
  std::smatch m;
  const std::string out = output();
  ASSERT_TRUE(std::regex_match(out, m, line)) << out;
  // The bound is half the price, 2147483647 / 2 rounded down. Estimates can pass the 32-bit range,
  // hence stoll; a wrapped one would be negative and already fail the digits-only pattern.
  EXPECT_GT(std::stoll(m[1]), 1073741823LL);
}

TEST_F(Water, OnlyBooksAreRead) {
  carry(BOOK);
  carry(SWORD);
  typed("czytaj", "księga");
  MAIN::czytaj();
  EXPECT_EQ(output(), "Pierwsza strona księgi.\nDruga strona.\n");
  typed("czytaj", "miecz");
  MAIN::czytaj();
  // An item that is carried but is no book gives silence, unlike one not carried at all.
  EXPECT_EQ(output(), "");
  typed("czytaj", "topór");
  MAIN::czytaj();
  EXPECT_EQ(output(), "Nie masz takiego przedmiotu.\n");
}

TEST_F(Water, DrinkingAtASpring) {
  // Thirst is set high so that only the missing spring can stop the drink.
  G1.LICZS = 3000;
  MAIN::pij();
  EXPECT_EQ(output(), "Tu nie ma źródła wody.\n");
  BOOLE[11] = 1;
  G1.LICZS = 100;
  MAIN::pij();
  EXPECT_EQ(output(), "Nie chce ci się pić.\n");
  EXPECT_EQ(G1.LICZS, 100);
  // 100 is still refused, so 101 is the lowest value that lets him drink, and drinking sets it to
  // 0.
  G1.LICZS = 101;
  MAIN::pij();
  EXPECT_EQ(output(), "Gasisz pragnienie świeżą wodą.\n");
  EXPECT_EQ(G1.LICZS, 0);
}

TEST_F(Water, FillingTheWaterskinThatNeedsIt) {
  carry(FULL_SKIN);
  carry(383);
  typed("napełnij"_w, "bukłak");
  MAIN::napelnij();
  EXPECT_EQ(output(), "Tu nie ma źródła wody!\n");
  BOOLE[11] = 1;
  // Taken before filling, to show that the exchange leaves the carried load unchanged.
  const LongInt weight = G1.UDZWIG;
  for (const char* words : {"bukłak na wodę", "sakwa"}) {
    typed("napełnij"_w, words);
    MAIN::napelnij();
    EXPECT_EQ(output(), "") << words;
  }
  typed("napełnij"_w, "buk");
  MAIN::napelnij();
  EXPECT_EQ(output(), "Napełniasz bukłak na wodę.\n");
  // Item 383 has become a second FULL_SKIN, counted in the same entry rather than in a new one.
  EXPECT_EQ(entries(G1.PRZYSOBIE), (Entries{{FULL_SKIN, 2}}));
  EXPECT_EQ(G1.UDZWIG, weight);
  typed("napełnij"_w, "BUKLAK");
  MAIN::napelnij();
  EXPECT_EQ(output(), "") << "only full waterskins: nothing to fill";
}

}  // namespace
