/*
 * Runs the commands MAIN::kontra and MAIN::strzel on a prepared player and creature and reads the
 * text they print. For kontra the creature must be in the registry and in the area list MOBYWK,
 * and the word in ROZKAZ[2] must fit its name. The comparison covers level, armour and damage,
 * each with its own margin. For strzel the cases change what the player wears and follow the
 * refusals in the order the command gives them.
 */
#include <gtest/gtest.h>

#include <limits>

#include "commands/attack.h"
#include "creatures/fight_fixture.h"
#include "state/command.h"

namespace {

using namespace fighttest;

class Kontra : public FightTest {
 protected:
  // Rebuilds the creature and the area list on each call, so comparisons don't affect one another.
  // The player's side comes from G1, which the caller sets first.
  std::string compare(LongInt level, LongInt weapon = 0, const std::string& word = "dzik") {
    Creature c = boar(30, level);
    c.weapon = weapon;
    creatures({c});
    MOBYWK = TKRAINAMOBY{};
    TARVIK::ADD_MOB_MOBYWK(30, MOBYWK);
    ROZKAZ[2] = word;
    // Drops text left from the preparation, so the result is what kontra printed.
    output();
    MAIN::kontra();
    return output();
  }
};

TEST_F(Kontra, LevelArmourAndWeapon) {
  G1.LEVEL = 5;
  G1.AC = 0;
  G1.MODDAM = 10;
  // Armour is a third of the level, 7 div 3 = 2, within 5 of AC 0. Damage is twice the level, 14,
  // within 10 of MODDAM 10. Both therefore read as similar.
  std::string out = compare(7);
  EXPECT_NE(out.find("Jesteś wyraźnie mniej doświadczony w porównaniu z dzikiem."), std::string::npos) << out;
  EXPECT_NE(out.find("Wydaje ci się, że jesteś podobnie opancerzony oraz podobnie uzbrojony."), std::string::npos);
  G1.LEVEL = 0;
  EXPECT_NE(compare(0).find("Jesteś podobnie doświadczony"), std::string::npos);
  // d = 60 > 45 + 10; armour 30 div 3 = 10 > 0 + 5.
  G1.LEVEL = 30;
  G1.MODDAM = 45;
  out = compare(30);
  EXPECT_NE(out.find("jesteś słabiej opancerzony oraz słabiej uzbrojony."), std::string::npos) << out;
  // The weapon's damage 20 counts 0.3 x 20 = 6: 2 x 20 + 6 = 46 against 45 + 10.
  G1.LEVEL = 20;
  G1.AC = 20;
  out = compare(20, SWORD);
  EXPECT_NE(out.find("jesteś lepiej opancerzony oraz podobnie uzbrojony."), std::string::npos) << out;
  // Now 46 is above 35 + 10 = 45, so the same creature counts as better armed.
  G1.MODDAM = 35;
  EXPECT_NE(compare(20, SWORD).find("słabiej uzbrojony"), std::string::npos);
  struct Case {
    LongInt level;
    const char* phrase;
  };
  G1.LEVEL = 10;
  // The wording depends on the difference in levels: one is "nieco", two is "wyraźnie", three or
  // more is "dużo".
  for (const Case& c : {Case{11, "nieco mniej"}, Case{13, "dużo mniej"}, Case{9, "nieco bardziej"},
                        Case{8, "wyraźnie bardziej"}, Case{2, "dużo bardziej"}})
    EXPECT_NE(compare(c.level).find(std::string("Jesteś ") + c.phrase + " doświadczony"), std::string::npos)
        << c.level;
}

// Levels, armour and damage at the edges of their 32 bits compare as the
// numbers they are: twice a level past 2^30 is no negative number.
TEST_F(Kontra, LevelsAtTheLimitsCompareWithoutWrapping) {
  constexpr LongInt MAX = std::numeric_limits<LongInt>::max();
  G1.LEVEL = 5;
  G1.AC = 0;
  G1.MODDAM = 10;
  // Doubled in 32 bits, MAX would become -2 and 1431655765 would become -1431655766, each seeming
  // weaker than damage 10. 1073741824 doubled is 2147483648, one above MAX and so within the
  // margin of 10.
  const struct {
    LongInt level, moddam, ac;
    const char* line;
  } cases[] = {
      {MAX, 10, 0, "Wydaje ci się, że jesteś słabiej opancerzony oraz słabiej uzbrojony."},
      {1431655765, 10, 0, "Wydaje ci się, że jesteś słabiej opancerzony oraz słabiej uzbrojony."},
      {1073741824, MAX, MAX, "Wydaje ci się, że jesteś lepiej opancerzony oraz podobnie uzbrojony."},
      {0, MAX, MAX, "Wydaje ci się, że jesteś lepiej opancerzony oraz lepiej uzbrojony."},
      // Twice the lowest level is below the lowest damage, not above it.
      {std::numeric_limits<LongInt>::min(), std::numeric_limits<LongInt>::min(), MAX,
       "Wydaje ci się, że jesteś lepiej opancerzony oraz lepiej uzbrojony."},
  };
  for (const auto& c : cases) {
    G1.MODDAM = c.moddam;
    G1.AC = c.ac;
    const std::string out = compare(c.level);
    EXPECT_NE(out.find(c.line), std::string::npos) << c.level << "\n" << out;
  }
  G1.MODDAM = 10;
  G1.AC = 0;
  // The gap between level 5 and the lowest level doesn't fit in 32 bits either, so the difference
  // must be taken in a wider type.
  EXPECT_NE(compare(MAX).find("Jesteś dużo mniej doświadczony"), std::string::npos);
  EXPECT_NE(compare(std::numeric_limits<LongInt>::min()).find("Jesteś dużo bardziej doświadczony"), std::string::npos);
}

TEST_F(Kontra, OnlyWhoIsHereAliveSeenAndNamed) {
  G1.LEVEL = 5;
  EXPECT_EQ(compare(5, 0, "wilk"), "");
  // The beginning of a name is enough to pick the creature.
  EXPECT_NE(compare(5, 0, "dz").find("Jesteś"), std::string::npos);
  Creature c = boar(30, 5);
  creatures({c});
  // The creature is still listed in MOBYWK; this flag alone makes it dead.
  G1.BOOLE_MOBY[30] = false;
  ROZKAZ[2] = "dzik";
  output();
  MAIN::kontra();
  EXPECT_EQ(output(), "");
  // An invisible creature is not seen.
  creatures({Creature{30, {15, 8}, 5, {"dzik", "dzika", "dzikowi", "dzika", "dzikiem"}}});
  // The invisible creature is put on the area list too, so the silence comes from not seeing it
  // and not from its absence.
  MOBYWK = TKRAINAMOBY{};
  TARVIK::ADD_MOB_MOBYWK(30, MOBYWK);
  output();
  MAIN::kontra();
  EXPECT_EQ(output(), "");
}

}  // namespace

namespace {

using namespace fighttest;

class Shooting : public FightTest {};

TEST_F(Shooting, NeedsARangedWeaponAndFittingAmmunition) {
  ROZKAZ[1] = "strzel";
  ROZKAZ[10] = "dzik";
  output();
  MAIN::strzel();
  EXPECT_NE(output().find("Nie masz broni strzeleckiej."), std::string::npos);
  // A sword is a weapon but no ranged one, so the refusal is the same as with empty hands.
  give(G1.NASOBIE, SWORD);
  MAIN::strzel();
  EXPECT_NE(output().find("Nie masz broni strzeleckiej."), std::string::npos);
  // Takes the sword away again, leaving the bow as the weapon the command finds.
  G1.NASOBIE = TOBJLIST{};
  G1.NASOBIE.CZYP = 1;
  give(G1.NASOBIE, BOW);
  MAIN::strzel();
  EXPECT_NE(output().find("Nie masz amunicji."), std::string::npos);
  // Ammunition is present now, so the check moves on from having any to whether it fits: bolts
  // don't go with a bow.
  give(G1.NASOBIE, BOLTS, 10);
  MAIN::strzel();
  EXPECT_NE(output().find("Amunicja nie pasuje o broni."), std::string::npos);
  // No refused shot may leave this flag set.
  EXPECT_FALSE(BOOLE[32]);
}

}  // namespace
