#include <gtest/gtest.h>

#include "creatures/fight_fixture.h"
#include "creatures/formulas.h"
#include "state/flags.h"

namespace {

using namespace fighttest;
using fight::Draw;

class Formulas : public FightTest {
 protected:
  // Creature 30 at this level, with these codes and weapon.
  TSMOB at(LongInt level, std::vector<Byte> codes = {}, LongInt weapon = 0) {
    Creature c = boar(30, level, codes);
    c.weapon = weapon;
    creatures({c});
    TSMOB m;
    MOBS::DAWAJMOB(30, m);
    return m;
  }
};

TEST_F(Formulas, PlayerBaseDamage) {
  EXPECT_DOUBLE_EQ(WALKAU::GETDAM(0, TSMOB{}), 12.5);
  BOOLE[97] = 1;  // frenzy
  EXPECT_DOUBLE_EQ(WALKAU::GETDAM(0, TSMOB{}), 14.0);
}

TEST_F(Formulas, CreatureBaseDamageByLevelWeaponAndCodes) {
  struct Case {
    LongInt level;
    std::vector<Byte> codes;
    LongInt weapon;
    double damage;
  };
  const Case cases[] = {
      {10, {}, 0, 29.65},
      {10, {}, SWORD, 35.35},  // weapon damage 20: (27 + 6) x 0.95 + 4
      {60, {}, 0, 238.9},
      {61, {}, 0, 207.435},  // the level factor drops above 60
      {0, {}, 0, 0},
      {1, {}, 0, 1 * 2.7 * 0.85 + 1},
      {2, {}, 0, 2 * 2.7 * 0.85 + 2},
      {3, {}, 0, 3 * 2.7 * 0.9 + 3},
      {4, {}, 0, 4 * 2.7 * 0.9 + 4},  // from level 4 on the base is 4
      {10, {54, 55, 56, 57}, 0, 129.65},
      {10, {55}, 0, 49.65},
  };
  for (const Case& c : cases) {
    const TSMOB m = at(c.level, c.codes, c.weapon);
    EXPECT_NEAR(WALKAU::GETDAM(30, m), c.damage, 1e-9) << "level " << c.level;
  }
}

TEST_F(Formulas, ArmourDodgeDexterityAndStrength) {
  EXPECT_DOUBLE_EQ(WALKAU::GETACMOBA(at(40)), 1.9);
  EXPECT_DOUBLE_EQ(WALKAU::GETACMOBA(at(41)), 2.3);
  EXPECT_DOUBLE_EQ(WALKAU::GETACMOBA(at(10, {50, 51, 52, 53})), 101.9);
  EXPECT_DOUBLE_EQ(WALKAU::GETACMOBA(at(10, {52})), 31.9);
  G1.AC = 10;
  EXPECT_DOUBLE_EQ(WALKAU::GETAC(0), 10.0);

  // Halves go to the even neighbour, in extended precision.
  const std::pair<LongInt, int> dodge[] = {{5, 0}, {15, 2}, {25, 2}};  // round(0.1 x level)
  for (auto [level, points] : dodge) {
    at(level);
    EXPECT_EQ(WALKAU::GETZREUNIKU(30), points) << "level " << level;
  }
  at(5);
  EXPECT_EQ(WALKAU::GETZRE(30), 12);  // round(0.3 x 5) = 2
  at(95);
  EXPECT_EQ(WALKAU::GETZRE(30), 39);
  EXPECT_EQ(WALKAU::GETPTRAFIENIA(30), 39);
  at(1200);
  EXPECT_EQ(WALKAU::GETSILA(30), 1);  // 257 keeps its low eight bits
  EXPECT_EQ(WALKAU::GETZREUNIKU(0), 10);
  EXPECT_EQ(WALKAU::GETPTRAFIENIA(0), 10);
  EXPECT_DOUBLE_EQ(WALKAU::GETHP(30), 7210);
}

TEST_F(Formulas, BlowsPerRound) {
  const TSMOB low = at(24);
  EXPECT_EQ(WALKAU::GETATAKIMOBA(low), 1);
  EXPECT_TRUE(asked.empty());  // below level 25 nothing is drawn
  const TSMOB mid = at(49);
  queue(Draw::RANDOM, 100, {89});  // one draw: a second blow nine times in ten
  EXPECT_EQ(WALKAU::GETATAKIMOBA(mid), 2);
  const TSMOB high = at(50);
  queue(Draw::RANDOM, 100, {0, 0, 95, 95, 0, 95});
  EXPECT_EQ(WALKAU::GETATAKIMOBA(high), 3);
  EXPECT_EQ(WALKAU::GETATAKIMOBA(high), 1);
  EXPECT_EQ(WALKAU::GETATAKIMOBA(high), 2);
}

TEST_F(Formulas, DexterityModifierOfWeapons) {
  EXPECT_EQ(WALKAU::GETMODDEX(0, 12), 20);  // dagger
  EXPECT_EQ(WALKAU::GETMODDEX(0, 25), 21);  // whip
  EXPECT_EQ(WALKAU::GETMODDEX(0, 11), 13);
  EXPECT_EQ(WALKAU::GETMODDEX(30, 12), 18);  // any creature
  EXPECT_EQ(WALKAU::GETMODDEX(30, 0), 18);
  // Bare hands and what is no weapon strike as the clumsiest weapon does.
  EXPECT_EQ(WALKAU::GETMODDEX(0, 0), 5);
  EXPECT_EQ(WALKAU::GETMODDEX(0, 14), 5);
}

}  // namespace
