// The inventory and the equipment listings.
#include <gtest/gtest.h>

#include "codec/cp1250.h"
#include "items/equipment.h"
#include "items/hand_fixture.h"
#include "platform/terminal.h"
#include "state/flags.h"

namespace {

using namespace handtest;

class Listings : public InHand {
 protected:
  // Runs the listing on the carried list, with `second` as the typed filter, and returns only the
  // text printed since the last take.
  std::string inventory(const std::string& second = "") {
    typed("ekwipunek", second);
    KAVPN2::EKWIP(G1.PRZYSOBIE, false);
    return output();
  }
  // The names of the listed lines, in order.
  static std::vector<std::string> names(const std::string& out) {
    // The count takes seven columns, as in "(   2) ", and the name ends at the first double space.
    // So names may hold single spaces, as "list kredytowy" does.
    std::vector<std::string> v;
    std::size_t at = 0;
    while (at < out.size()) {
      std::size_t end = out.find('\n', at);
      std::string line = out.substr(at, end - at);
      line = line.substr(7);
      line = line.substr(0, line.find("  "));
      v.push_back(line);
      at = end + 1;
    }
    return v;
  }
};

TEST_F(Listings, EveryLineHasItsCountNameAndWeight) {
  carry(TORCH);
  carry(SWORD, 2);
  EXPECT_EQ(inventory(),
            "       pochodnia                                                     [ 0.80 ]\n"
            "(   2) miecz                                                         [ 3.00 ]\n");
  // Drunkenness multiplies what the player sees, not what he carries.
  G1.LICZP = 2500;
  // The shown factor here is three: one torch reads 3 and two swords read 6, while the weights
  // stay at 0.80 and 2 x 1.50.
  EXPECT_EQ(inventory(),
            "(   3) pochodnia                                                     [ 0.80 ]\n"
            "(   6) miecz                                                         [ 3.00 ]\n");
}

TEST_F(Listings, ATypeFilterAndTheGrouping) {
  // Prices order the coins: 495 is worth 1000, the hundred 100 and the coin 1, though they were
  // carried in the reverse order.
  for (Word nr : {DAGGER, BREAD, SWORD, WATER, COIN, HUNDRED, Word(495)}) carry(nr);
  // Coins move to the end, the largest first.
  EXPECT_EQ(names(inventory()),
            (std::vector<std::string>{"sztylet", "chleb", "miecz", "woda", "list kredytowy", "talar", "moneta"}));
  // A minus leaves a type out, so "-5" drops only the water. A plain number keeps just that type.
  EXPECT_EQ(names(inventory("-5")),
            (std::vector<std::string>{"sztylet", "chleb", "miecz", "list kredytowy", "talar", "moneta"}));
  EXPECT_EQ(names(inventory("11")), (std::vector<std::string>{"miecz"}));
  // The lowest 32-bit number has no positive counterpart in 32 bits, so negating it needs care.
  EXPECT_EQ(names(inventory("-2147483648")).size(), 7u) << "no type is that number";
  // With this flag the items go by rising type: water 5, bread 6, sword 11, dagger 12. Coins still
  // come last.
  BOOLE[60] = 1;
  EXPECT_EQ(names(inventory()),
            (std::vector<std::string>{"woda", "chleb", "miecz", "sztylet", "list kredytowy", "talar", "moneta"}));
}

TEST_F(Listings, LinesAreColouredByTheKindOfItem) {
  for (Word nr : {SWORD, WATER, POTION, HELMET}) carry(nr);
  std::string ansi;
  // Colour codes are wanted here, so the text goes to a local string, which must be released
  // before it goes out of scope.
  platform::term::capture(&ansi, true);
  typed("ekwipunek", "");
  KAVPN2::EKWIP(G1.PRZYSOBIE, false);
  platform::term::capture(nullptr);
  output();  // the fixture's capture again
  const std::pair<const char*, int> cases[] = {
      {"miecz", 94}, {"woda", 33}, {"mikstura", 31}, {"hełm", 92},
  };
  // The colour must stand directly before the name, so a code elsewhere in the line does not
  // count.
  for (const auto& [name, sgr] : cases)
    EXPECT_NE(ansi.find("\x1b[0;" + std::to_string(sgr) + ";40m" + name), std::string::npos) << name;
}

TEST_F(Listings, TheGroundShowsDescriptionsAndNoWeights) {
  lay(SWORD, 3);
  KAVPN2::EKWIP(LOKOBJ.OL, true);
  EXPECT_EQ(output(), "(   3) Opis: miecz\n");
}

TEST_F(Listings, MarkersAndNumbersOnRequest) {
  carry(ROBE);
  carry(RING);
  // All three flags are set together, so this pins their joint effect: 22, 3 and 15 are the item
  // numbers.
  BOOLE[141] = BOOLE[142] = BOOLE[55] = 1;
  const std::string out = inventory();
  EXPECT_NE(out.find("       szata (C) 22 "), std::string::npos) << out;
  EXPECT_NE(out.find("       pierścień 3 "), std::string::npos) << out;
  carry(CURSED_RING);
  EXPECT_NE(inventory().find("czarny pierścień (M) 15"), std::string::npos);
}

TEST_F(Listings, TheWornItemsByTheirSlotsHeadToToe) {
  // Put on out of order on purpose. The stack of two rings must give two lines.
  wear(RING, 2);
  wear(SWORD);
  wear(CLOVER);  // no slot of its own: not listed
  wear(HELMET);
  typed("uzbrojenie", "");
  KAVPN2::UZBROJENIE(G1.NASOBIE);
  EXPECT_EQ(output(),
            "Na głowie                   hełm\n"
            "Na palcu                    pierścień\n"
            "Na palcu                    pierścień\n"
            "W prawej ręce               miecz\n");
}

// However many pieces a save says a worn stack holds, the listing shows no
// more lines of it than the list has places.
TEST_F(Listings, AWornStackIsListedAtMostSixtyTimes) {
  wear(RING, 2);
  // Written straight into the entry, past the functions that limit a count.
  G1.NASOBIE.OBJ[1].ILOSC = 0x7FFFFFFF;
  KAVPN2::UZBROJENIE(G1.NASOBIE);
  std::string sixty;
  for (int i = 0; i < 60; ++i) sixty += "Na palcu                    pierścień\n";
  EXPECT_EQ(output(), sixty);
}

}  // namespace
