// Potion brewing and the gaming table.
#include <gtest/gtest.h>

#include <regex>

#include "codec/cp1250.h"
#include "items/brewing.h"
#include "items/hand_fixture.h"
#include "platform/keys.h"
#include "state/brewing.h"
#include "state/flags.h"

namespace {

using namespace handtest;

// Ingredients, vials and the potions of the recipes.
constexpr Word HERB_A = 100, HERB_B = 112, HERB_C = 120, HERB_D = 126, ROOT = 305, MOSS = 400;
constexpr Word VIAL = 299, FLASK = 298, POTION_A = 741, POTION_B = 742;

// Fixture with its own catalogue entries, a small recipe book and a skill that succeeds. A recipe
// line holds the potion's number and then its ingredients in ascending order. Recipe 743 stands
// behind the closing "przepisy::" line, so the search must not reach it.
class Brewing : public InHand {
 protected:
  Brewing() {
    using itemtest::item;
    std::vector<TOBJ> c = handtest::catalogue();
    // Records are numbered from 1, so item n is written at index n - 1. The number must lie within
    // the catalogue the fixture starts from, since nothing here grows the vector.
    auto put = [&](const TOBJ& o) { c[o.NUMER - 1] = o; };
    // The third argument is the item type, which the brewing commands go by: 8 for an ingredient,
    // 24 for a vessel and 7 for a potion or brew.
    put(item(HERB_A, "krwawnik", 8, 0, 50, 4));
    put(item(HERB_B, "babka", 8, 0, 20, 2));
    put(item(HERB_C, "mak", 8, 0, 20, 5));
    put(item(HERB_D, "rosa", 8, 0, 30, 8));
    put(item(ROOT, "korzeń"_w.c_str(), 8, 0, 100, 25));
    put(item(MOSS, "mech", 8, 0, 10, 1));
    put(item(VIAL, "fiolka", 24, 0, 100, 5));
    put(item(FLASK, "flaszka", 24, 0, 100, 5));
    put(item(POTION_A, "mikstura siły"_w.c_str(), 7, 0, 150, 120));
    put(item(POTION_B, "mikstura many", 7, 0, 150, 80));
    // The nine brews a failed mix can give, 731 to 739. Each needs a record so that it can be put
    // into the pack.
    for (Word k = 731; k <= 739; ++k) put(item(k, ("wywar " + std::to_string(k)).c_str(), 7, 0, 150, 0));
    itemtest::write_catalogue(c);
    // The cache can answer without reading the file, so a record kept from an earlier test must be
    // dropped once the new catalogue is written.
    items::reset_cache();
    // The longer list stands first: a mix that begins it finds it.
    dir.write_btf("dat/book.dat", {"# przepisy", "740;100;", "741;112;305;400;", "742;112;305;", "przepisy::",
                                   "743;100;120;", "koniec pliku!"});
    // The mix and the brewing flag are global. They are cleared here and again in the destructor,
    // so a test that stops halfway leaves no brew begun for the next one.
    ELIK = TELIK{};
    BOOLE[FLAG::WARZENIE] = 0;
    G1.UMI[1] = TUMI{};
    G1.UMI[1].NAZWA = "eliksiry";
    G1.UMI[1].CZY = true;
    G1.UMI[1].PROC = 100;  // every roll succeeds
  }
  ~Brewing() override {
    ELIK = TELIK{};
    BOOLE[FLAG::WARZENIE] = 0;
  }
  // The command goes the way of a real one: typed fills ROZKAZ, and ELIKSIR gets its first two
  // words. The result is what was printed since the last reading.
  std::string run(const std::string& word, const std::string& object = "") {
    typed(word, object);
    TARVIK::ELIKSIR(ROZKAZ[1].str(), ROZKAZ[2].str());
    return output();
  }
  static LongInt held(Word nr) { return KAVPN2::ILEPRZEDM(nr, G1.PRZYSOBIE); }
};

// The key is the text a mix is looked up by in the recipe book. Empty places (zero) are skipped,
// and each number is followed by a semicolon.
TEST(BrewingRules, TheKeyListsTheIngredientsInAscendingOrder) {
  Arr<Word, 1, 8> mix{};
  mix[1] = 305;
  mix[2] = 112;
  EXPECT_EQ(items::recipe_key(mix), "112;305;");
  // Eight numbers of five digits, each with its semicolon, would make 48 characters. The cut at 30
  // keeps the first five.
  for (int k = 1; k <= 8; ++k) mix[k] = static_cast<Word>(60000 + k);
  EXPECT_EQ(items::recipe_key(mix).size(), 30u) << "cut at 30 characters";
  EXPECT_EQ(items::recipe_key(Arr<Word, 1, 8>{}), "");
}

TEST(BrewingRules, AFailedMixGivesABrewByTheSumOfItsIngredients) {
  // The brew follows from the sum modulo 18: a remainder r from 0 to 8 gives 731 + r, a larger one
  // gives 731. So 220 leaves 4 and gives 735, 226 leaves 10 and gives 731, and 18 wraps round to
  // 0.
  const std::pair<Word, Word> cases[] = {{220, 735}, {226, 731}, {0, 731}, {8, 739}, {9, 731}, {17, 731}, {18, 731}};
  for (auto [sum, brew] : cases) EXPECT_EQ(items::failed_brew(sum), brew) << sum;
}

TEST_F(Brewing, AVialAndTwoIngredientsMakeThePotionOfTheFirstRecipeThatBeginsWithThem) {
  carry(VIAL);
  carry(HERB_B);
  carry(ROOT);
  EXPECT_EQ(run("dodaj", "babka"), "Nie rozpocząłeś tworzenia mikstury.\n");
  EXPECT_EQ(run("warz", "fiolka"), "Bierzesz się za warzenie mikstury.\n");
  EXPECT_TRUE(BOOLE[FLAG::WARZENIE]);
  // Added in the other order: the key sorts them.
  EXPECT_EQ(run("dodaj", "korzen"), "Dodajesz do fiolki korzeń\n");
  EXPECT_EQ(run("dodaj", "babka"), "Dodajesz do fiolki babka\n");
  // An ingredient leaves the pack when it is added, not when the mix is stirred.
  EXPECT_EQ(held(ROOT), 0);
  EXPECT_EQ(run("mieszaj"), "");
  // Recipe 742 matches 112;305; exactly but stands later in the book. The first line that begins
  // with the key wins, so the order of the book decides.
  EXPECT_EQ(held(POTION_A), 1) << "741;112;305;400; begins with 112;305; and stands first";
  EXPECT_EQ(held(VIAL), 0);
  EXPECT_FALSE(BOOLE[FLAG::WARZENIE]);
  EXPECT_EQ(ELIK.POJ, 0);
  // Stirring has ended the brewing and cleared the vessel, so a second stir cannot make another
  // potion from the same mix.
  EXPECT_EQ(run("mieszaj"), "Nie rozpocząłeś tworzenia mikstury.\n");
}

// Each case starts from an empty pack and ends with a brew in place of a potion. The third case
// shows that the skill matters even for a known recipe: 100 alone begins recipe 740, yet without
// the skill it gives 731.
TEST_F(Brewing, AnUnknownMixOrAFailedSkillGivesAFailedBrewAndStillTakesTheVial) {
  struct Case {
    const char* what;
    std::vector<Word> ingredients;
    bool skilled;
    Word brew;
  } cases[] = {
      {"100 + 120 = 220, a recipe only past the recipes' end", {HERB_A, HERB_C}, true, 735},
      {"100 + 126 = 226, no recipe", {HERB_A, HERB_D}, true, 731},
      {"a recipe, but no skill: 100 mod 18 = 10", {HERB_A}, false, 731},
  };
  for (const Case& c : cases) {
    G1.PRZYSOBIE = TOBJLIST{};
    G1.UMI[1].CZY = c.skilled;
    carry(VIAL);
    run("warz", "fiolka");
    for (Word nr : c.ingredients) {
      carry(nr);
      TOBJ o{};
      // Ingredients are added by name, as a player would do it, so the name is fetched from the
      // catalogue by number.
      KAVPN2::DAWAJOBJ(nr, o);
      run("dodaj", o.NAZWA.str());
    }
    EXPECT_EQ(run("mieszaj"), "") << c.what;
    EXPECT_EQ(held(c.brew), 1) << c.what;
    EXPECT_EQ(held(VIAL), 0) << c.what;
    // One entry left means that the vial and all the ingredients are gone and only the brew
    // remains.
    EXPECT_EQ(G1.PRZYSOBIE.LAST, 1) << c.what;
  }
}

// MIKSTURA has eight places, but the command takes six ingredients. A refused one must not be
// removed from the pack, so one of the seven pieces of moss is still held.
TEST_F(Brewing, SixIngredientsAtMostAndTheSeventhStaysInThePack) {
  carry(VIAL);
  carry(MOSS, 7);
  run("warz", "fiolka");
  for (int k = 0; k < 6; ++k) EXPECT_EQ(run("dodaj", "mech"), "Dodajesz do fiolki mech\n");
  EXPECT_EQ(run("dodaj", "mech"), "Więcej składników nie wejdzie.\n");
  EXPECT_EQ(held(MOSS), 1);
  EXPECT_EQ(run("dodaj", "mech"), "Więcej składników nie wejdzie.\n");
  run("wylej");
  // Pouring out clears the ingredients only. The vessel stays chosen and the brewing goes on,
  // which is why the later stir complains of an empty vial and not of a brew never begun.
  EXPECT_EQ(ELIK.MIKSTURA, (Arr<Word, 1, 8>{}));
  EXPECT_EQ(ELIK.POJ, VIAL) << "the vial stays in hand";
  EXPECT_EQ(run("wylej"), "Nie masz czego wylać.\n");
  EXPECT_EQ(run("mieszaj"), "Powietrze będziesz mieszał? Fiolka jest pusta!\n");
  // A stir that is refused does not use up the vial.
  EXPECT_EQ(held(VIAL), 1);
}

TEST_F(Brewing, WhatIsNoVialOrNoIngredientIsRefused) {
  carry(BREAD);
  carry(VIAL);
  EXPECT_EQ(run("warz"), "W czym chcesz warzyć miksturę?\n");
  // Two lines are printed: the item is refused as a vessel, and then the brew is reported as not
  // begun.
  EXPECT_EQ(run("warz", "chleb"), "To nie nadaje się jako fiolka na miksturę\nNie rozpocząłeś tworzenia mikstury.\n");
  EXPECT_EQ(run("warz", "miotła"), "Nie rozpocząłeś tworzenia mikstury.\n") << "not carried: no line of its own";
  run("warz", "fiolka");
  EXPECT_EQ(run("dodaj"), "Co chcesz dodać do mikstury?\n");
  EXPECT_EQ(run("dodaj", "chleb"), "Niestety to nie jest składnik.\n");
  EXPECT_EQ(run("dodaj", "miotła"), "Nie masz takiego składnika.\n");
  // The refused bread is still in the pack: the type is checked before anything is taken.
  EXPECT_EQ(held(BREAD), 1);
}

// While brewing, the vial stays in the pack and ELIK.POJ only holds its number, so the vial can
// disappear before the stir. The stir has to look for it again and must neither give a potion nor
// lose the mix.
TEST_F(Brewing, TheMixWaitsForAVialWhenItsVialIsGone) {
  carry(VIAL);
  carry(FLASK);
  carry(HERB_B);
  carry(ROOT);
  run("warz", "fiolka");
  run("dodaj", "babka");
  run("dodaj", "korzen");
  KAVPN2::TRACISZPRZEDMIOT(VIAL, 1, G1.PRZYSOBIE);  // sold or dropped meanwhile
  EXPECT_EQ(run("mieszaj"), "Nie masz już fiolki, w której warzysz miksturę.\n");
  EXPECT_EQ(held(POTION_A), 0);
  // The sum, 112 + 305, is compared so that the check does not depend on which place each
  // ingredient took.
  EXPECT_EQ(ELIK.MIKSTURA[1] + ELIK.MIKSTURA[2], HERB_B + ROOT) << "the ingredients wait";
  // Choosing another vessel keeps the ingredients already added, and the next stir uses up the
  // flask.
  EXPECT_EQ(run("warz", "flaszka"), "Bierzesz się za warzenie mikstury.\n");
  EXPECT_EQ(run("mieszaj"), "");
  EXPECT_EQ(held(POTION_A), 1);
  EXPECT_EQ(held(FLASK), 0);
}

// Fixture for the gaming table, whose opening question comes from the "hazbeg" section of the
// book.
class Dice : public InHand {
 protected:
  Dice() {
    dir.write_btf("dat/book.dat", {"hazbeg", "W co grasz? 1 karty, 2 kości"_w, "", "koniec pliku!"});
  }
  // Scripted keys are global and would otherwise still be in force in the next test.
  ~Dice() override { platform::keys::unscript(); }
};

TEST_F(Dice, FiveDiceAreThrownThreeTimesAndTheMarkedOnesAgain) {
  // Dice 1 and 3 marked (3 twice, and once more) and thrown again, then
  // none, then the end.
  platform::keys::script("2\n1333\n\n\n");
  TARVIK::HAZARD();
  const std::string out = output();
  EXPECT_EQ(out.rfind("W co grasz? 1 karty, 2 kości\n2\n", 0), 0u) << out;
  // Each throw: the faces, the dice's numbers and the question.
  std::vector<std::string> throws;
  const std::regex faces("([1-6] ){4}[1-6]\n1 2 3 4 5\nktora rzucic\\?\n");
  // The first nine characters of a match are the five faces with the four spaces between them, so
  // die n stands at index 2 * (n - 1).
  for (auto it = std::sregex_iterator(out.begin(), out.end(), faces); it != std::sregex_iterator(); ++it)
    throws.push_back(it->str().substr(0, 9));
  ASSERT_EQ(throws.size(), 3u) << out;
  // Indexes 2, 6 and 8 are dice 2, 4 and 5, which were not marked. Dice 1 and 3 are not compared,
  // because a new throw may show the same face again.
  for (std::size_t die : {2u, 6u, 8u}) EXPECT_EQ(throws[1][die], throws[0][die]) << "die " << die / 2 + 1 << " stays";
  EXPECT_EQ(throws[2], throws[1]) << "nothing marked, nothing thrown";
}

TEST_F(Dice, CardsAreDealtUnseenAndAnyOtherAnswerEndsTheGame) {
  // Choosing cards prints no more than a wrong or empty answer does: the question, the echoed key
  // and nothing else.
  for (const char* answer : {"1\n", "x\n", "\n"}) {
    platform::keys::script(answer);
    TARVIK::HAZARD();
    const std::string out = output();
    EXPECT_EQ(out, "W co grasz? 1 karty, 2 kości\n" + std::string(answer)) << answer;
  }
}

}  // namespace
