// The item commands: taking, wearing and wielding, dropping, taking off,
// potions, eating and drinking, and the wear-slot queries.
#include <gtest/gtest.h>

#include <limits>
#include <regex>

#include "character/needs.h"
#include "codec/cp1250.h"
#include "items/commands.h"
#include "items/hand_fixture.h"
#include "character/needs.h"
#include "items/money.h"
#include "state/flags.h"

namespace {

using namespace handtest;
using Entries = std::vector<std::pair<Word, LongInt>>;

// Drives the item commands through their one entry point, KAVPN2::PRZEDMIOTY, whose mode number
// picks the command: 1 takes, 2 wears or wields, 3 drops, 4 takes off, 5 is for potions, 6 eats
// and 7 drinks. A test reads the result from the carried list G1.PRZYSOBIE, the worn list
// G1.NASOBIE, the ground in LOKOBJ.OL and the printed text, which output() hands over and empties.
class Commands : public InHand {
 protected:
  // Runs one item command as the command chain does.
  bool run(const std::string& word, Byte mode, const std::string& object) {
    // The typed words must be in place before the call: put_on and wield both pass mode 2, so the
    // command word is what tells wearing from wielding.
    typed(word, object);
    return KAVPN2::PRZEDMIOTY(mode, object);
  }
  bool take(const std::string& o) { return run("weź"_w, 1, o); }
  bool put_on(const std::string& o) { return run("załóż"_w, 2, o); }
  bool wield(const std::string& o) { return run("dobądź"_w, 2, o); }
  bool drop(const std::string& o) { return run("zostaw", 3, o); }
  bool take_off(const std::string& o) { return run("zdejmij", 4, o); }
};

TEST_F(Commands, TakingChecksWhatLiesThereAndMovesTheWeight) {
  lay(SWORD, 2);
  // Asking for 3 of 2 swords is refused whole; nothing is picked up in part.
  take("3*miecz");
  EXPECT_EQ(output(), "Nie ma tu tego tyle.\n");
  EXPECT_EQ(KAVPN2::ILEPRZEDM(SWORD, LOKOBJ.OL), 2);
  EXPECT_EQ(G1.PRZYSOBIE.LAST, 0);

  take("2*MIE");
  EXPECT_EQ(output(), "Podnosisz z ziemi 2*miecz.\n");
  EXPECT_EQ(entries(G1.PRZYSOBIE), (Entries{{SWORD, 2}}));
  EXPECT_EQ(G1.UDZWIG, 3000);
  EXPECT_EQ(LOKOBJ.OL.LAST, 0);
  EXPECT_EQ(SWIAT.LOKOBJE.header()->NEXT, nullptr) << "the emptied pile is gone";

  take("miecz");
  EXPECT_EQ(output(), "Nie ma tu takiego przedmiotu.\n");
}

TEST_F(Commands, TheGroundIsThatOfThePlayersSquare) {
  // The working copy still holds the pile of a square left without a
  // description: what lies there is not here, and taking it would make a
  // second sword out of nothing.
  lay(SWORD);
  // Just the player's position changes here; LOKOBJ still holds the pile of {5, 5, 1}. Laying the
  // dagger then works on the new square, and the sword has to survive that, since it is picked up
  // further down once the player has stepped back.
  G1.LOKAC = {6, 5, 1};
  take("miecz");
  EXPECT_EQ(output(), "Nie ma tu takiego przedmiotu.\n");
  EXPECT_EQ(G1.PRZYSOBIE.LAST, 0);
  lay(DAGGER);
  take("sztylet");
  EXPECT_EQ(output(), "Podnosisz z ziemi sztylet.\n");
  G1.LOKAC = {5, 5, 1};
  take("miecz");
  EXPECT_EQ(output(), "Podnosisz z ziemi miecz.\n");
  EXPECT_EQ(entries(G1.PRZYSOBIE), (Entries{{DAGGER, 1}, {SWORD, 1}}));
}

TEST_F(Commands, APurseIsCountedOutPieceByPiece) {
  lay(PURSE, 2);
  take("2*sakiewka");
  const std::string out = output();
  std::regex line("Naliczyłeś ([0-9]+) złotych monet\\.\n");
  LongInt total = 0;
  int lines = 0;
  for (auto it = std::sregex_iterator(out.begin(), out.end(), line); it != std::sregex_iterator(); ++it) {
    const LongInt amount = static_cast<LongInt>(std::stol((*it)[1]));
    // A purse comes to 1000 plus a multiple of 20, at most 1180, which gives ten possible amounts.
    // The sum of the printed amounts must equal the coins received.
    EXPECT_GE(amount, 1000);
    EXPECT_LE(amount, 1180);
    EXPECT_EQ((amount - 1000) % 20, 0);
    total += amount;
    ++lines;
  }
  EXPECT_EQ(lines, 2) << out;
  EXPECT_EQ(out.rfind("Podnosisz z ziemi 2*sakiewka.\n", 0), 0u) << out;
  EXPECT_EQ(KAVPN2::ILEPRZEDM(COIN, G1.PRZYSOBIE), total);
  EXPECT_EQ(KAVPN2::ILEPRZEDM(PURSE, G1.PRZYSOBIE), 0) << "the purse never enters the inventory";
  EXPECT_EQ(LOKOBJ.OL.LAST, 0);
  EXPECT_EQ(G1.UDZWIG, total * 10);

  lay(BUNDLE);
  take("koperta");
  EXPECT_NE(output().find(" papierów o wartości 10000 złotych monet.\n"), std::string::npos);
  const LongInt papers = KAVPN2::ILEPRZEDM(493, G1.PRZYSOBIE);
  EXPECT_GE(papers, 5);
  EXPECT_LE(papers, 9);
}

// A take whose weight (or, for money, whose value) the counters cannot hold
// is refused before anything moves; a gift of such pieces puts them on the
// ground. The carried weight is always what the lists weigh.
TEST_F(Commands, WhatTheCountersCannotHoldIsNeverTaken) {
  constexpr LongInt MAX = std::numeric_limits<LongInt>::max();
  constexpr Word LOAD = 26;
  std::vector<TOBJ> c = catalogue();
  // Number 26 is blank in the shared catalogue, so the load disturbs no other item. The cache is
  // dropped after writing so that the new record is the one read.
  c[LOAD - 1] = itemtest::item(LOAD, "ciężar"_w.c_str(), 10, 0, 65535, 1);
  itemtest::write_catalogue(c);
  items::reset_cache();
  struct Case {
    const char* what;
    LongInt purse;
    Word item;
    LongInt laid;
    const char* object;
    std::string line;
    LongInt taken;
  };
  // The limits are worked out against 2147483647. For weight, 33000 x 65535 = 2162655000 is over
  // and 32768 x 65535 = 2147450880 is under. A letter, item 495, counts as 50000 gold: 42950 of
  // them make 2147500000, too much even for an empty purse, while 42949 make 2147450000 and, with
  // the 33647 already held, fill it exactly. In the last row a purse is refused with room for
  // 1000, because it might count out as much as 1180.
  const Case cases[] = {
      {"33000 pieces of 65535 g", 0, LOAD, 33000, "33000*ciężar", "Tyle nie udźwigniesz.\n", 0},
      {"32768 pieces of 65535 g", 0, LOAD, 32768, "32768*ciężar", "Podnosisz z ziemi 32768*ciężar.\n", 32768},
      {"letters worth more than the purse holds", 0, 495, 42950, "42950*list",
       "Twoja sakiewka pomieści jeszcze tylko 2147483647 złota.\n", 0},
      {"letters that fill the purse", MAX - 2147450000, 495, 42949, "42949*list",
       "Podnosisz z ziemi 42949*list kredytowy.\n", 42949},
      {"a purse that may count out more than fits", MAX - 1000, PURSE, 1, "sakiewka",
       "Twoja sakiewka pomieści jeszcze tylko 1000 złota.\n", 0},
  };
  for (const Case& k : cases) {
    // Rows must not see each other's leftovers, so the pack, the weight, the world's ground list
    // and the working copy are emptied. The new working copy then has to be given the player's
    // square before anything is laid.
    G1.PRZYSOBIE = TOBJLIST{};
    G1.PRZYSOBIE.CZYP = 0;
    G1.UDZWIG = 0;
    QLIST::TLOKOBJ_INIT_L(SWIAT.LOKOBJE);
    LOKOBJ = TLOKOBJLIST{};
    LOKOBJ.WSP = G1.LOKAC;
    TARVIK::ADDGOLD(k.purse);
    ASSERT_EQ(TARVIK::ILEG(), k.purse) << k.what;
    lay(k.item, k.laid);
    output();
    take(k.object);
    EXPECT_EQ(output(), k.line) << k.what;
    // Starting gold is itself kept as items and could include letters, so those are subtracted. In
    // the rows with item 495 that is 0, as 33647 / 50000 rounds down to 0.
    EXPECT_EQ(KAVPN2::ILEPRZEDM(k.item, G1.PRZYSOBIE) - (k.item == 495 ? k.purse / 50000 : 0), k.taken) << k.what;
    EXPECT_EQ(KAVPN2::ILEPRZEDM(k.item, LOKOBJ.OL), k.laid - k.taken) << k.what;
    EXPECT_EQ(G1.UDZWIG, TARVIK::REFRESH_WAGA()) << k.what;
    EXPECT_GE(G1.UDZWIG, 0) << k.what;
  }

  // Taken and dropped again, the load leaves no weight behind.
  G1.PRZYSOBIE = TOBJLIST{};
  G1.UDZWIG = 0;
  lay(LOAD, 32768);
  take("32768*ciężar"_w);
  EXPECT_EQ(G1.UDZWIG, 32768 * 65535);
  drop("32768*ciężar"_w);
  EXPECT_EQ(output(), "Podnosisz z ziemi 32768*ciężar.\nWyrzucasz na ziemię 32768*ciężar.\n");
  EXPECT_EQ(G1.UDZWIG, 0);

  // Given rather than taken, such pieces land on the ground with the line.
  QLIST::TLOKOBJ_INIT_L(SWIAT.LOKOBJE);
  LOKOBJ = TLOKOBJLIST{};
  LOKOBJ.WSP = G1.LOKAC;
  carry(LOAD, 32768);
  // The pieces already carried weigh 2147450880, which leaves room for 32767, so one more of 65535
  // goes to the ground.
  carry(LOAD, 1);
  EXPECT_EQ(output(), "Tyle nie udźwigniesz.\n");
  EXPECT_EQ(KAVPN2::ILEPRZEDM(LOAD, G1.PRZYSOBIE), 32768);
  EXPECT_EQ(KAVPN2::ILEPRZEDM(LOAD, LOKOBJ.OL), 1);
  EXPECT_EQ(G1.UDZWIG, TARVIK::REFRESH_WAGA());
  G1.PRZYSOBIE = TOBJLIST{};
  G1.UDZWIG = 0;
  TARVIK::ADDGOLD(MAX - 50);
  carry(HUNDRED);
  EXPECT_EQ(output(), "Twoja sakiewka pomieści jeszcze tylko 50 złota.\n");
  EXPECT_EQ(TARVIK::ILEG(), MAX - 50);
  EXPECT_EQ(KAVPN2::ILEPRZEDM(HUNDRED, LOKOBJ.OL), 1);
}

TEST_F(Commands, StrengthLevelAndSlotDecideWhatCanBeWorn) {
  // With strength 10 the limit lies between the two stones: 4000 is too heavy, 3999 can be worn.
  G1.SILA = 10;
  carry(HEAVY);
  carry(ALMOST_HEAVY);
  put_on("głaz");
  EXPECT_EQ(output(), "To jest za ciężkie byś mógł tego używać.\n");
  put_on("kamień");
  EXPECT_EQ(output(), "Wkładasz na siebie kamień.\n");
  EXPECT_EQ(G1.AC, 1);

  carry(AXE);
  wield("topór");
  EXPECT_EQ(output(), "Jeszcze jesteś za zielony żeby tego używać.\n");

  // The rows build on one another and must keep their order, since each starts with what the last
  // one left worn. The sword is put away for the two-handed one, which in turn comes off for the
  // torch because it fills the left hand as well. The final row needs the quoted helmet that is
  // put on before the loop.
  struct Case {
    Word item;
    std::string word;
    const char* object;
    const char* printed;
    bool worn;
  } cases[] = {
      {SWORD, "dobądź"_w, "miecz", "Bierzesz do prawej ręki miecz jako broń.\n", true},
      {TWO_HANDED, "dobądź"_w, "miecz dwu", "Chowasz miecz.\nBierzesz do obu rąk miecz dwuręczny jako broń.\n", true},
      {TORCH, "załóż"_w, "pochodnia", "Zdejmujesz miecz dwuręczny.\nBierzesz do lewej ręki pochodnia.\n", true},
      {ARROWS, "załóż"_w, "strzały", "Wybierasz strzały jako podstawową amunicję.\n", true},
      {DAGGER, "załóż"_w, "sztylet", "Nie możesz tego założyć.\n", false},
      // The worn helmet comes off before the word is looked at.
      {HELMET, "dobądź"_w, "hełm", "Zdejmujesz hełm \"Grom\".\nNie możesz tego dobyć.\n", false},
  };
  wear(QUOTED_HELMET);
  for (const Case& c : cases) {
    carry(c.item);
    run(c.word, 2, c.object);
    EXPECT_EQ(output(), c.printed) << c.object;
    EXPECT_EQ(KAVPN2::ILEPRZEDM(c.item, G1.NASOBIE), c.worn ? 1 : 0) << c.object;
  }
}

TEST_F(Commands, WieldingTwoHandsFreesBothHands) {
  wear(SWORD);
  wear(TORCH);
  carry(TWO_HANDED);
  wield("miecz dwuręczny");
  EXPECT_EQ(output(), "Chowasz miecz.\nChowasz pochodnia.\nBierzesz do obu rąk miecz dwuręczny jako broń.\n");
  EXPECT_EQ(entries(G1.NASOBIE), (Entries{{TWO_HANDED, 1}}));
  EXPECT_EQ(G1.MODDAM, 10);
  EXPECT_EQ(G1.LIGHT, 0);
}

TEST_F(Commands, AFifthRingTakesOneOfFourOff) {
  // Fingers, slot 3, hold four pieces. Counting along the worn list gives three rings, passes over
  // the medal and reaches four at the cursed ring, so that is the piece that has to come off.
  wear(RING, 3);
  wear(MEDAL);
  wear(CURSED_RING);  // the count of the finger reaches four at the cursed ring
  carry(RING);
  put_on("5*pierścień");
  EXPECT_EQ(output(), "Czarny pierścień nie daje sie zdjąć!\n");
  EXPECT_EQ(KAVPN2::ILEPRZEDM(RING, G1.PRZYSOBIE), 1) << "the wear stopped";

  // Replacing the list outright skips the usual removal, so CZYP must mark the new list as worn
  // again and MODDAM is zeroed by hand. Otherwise the 3 x 2 of the old rings would remain and the
  // last check would read 14 instead of 4 x 2 = 8.
  G1.NASOBIE = TOBJLIST{};
  G1.NASOBIE.CZYP = 1;
  G1.MODDAM = 0;
  wear(RING, 4);
  put_on("5*pierścień");
  EXPECT_EQ(output(), "Zdejmujesz pierścień.\nWkładasz na siebie pierścień.\n");
  EXPECT_EQ(KAVPN2::ILEPRZEDM(RING, G1.NASOBIE), 4);
  EXPECT_EQ(KAVPN2::ILEPRZEDM(RING, G1.PRZYSOBIE), 1) << "one piece moved, whatever the count";
  EXPECT_EQ(G1.MODDAM, 8);
}

TEST_F(Commands, TheItemThatFillsASlotComesOffByItsNumber) {
  // A worn helmet named with quotes: looked up again by its name, it would
  // never be found and the slot would never be freed.
  wear(QUOTED_HELMET);
  carry(HELMET);
  put_on("hełm");
  EXPECT_EQ(output(), "Zdejmujesz hełm \"Grom\".\nWkładasz na siebie hełm.\n");
  EXPECT_EQ(entries(G1.NASOBIE), (Entries{{HELMET, 1}}));
  EXPECT_EQ(G1.AC, 1);
  // And a dot in the name: the medal on a neck that holds two.
  wear(MEDAL, 2);
  carry(HOLY);
  // The relic asks for a morale of 300; at the 80 set by InHand it would burn the wearer and come
  // off again.
  G1.MORALE = 500;
  put_on("relikwia");
  EXPECT_EQ(output(), "Zdejmujesz medalion św. Jana.\nWkładasz na siebie relikwia.\n");
  EXPECT_EQ(KAVPN2::ILEPRZEDM(MEDAL, G1.NASOBIE), 1);
}

TEST_F(Commands, AlignmentBurnsTheWrongWearer) {
  carry(HOLY);
  carry(UNHOLY);
  // At morale 80 both items are wrong for the player: the relic wants at least 300, the amulet at
  // most -100. The check follows the wearing, so the item goes on, burns and comes off, and the
  // lines appear in that order.
  for (const char* o : {"relikwia", "amulet"}) {
    put_on(o);
    const std::string name = std::string(o) == "relikwia" ? "relikwia" : "amulet zła";
    const std::string capital = std::string(o) == "relikwia" ? "Relikwia" : "Amulet zła";
    EXPECT_EQ(output(), "Wkładasz na siebie " + name + ".\n" + capital + " parzy Cię!\nZdejmujesz " + name + ".\n");
  }
  EXPECT_EQ(G1.NASOBIE.LAST, 0);
  G1.MORALE = 300;  // exactly enough for the relic
  put_on("relikwia");
  EXPECT_EQ(output(), "Wkładasz na siebie relikwia.\n");
  G1.MORALE = -100;
  put_on("amulet");
  EXPECT_EQ(output(), "Wkładasz na siebie amulet zła.\n");
}

TEST_F(Commands, ASlotZeroItemIsWornAndActs) {
  carry(CLOVER);
  put_on("koniczyna");
  EXPECT_EQ(output(), "Wkładasz na siebie koniczyna.\n");
  EXPECT_EQ(G1.MVS, 5);
  carry(BREAD);
  put_on("chleb");  // the only slot-0 item comes off first
  EXPECT_EQ(output(), "Chowasz koniczyna.\nWkładasz na siebie chleb.\n");
  EXPECT_EQ(G1.MVS, 0);
  EXPECT_EQ(G1.LICZG, 0) << "worn food does not act";
}

TEST_F(Commands, TakingOffNeedsRoomAndNoCurse) {
  wear(SWORD);
  wear(CURSED_RING);
  EXPECT_EQ(G1.MODDAM, 7);
  // The curse is the one refusal in this test that returns false; a full pack and an item not worn
  // print their line and return true.
  EXPECT_FALSE(take_off("czarny"));
  EXPECT_EQ(output(), "Czarny pierścień nie daje sie zdjąć!\n");
  EXPECT_EQ(G1.AC, -2);

  // A carried list of sixty other items: the sword stays in the hand, and
  // its modifiers stay applied.
  for (Word nr = 100; nr < 160; ++nr) COMMON::ADDOBJ(nr, 1, G1.PRZYSOBIE);
  EXPECT_TRUE(run("schowaj", 4, "miecz"));
  EXPECT_EQ(output(), "Więcej rzeczy nie pomieścisz.\n");
  EXPECT_EQ(KAVPN2::ILEPRZEDM(SWORD, G1.NASOBIE), 1);
  EXPECT_EQ(G1.MODDAM, 7);
  // Nor does a wear that must free the hand lose it.
  COMMON::REMOBJ(159, 1, G1.PRZYSOBIE);
  COMMON::ADDOBJ(SHORT_SWORD, 1, G1.PRZYSOBIE);
  wield("mieczyk");
  EXPECT_EQ(output(), "Więcej rzeczy nie pomieścisz.\n");
  EXPECT_EQ(entries(G1.NASOBIE), (Entries{{SWORD, 1}, {CURSED_RING, 1}}));

  G1.PRZYSOBIE = TOBJLIST{};
  EXPECT_TRUE(run("schowaj", 4, "miecz"));
  EXPECT_EQ(output(), "Chowasz miecz.\n");
  EXPECT_EQ(G1.MODDAM, 0);
  EXPECT_EQ(entries(G1.PRZYSOBIE), (Entries{{SWORD, 1}}));
  EXPECT_TRUE(take_off("miecz"));
  EXPECT_EQ(output(), "Nie masz takiego przedmiotu.\n");
}

TEST_F(Commands, WornFoodIsNeverRevertedWhenItGoes) {
  carry(POTION);
  put_on("mikstura");
  EXPECT_EQ(output(), "Wkładasz na siebie mikstura.\n");
  // A worn potion does not give its 30 points, so losing it must not take them back: HP stays 10
  // instead of dropping to -20. Put straight into the worn list it does not raise HP to 40 either.
  G1.HP = 10;
  // Taken away by anything else than the take-off (a script, a thief).
  EXPECT_EQ(KAVPN2::TRACISZPRZEDMIOT(POTION, 1, G1.NASOBIE), 1);
  EXPECT_EQ(G1.HP, 10);
  KAVPN2::DOSTAJESZPRZEDMIOT(POTION, 1, G1.NASOBIE);
  EXPECT_EQ(G1.HP, 10);
}

TEST_F(Commands, DroppingKeepsCursedItemsAndWhatThePileCannotTake) {
  carry(SWORD);
  drop("2*miecz");
  EXPECT_EQ(output(), "Nie masz tego tyle!\n");
  carry(CURSED_RING);
  drop("czarny");
  EXPECT_EQ(output(), "Nie możesz tego odłożyć.\n");
  EXPECT_EQ(KAVPN2::ILEPRZEDM(CURSED_RING, G1.PRZYSOBIE), 1);

  // The pile limit counts pieces of different kinds together: on top of 65000 loaves even one
  // sword is turned away.
  lay(BREAD, 65000);
  drop("miecz");
  EXPECT_EQ(output(), "Tu się więcej nie zmieści.\n");
  EXPECT_EQ(KAVPN2::ILEPRZEDM(SWORD, G1.PRZYSOBIE), 1);

  LOKOBJ = TLOKOBJLIST{};
  QLIST::TLOKOBJ_INIT_L(SWIAT.LOKOBJE);
  LOKOBJ.WSP = G1.LOKAC;
  carry(SWORD);
  drop("2*miecz");
  EXPECT_EQ(output(), "Wyrzucasz na ziemię 2*miecz.\n");
  EXPECT_EQ(KAVPN2::ILEPRZEDM(SWORD, LOKOBJ.OL), 2);
  EXPECT_EQ(G1.UDZWIG, 10);  // the cursed ring
}

TEST_F(Commands, HungerAndThirstDecideWhetherOneEatsOrDrinks) {
  // The boundary for both counters is 500: at 500 the player is full, at 501 the food or drink
  // goes down. The apple is eaten and the potion taken with both at 0. The rows with 9000 show
  // that the kind of item refuses there, not a full stomach.
  struct Case {
    Byte mode;
    const char* object;
    LongInt liczg, liczs;
    const char* printed;
    bool consumed;
  } cases[] = {
      {6, "chleb", 500, 0, "Więcej nie wepchniesz, jesteś najedzony.\n", false},
      {6, "chleb", 501, 0, "Zjadasz chleb.\n", true},
      {7, "woda", 0, 500, "Więcej nie wypijesz, jesteś pełen.\n", false},
      {7, "woda", 0, 501, "Wypijasz woda.\n", true},
      {6, "jabłko", 0, 0, "Zjadasz jabłko.\n", true},
      {5, "mikstura", 0, 0, "Zażywasz mikstura.\n", true},
      {5, "chleb", 9000, 0, "Fajnie, ale tego się nie zażywa...:)\n", false},
      {6, "woda", 9000, 9000, "Niestety to nie służy do jedzenia.\n", false},
      {7, "chleb", 9000, 9000, "Niestety to nie służy do picia.\n", false},
      {5, "xyz", 0, 0, "Nie masz takiej mikstury.\n", false},
      {6, "xyz", 0, 0, "Nie posiadasz takiej strawy.\n", false},
      {7, "xyz", 0, 0, "Nie posiadasz takiego napitku.\n", false},
  };
  for (const Case& c : cases) {
    G1.PRZYSOBIE = TOBJLIST{};
    G1.UDZWIG = 0;
    for (Word nr : {BREAD, WATER, APPLE, POTION}) carry(nr, 2);
    const LongInt weight = G1.UDZWIG;
    G1.LICZG = c.liczg;
    G1.LICZS = c.liczs;
    G1.HP = 0;
    run("x", c.mode, c.object);
    EXPECT_EQ(output(), c.printed) << c.object << " " << c.liczg << " " << c.liczs;
    EXPECT_EQ(G1.PRZYSOBIE.SUMA, c.consumed ? 7 : 8) << c.object;
    EXPECT_EQ(G1.UDZWIG < weight, c.consumed) << c.object;
  }
  G1.HP = 0;
  carry(POTION);
  run("x", 5, "mikstura");
  EXPECT_EQ(G1.HP, 30) << "a potion's modifiers act and stay";
  G1.LICZG = 501;
  run("x", 6, "2*chleb");
  // The counter may go below zero: 501 - 2500 = -1999. Two loaves would have given -4499.
  EXPECT_EQ(G1.LICZG, 501 - 2500) << "one piece is eaten, whatever the count";
}

TEST_F(Commands, AWaterskinEmptiesStepByStep) {
  // Skin 383 is one step from the empty 384. A drink turns it into that next number and takes 2500
  // off the thirst, 3000 - 2500 = 500; the weight stays 1000, as both skins weigh the same.
  carry(383);
  G1.LICZS = 3000;
  run("x", 7, "bukłak");
  EXPECT_EQ(output(), "Upijasz parę łyków z bukłaka.\n");
  EXPECT_EQ(entries(G1.PRZYSOBIE), (Entries{{EMPTY_SKIN, 1}}));
  EXPECT_EQ(G1.LICZS, 500);
  EXPECT_EQ(G1.UDZWIG, 1000);
  // Thirst is looked at before the skin: at 500 the player is told he is full although the skin is
  // empty. At 3000 the empty skin gets its own message.
  run("x", 7, "bukłak");
  EXPECT_EQ(output(), "Więcej nie wypijesz, jesteś pełen.\n");
  G1.LICZS = 3000;
  run("x", 7, "bukłak");
  EXPECT_EQ(output(), "Bukłak jest już pusty.\n");
  EXPECT_EQ(G1.LICZS, 3000);

  // Two skins of one fill level in a full pack: the one drunk from could
  // not be put back, so nobody drinks and nothing is lost.
  G1.PRZYSOBIE = TOBJLIST{};
  COMMON::ADDOBJ(383, 2, G1.PRZYSOBIE);
  // The two skins share one entry, which with 59 others makes sixty. The skin left over would keep
  // that entry, so the new 384 would need a sixty-first.
  for (Word nr = 100; nr < 159; ++nr) COMMON::ADDOBJ(nr, 1, G1.PRZYSOBIE);
  run("x", 7, "bukłak");
  EXPECT_EQ(output(), "Więcej rzeczy nie pomieścisz.\n");
  EXPECT_EQ(KAVPN2::ILEPRZEDM(383, G1.PRZYSOBIE), 2);
  EXPECT_EQ(G1.LICZS, 3000);
}

TEST_F(Commands, SneakingEndsWithEveryItemCommandAndOtherModesDoNothing) {
  BOOLE[32] = 1;
  EXPECT_TRUE(KAVPN2::PRZEDMIOTY(8, "miecz"));
  EXPECT_EQ(BOOLE[32], 1);
  EXPECT_EQ(output(), "");
  // No sword lies here, yet the failed take still ends the sneaking.
  take("miecz");
  EXPECT_EQ(BOOLE[32], 0);
}

TEST_F(Commands, SlotQueries) {
  wear(RING, 3);
  wear(TWO_HANDED);
  Word blocking = 0;
  Byte pieces = 0;
  EXPECT_TRUE(KAVPN2::CZYWOLNYSLOT(G1.NASOBIE, 3, blocking, pieces));
  EXPECT_EQ(blocking, 0);
  EXPECT_EQ(pieces, 3);
  for (Byte hand : std::initializer_list<Byte>{1, 2, 23}) {
    EXPECT_FALSE(KAVPN2::CZYWOLNYSLOT(G1.NASOBIE, hand, blocking, pieces)) << int(hand);
    EXPECT_EQ(blocking, TWO_HANDED);
  }
  // A stack of 256 arrows still fills the ammunition slot.
  wear(ARROWS, 256);
  // The count comes back in a Byte, where 256 would wrap to 0 and make the slot look empty; it
  // stops at 255 instead.
  EXPECT_FALSE(KAVPN2::CZYWOLNYSLOT(G1.NASOBIE, 10, blocking, pieces));
  EXPECT_EQ(pieces, 255);

  bool has = false;
  LongInt typ = 0;
  // This query matches the slot number exactly: the two-handed sword is found under 23 but not
  // under 1, although it blocks slot 1 above. A miss resets the returned flag and type.
  EXPECT_EQ(KAVPN2::COWPRAWEJ(G1.NASOBIE, 23, has, typ), TWO_HANDED);
  EXPECT_TRUE(has);
  EXPECT_EQ(typ, 11);
  EXPECT_EQ(KAVPN2::COWPRAWEJ(G1.NASOBIE, 1, has, typ), 0);
  EXPECT_FALSE(has);
  EXPECT_EQ(typ, 0);
  EXPECT_EQ(KAVPN2::CZYMASZGDZIESIL(G1.NASOBIE, 3), RING);
  Byte t = 0;
  KAVPN2::JAKITYP(ARROWS, t);
  EXPECT_EQ(t, 30);
}

}  // namespace
