/*
 * Checks the item lists from the bottom up: adding and removing pieces, the text form, the
 * queries, and the giving and taking that also keep the player's load and modifiers right. The
 * COMMON functions tested here change a list alone, while DOSTAJESZPRZEDMIOT and TRACISZPRZEDMIOT
 * also consult the catalogue, adjust G1.UDZWIG and, for the worn list, apply or revert modifiers.
 * Two limits recur: 60 entries in a list and 65000 pieces in total. Many tests end with
 * expect_consistent, which compares LAST, SUMA and the unused places with the entries.
 */
#include <gtest/gtest.h>

#include "character/modifiers.h"
#include "items/catalogue.h"
#include "items/item_fixture.h"
#include "items/itemlist.h"

namespace {

using itemtest::Catalogue;
using Entries = std::vector<std::pair<Word, LongInt>>;

// Built through ADDOBJ, so a number given twice grows one entry, and zero counts vanish.
TOBJLIST list_of(std::initializer_list<std::pair<Word, Word>> items) {
  TOBJLIST ol{};
  for (auto [nr, n] : items) COMMON::ADDOBJ(nr, n, ol);
  return ol;
}

// A list with 60 different items 101..160, one piece each.
TOBJLIST full_list() {
  // ADDOBJ does not ask the catalogue, so these numbers need no real items behind them.
  TOBJLIST ol{};
  for (Word nr = 101; nr <= 160; ++nr) COMMON::ADDOBJ(nr, 1, ol);
  return ol;
}

// Whether the modifier procedures are built yet: applying +1 damage must
// show in MODDAM.
bool modifiers_built() {
  // The probe works on the live player record, so when the bonus did show it is taken off again
  // and MODDAM ends as it began.
  const LongInt before = G1.MODDAM;
  TMODYF m{};
  m[1] = {1, 4};
  KAVPN2::CZYTMOD(true, m);
  const bool built = G1.MODDAM != before;
  if (built) KAVPN2::CZYTMOD(false, m);
  return built;
}

class ItemLists : public Catalogue {};

TEST_F(ItemLists, AddingGrowsTheItemsEntryOrAppendsOne) {
  TOBJLIST ol = list_of({{12, 1}, {7, 30}});
  // The item is already in first place, so that entry grows from 1 to 4 and the order stays. The
  // total becomes 1 + 30 + 3 = 34.
  COMMON::ADDOBJ(12, 3, ol);
  EXPECT_EQ(entries(ol), (Entries{{12, 4}, {7, 30}}));
  EXPECT_EQ(ol.LAST, 2);
  EXPECT_EQ(ol.SUMA, 34);
  COMMON::ADDOBJ(5, 2, ol);
  EXPECT_EQ(entries(ol), (Entries{{12, 4}, {7, 30}, {5, 2}}));
  COMMON::ADDOBJ(9, 0, ol);  // no pieces
  COMMON::ADDOBJ(0, 4, ol);  // item 0 is never stored
  EXPECT_EQ(entries(ol), (Entries{{12, 4}, {7, 30}, {5, 2}}));
  expect_consistent(ol);
}

TEST_F(ItemLists, AddingToAFullListChangesNothing) {
  TOBJLIST ol = full_list();
  // A full copy lets the test compare every place, SUMA and CZYP, not just the length.
  const TOBJLIST before = ol;
  COMMON::ADDOBJ(999, 5, ol);
  EXPECT_EQ(ol, before);
  COMMON::ADDOBJ(130, 5, ol);  // an item it holds still grows
  EXPECT_EQ(KAVPN2::ILEPRZEDM(130, ol), 6);
  expect_consistent(ol);
}

TEST_F(ItemLists, RemovingClosesTheGapAndTellsWhetherThereWereEnough) {
  // Each case starts with three pieces of item 7. Taking 2 leaves one, taking 3 closes the gap,
  // and asking for 5 also removes all three but answers false.
  struct Case {
    Word ile;
    bool result;
    Entries left;
  } cases[] = {
      {2, true, {{4, 1}, {12, 1}, {7, 1}, {5, 2}}},
      {3, true, {{4, 1}, {12, 1}, {5, 2}}},
      {5, false, {{4, 1}, {12, 1}, {5, 2}}},
  };
  for (const auto& c : cases) {
    TOBJLIST ol = list_of({{4, 1}, {12, 1}, {7, 5}, {5, 2}});
    COMMON::REMOBJ(7, 2, ol);  // a stack of 3
    EXPECT_EQ(COMMON::REMOBJ(7, c.ile, ol), c.result) << c.ile;
    EXPECT_EQ(entries(ol), c.left) << c.ile;
    expect_consistent(ol);
  }
  TOBJLIST ol = list_of({{4, 1}});
  EXPECT_FALSE(COMMON::REMOBJ(99, 1, ol));
  EXPECT_FALSE(COMMON::REMOBJ(0, 1, ol));
  EXPECT_EQ(entries(ol), (Entries{{4, 1}}));

  TOBJLIST full = full_list();
  // Removing the first entry moves the other 59 down one place, so 102 becomes first and place 60
  // must be blanked.
  EXPECT_TRUE(COMMON::REMOBJ(101, 1, full));
  EXPECT_EQ(full.LAST, 59);
  EXPECT_EQ(full.OBJ[1].NUMER, 102);
  EXPECT_EQ(full.OBJ[60], TOBJLIST_ENTRY{});
  expect_consistent(full);
}

TEST_F(ItemLists, TextFormReadsAndWritesBack) {
  TOBJLIST ol{};
  // Reading replaces the entries but must not touch which list this is, so CZYP is set beforehand
  // and checked afterwards.
  ol.CZYP = 1;
  EXPECT_TRUE(COMMON::CIAGTOTOBJLIST("12;7:30;", ol));
  EXPECT_EQ(entries(ol), (Entries{{12, 1}, {7, 30}}));
  EXPECT_EQ(ol.SUMA, 31);
  EXPECT_EQ(ol.CZYP, 1);  // kept
  expect_consistent(ol);
  std::string text;
  COMMON::TOBJLISTTOCIAG(ol, text);
  EXPECT_EQ(text, "12;7:30;");

  // "0;" is how an empty list is written. Reading it must clear the entries left by the text
  // before.
  EXPECT_TRUE(COMMON::CIAGTOTOBJLIST("0;", ol));
  EXPECT_EQ(ol.LAST, 0);
  EXPECT_EQ(ol.SUMA, 0);
  expect_consistent(ol);
  COMMON::TOBJLISTTOCIAG(ol, text);
  EXPECT_EQ(text, "0;");
  EXPECT_EQ(output(), "");
}

TEST_F(ItemLists, TextFormAcceptsWhatTheGameWrites) {
  // Reading is more lenient than adding: equal numbers stay separate entries, where ADDOBJ would
  // merge them. Leading zeros are accepted, and 65535 is the highest number a 16-bit item can
  // have.
  struct Case {
    const char* text;
    Entries expected;
  } cases[] = {
      {"", {}},
      {"5;5;", {{5, 1}, {5, 1}}},  // entries are not merged
      {"3:1;", {{3, 1}}},
      {"7:0;", {}},                // a count of 0 stores nothing
      {"0:4;", {}},
      {"65535;", {{65535, 1}}},
      {"00012:00030;", {{12, 30}}},
      {"1:65000;", {{1, 65000}}},
  };
  for (const auto& c : cases) {
    TOBJLIST ol{};
    EXPECT_TRUE(COMMON::CIAGTOTOBJLIST(c.text, ol)) << c.text;
    EXPECT_EQ(entries(ol), c.expected) << c.text;
    expect_consistent(ol);
  }
  EXPECT_EQ(output(), "");
}

TEST_F(ItemLists, TextFormRefusesWhatWouldCorruptTheList) {
  // A bad entry is left out and reading goes on after its semicolon, so the sound entries are kept
  // even though the result is false. With 40000 pieces held, another 40000 would pass 65000 and is
  // dropped, while the 5 after it still fit.
  struct Case {
    std::string text;
    Entries kept;
  } cases[] = {
      {"70000;4;", {{4, 1}}},            // item numbers are 16-bit
      {"123456;4;", {{4, 1}}},
      {"7:-3;4;", {{4, 1}}},             // negative count
      {"7:3-;4;", {{4, 1}}},
      {"1;x;3;", {{1, 1}, {3, 1}}},      // another character
      {"1; 2;", {{1, 1}}},
      {";4;", {{4, 1}}},                 // no number
      {"1;2", {{1, 1}}},                 // the last entry has no ";"
      {"1:65000;2;", {{1, 65000}}},      // the total would pass 65000
      {"1:40000;2:40000;3:5;", {{1, 40000}, {3, 5}}},
      {"1:70000;", {}},
  };
  for (const auto& c : cases) {
    TOBJLIST ol{};
    EXPECT_FALSE(COMMON::CIAGTOTOBJLIST(c.text, ol)) << c.text;
    EXPECT_EQ(entries(ol), c.kept) << c.text;
    expect_consistent(ol);
    // The complaint is printed once for the list and quotes the whole text.
    EXPECT_EQ(output(), "Blad - niepoprawna lista przedmiotow: " + c.text + "\n");
  }
}

TEST_F(ItemLists, TextFormStopsAtSixtyEntries) {
  std::string text;
  // One entry more than the list can hold. The first 60 stay, and the extra one alone makes the
  // result false.
  for (int nr = 1; nr <= 61; ++nr) text += std::to_string(nr) + ";";
  TOBJLIST ol{};
  EXPECT_FALSE(COMMON::CIAGTOTOBJLIST(text, ol));
  EXPECT_EQ(ol.LAST, 60);
  EXPECT_EQ(ol.OBJ[60].NUMER, 60);
  EXPECT_EQ(ol.SUMA, 60);
  output();
}

TEST_F(ItemLists, WrittenTextIsCutAt255) {
  TOBJLIST ol{};
  // Each entry takes eight characters, such as "10001:2;", so 60 of them need 480. The cut at 255
  // leaves 31 whole entries and seven characters of the next.
  for (Word nr = 10001; nr <= 10060; ++nr) COMMON::ADDOBJ(nr, 2, ol);
  std::string text;
  COMMON::TOBJLISTTOCIAG(ol, text);
  EXPECT_EQ(text.size(), 255u);
  EXPECT_EQ(text.substr(0, 16), "10001:2;10002:2;");
}

TEST_F(ItemLists, SummingCleaningAndQueries) {
  TOBJLIST a = list_of({{4, 2}, {7, 1}});
  const TOBJLIST b = list_of({{7, 3}, {9, 1}});
  // Item 7 is in both lists and grows to 1 + 3 = 4, while item 9 is new and goes to the end.
  COMMON::SUMUJOBJLIST(a, b);
  EXPECT_EQ(entries(a), (Entries{{4, 2}, {7, 4}, {9, 1}}));
  EXPECT_EQ(KAVPN2::ILEPRZEDM(7, a), 4);
  EXPECT_EQ(KAVPN2::ILEPRZEDM(8, a), 0);
  EXPECT_EQ(KAVPN2::ILEPRZEDM(0, a), 0);
  // Cleaning resets CZYP as well, unlike reading from text, so a caller that needs the mark has to
  // set it again.
  a.CZYP = 1;
  COMMON::CLEAN_TOBJLIST(a);
  EXPECT_EQ(a, TOBJLIST{});

  // Starting values that no entry has, so a result that was not written would show.
  Word nr = 99;
  LongInt n = 99;
  KAVPN2::OBJNAPOS("12;7:30;", 2, nr, n);
  EXPECT_EQ(nr, 7);
  EXPECT_EQ(n, 30);
  KAVPN2::OBJNAPOS("12;7:30;", 1, nr, n);
  EXPECT_EQ(nr, 12);
  EXPECT_EQ(n, 1);
  // There is no third entry: the number becomes 0, but the count still holds the 1 from the call
  // before. Callers must test the number first.
  KAVPN2::OBJNAPOS("12;7:30;", 3, nr, n);
  EXPECT_EQ(nr, 0);
  EXPECT_EQ(n, 1);  // left alone
}

TEST_F(ItemLists, WhatThePlayerHasCountsEachEntryAlone) {
  // Two rings worn and one carried, while the stones are carried only, so the answers show which
  // list each query looks at.
  G1.NASOBIE = list_of({{itemtest::RING, 2}});
  G1.PRZYSOBIE = list_of({{itemtest::RING, 1}, {itemtest::STONE, 5}});
  EXPECT_TRUE(KAVPN2::CZYMASZ(itemtest::RING, 2, true));
  EXPECT_FALSE(KAVPN2::CZYMASZ(itemtest::RING, 3, false));  // 2 worn + 1 carried is not 3
  EXPECT_FALSE(KAVPN2::CZYMASZ(itemtest::STONE, 1, true));
  EXPECT_TRUE(KAVPN2::CZYMASZ(itemtest::STONE, 5, false));

  bool mam = false;
  KAVPN2::CZYMASZCOS(false, false, itemtest::STONE, mam);
  EXPECT_TRUE(mam);
  // The answer variable is also set to false, not only to true, so an old value does not survive
  // the call.
  KAVPN2::CZYMASZCOS(true, true, itemtest::STONE, mam);
  EXPECT_FALSE(mam);

  // The stones are carried and not worn. Modes 1 and 3 find them, 2 and 4 do not, and item 0 is
  // not found even in mode 3.
  EXPECT_TRUE(KAVPN2::CZYMASZOBJ(itemtest::STONE, 1));
  EXPECT_FALSE(KAVPN2::CZYMASZOBJ(itemtest::STONE, 2));
  EXPECT_TRUE(KAVPN2::CZYMASZOBJ(itemtest::STONE, 3));
  EXPECT_FALSE(KAVPN2::CZYMASZOBJ(itemtest::STONE, 4));
  EXPECT_FALSE(KAVPN2::CZYMASZOBJ(0, 3));
}

TEST_F(ItemLists, RoomTest) {
  const std::string refusal = "Więcej rzeczy nie pomieścisz.\n";
  TOBJLIST full = full_list();
  EXPECT_FALSE(KAVPN2::OBJNSR(130, 1, full));  // even an item it already holds
  EXPECT_EQ(output(), refusal);

  // Ten short of the limit: 64990 + 10 = 65000 still fits, and one piece more does not.
  TOBJLIST ol = list_of({{itemtest::STONE, 64990}});
  EXPECT_TRUE(KAVPN2::OBJNSR(itemtest::STONE, 10, ol));
  EXPECT_EQ(output(), "");
  EXPECT_FALSE(KAVPN2::OBJNSR(itemtest::STONE, 11, ol));
  EXPECT_EQ(output(), refusal);
  // A new item counts against the total too, so SUMA never wraps.
  EXPECT_TRUE(KAVPN2::OBJNSR(itemtest::ROPE, 10, ol));
  EXPECT_FALSE(KAVPN2::OBJNSR(itemtest::ROPE, 11, ol));
  // In 16 bits 64990 + 65535 would wrap to 64989 and seem to fit, so the sum has to be made in a
  // wider type.
  EXPECT_FALSE(KAVPN2::OBJNSR(itemtest::ROPE, 65535, ol));
  EXPECT_EQ(output(), refusal + refusal);
}

TEST_F(ItemLists, GivingAddsThePiecesAndTheirWeight) {
  G1.UDZWIG = 900;
  // Each stone weighs 200, so the load goes from 900 to 1500. The return value is 0 even on
  // success, so it does not tell a caller whether the item was added.
  EXPECT_EQ(KAVPN2::DOSTAJESZPRZEDMIOT(itemtest::STONE, 3, G1.PRZYSOBIE), 0);
  EXPECT_EQ(entries(G1.PRZYSOBIE), (Entries{{itemtest::STONE, 3}}));
  EXPECT_EQ(G1.UDZWIG, 900 + 3 * 200);
  EXPECT_EQ(output(), "");
}

TEST_F(ItemLists, GivingAnUnknownItemIsRefused) {
  G1.UDZWIG = 900;
  // The catalogue ends at 1105. The lookup fails before the list or the load is changed.
  EXPECT_EQ(KAVPN2::DOSTAJESZPRZEDMIOT(2000, 3, G1.PRZYSOBIE), 0);
  EXPECT_EQ(G1.PRZYSOBIE.LAST, 0);
  EXPECT_EQ(G1.UDZWIG, 900);
  EXPECT_EQ(output(), "Blad - zadanie nieistniejacego przedmiotu: 2000\n");
}

TEST_F(ItemLists, WhatDoesNotFitIsNotAddedNorWeighed) {
  // Assigned directly, so the 60 pieces add nothing to the load, which is set by hand below.
  G1.PRZYSOBIE = full_list();
  const TOBJLIST before = G1.PRZYSOBIE;
  G1.UDZWIG = 900;
  KAVPN2::DOSTAJESZPRZEDMIOT(itemtest::STONE, 2, G1.PRZYSOBIE);
  EXPECT_EQ(G1.PRZYSOBIE, before);
  EXPECT_EQ(G1.UDZWIG, 900);
  EXPECT_EQ(output(), "Więcej rzeczy nie pomieścisz.\n");
}

TEST_F(ItemLists, NothingToGiveDoesNothing) {
  // The list is full on purpose: if the room test came before the test for nothing to give, the
  // refusal would be printed.
  G1.PRZYSOBIE = full_list();
  const TOBJLIST before = G1.PRZYSOBIE;
  KAVPN2::DOSTAJESZPRZEDMIOT(500, 0, G1.PRZYSOBIE);
  KAVPN2::DOSTAJESZPRZEDMIOT(0, 5, G1.PRZYSOBIE);
  EXPECT_EQ(G1.PRZYSOBIE, before);
  EXPECT_EQ(output(), "");
}

TEST_F(ItemLists, TakingLowersTheWeightByWhatWasRemoved) {
  KAVPN2::DOSTAJESZPRZEDMIOT(itemtest::STONE, 3, G1.PRZYSOBIE);
  // Set after the giving, so that the 600 it added does not enter the sum.
  G1.UDZWIG = 5000;
  // Five are asked for but three are there, so three is returned and 600 comes off: 5000 - 600 =
  // 4400. Using the number asked for would take off too much.
  EXPECT_EQ(KAVPN2::TRACISZPRZEDMIOT(itemtest::STONE, 5, G1.PRZYSOBIE), 3);
  EXPECT_EQ(G1.UDZWIG, 5000 - 3 * 200);
  EXPECT_EQ(G1.PRZYSOBIE.LAST, 0);
  EXPECT_EQ(KAVPN2::TRACISZPRZEDMIOT(itemtest::STONE, 1, G1.PRZYSOBIE), 0);
  EXPECT_EQ(KAVPN2::TRACISZPRZEDMIOT(itemtest::STONE, 0, G1.PRZYSOBIE), 0);
  EXPECT_EQ(KAVPN2::TRACISZPRZEDMIOT(70000, 1, G1.PRZYSOBIE), 0);
  EXPECT_EQ(G1.UDZWIG, 5000 - 3 * 200);
  expect_consistent(G1.PRZYSOBIE);
}

TEST_F(ItemLists, TakingAnUnknownItemIsRefused) {
  // ADDOBJ accepts the number although the catalogue has no such record, which giving would
  // refuse.
  COMMON::ADDOBJ(2000, 2, G1.PRZYSOBIE);  // as a damaged save might hold it
  G1.UDZWIG = 5000;
  // Without a record there is no weight to take off, so the pieces stay in the list and the load
  // stays the same.
  EXPECT_EQ(KAVPN2::TRACISZPRZEDMIOT(2000, 1, G1.PRZYSOBIE), 0);
  EXPECT_EQ(KAVPN2::ILEPRZEDM(2000, G1.PRZYSOBIE), 2);
  EXPECT_EQ(G1.UDZWIG, 5000);
  EXPECT_EQ(output(), "Blad - zadanie nieistniejacego przedmiotu: 2000\n");
}

TEST_F(ItemLists, WornItemsApplyAndRevertTheirModifiersPerPiece) {
  if (!modifiers_built()) GTEST_SKIP() << "the modifier procedures are not built yet";
  G1.MODDAM = 10;
  G1.UDZWIG = 1000;
  // Three rings of +2 damage and 20 grams each take MODDAM from 10 to 16 and the load from 1000 to
  // 1060. Taking two off again gives 12 and 1020.
  KAVPN2::DOSTAJESZPRZEDMIOT(itemtest::RING, 3, G1.NASOBIE);
  EXPECT_EQ(G1.MODDAM, 10 + 3 * 2);
  EXPECT_EQ(G1.UDZWIG, 1000 + 3 * 20);
  EXPECT_EQ(KAVPN2::TRACISZPRZEDMIOT(itemtest::RING, 2, G1.NASOBIE), 2);
  EXPECT_EQ(G1.MODDAM, 10 + 2);
  EXPECT_EQ(G1.UDZWIG, 1000 + 20);
  // Asked for more than is worn: only the piece that left is reverted.
  EXPECT_EQ(KAVPN2::TRACISZPRZEDMIOT(itemtest::RING, 4, G1.NASOBIE), 1);
  EXPECT_EQ(G1.MODDAM, 10);
  EXPECT_EQ(G1.UDZWIG, 1000);
  // Carried items do not act.
  KAVPN2::DOSTAJESZPRZEDMIOT(itemtest::RING, 2, G1.PRZYSOBIE);
  EXPECT_EQ(G1.MODDAM, 10);
}

}  // namespace
