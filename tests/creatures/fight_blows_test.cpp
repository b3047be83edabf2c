// The branches of a fight's blows, each with its own draws: a parry, the
// criticals on both sides, a creature's retreat and the mana the player
// gets back for a blow taken.
#include <gtest/gtest.h>

#include <limits>

#include "creatures/arealist.h"
#include "creatures/fight.h"
#include "creatures/fight_fixture.h"
#include "creatures/registry.h"
#include "creatures/wording.h"
#include "state/combat.h"
#include "state/player.h"

namespace {

using namespace fighttest;
using fight::Draw;

class Blows : public FightTest {
 protected:
  void SetUp() override {
    FightTest::SetUp();
    G1.HP = G1.HPS = 1000;  // no blow here kills the player
    LICZNIK = 0;
  }
  void TearDown() override {
    LICZNIK = 0;
    FightTest::TearDown();
  }

  // Creature 30 (level 10, one blow) strikes the player once with these
  // draws in 0..99 and 0..499: the hit points the player lost.
  Real struck(std::initializer_list<LongWord> d100, std::initializer_list<LongWord> d500 = {}) {
    queues.clear();
    for (auto& w : WALKAA) w = TWALKA{};
    WALKAA[1] = TWALKA{30, 0, false};
    WALKAA[2] = TWALKA{0, 30, true};
    queue(Draw::RAND2R, 100, d100);
    queue(Draw::RAND2R, 500, d500);
    const Real before = G1.HP;
    EXPECT_TRUE(fight::creatures_strike_player());
    return before - G1.HP;
  }

  // The player strikes creature 30 once (unarmed, the blow hits): the hit
  // points it lost.
  Real strikes(std::initializer_list<LongWord> d500) {
    queues.clear();
    for (auto& w : WALKAA) w = TWALKA{};
    WALKAA[1] = TWALKA{0, 30, true};
    WALKAA[2] = TWALKA{30, 0, false};
    queue(Draw::RAND2R, 100, {0});
    queue(Draw::RAND2R, 500, d500);
    const Real before = fight::hp(30);
    EXPECT_EQ(fight::player_strikes(), fight::Blows::RAN_TO_END);
    return before - fight::hp(30);
  }

  static void effect(Word n) {
    for (auto& s : G1.CZARKI) {
      if (s.NUMER != 0) continue;
      s.NUMER = n;
      s.TRWANIE = -1;
      return;
    }
  }
};

// With a weapon in hand and the skill, a hit is parried at a draw below 50:
// a draw below 20 then stops the whole blow, another takes a twentieth off.
TEST_F(Blows, AParryStopsOrSoftensAHit) {
  creatures({boar(30, 10)});
  give(G1.NASOBIE, SWORD);
  know("parowanie", 100);
  output();
  const Real full = struck({0, 50});  // a hit, not parried
  ASSERT_GT(full, 20);
  EXPECT_NE(output().find("Ciebie!"), std::string::npos);
  EXPECT_EQ(struck({0, 49, 19}), 0);
  EXPECT_NE(output().find("Ciebie, ale udaje Ci się je sparować!"), std::string::npos);
  EXPECT_NEAR(struck({0, 49, 20}), full - full / 20, 1e-3);
  EXPECT_NE(output().find("Ciebie, ale udaje Ci się je sparować!"), std::string::npos);
  EXPECT_NEAR(struck({0, 50, 0}), full, 1e-3);
  // Neither without the skill nor with empty hands.
  G1.UMI = decltype(G1.UMI){};
  EXPECT_NEAR(struck({0, 0, 0}), full, 1e-3);
  know("parowanie", 100);
  G1.NASOBIE = TOBJLIST{};
  G1.NASOBIE.CZYP = 1;
  EXPECT_NEAR(struck({0, 0, 0}), full, 1e-3);
  EXPECT_EQ(output().find("sparować"), std::string::npos);
}

// A creature's hit is critical at a draw in 0..499 below its level: twice
// the blow.
TEST_F(Blows, ACreaturesCriticalDoublesItsHit) {
  creatures({boar(30, 10)});
  output();
  const Real full = struck({0}, {10});
  ASSERT_GT(full, 20);
  EXPECT_EQ(output().find("KRYTYCZNE"), std::string::npos);
  EXPECT_NEAR(struck({0}, {9}), 2 * full, 1e-3);
  EXPECT_NE(output().find(">-KRYTYCZNE-< "), std::string::npos);
  EXPECT_NEAR(struck({0}, {0}), 2 * full, 1e-3);
  EXPECT_NEAR(struck({0}, {499}), full, 1e-3);
}

// "rekompensata" gives a point of mana for every hit taken, none for a miss.
TEST_F(Blows, RekompensataGivesAManaPointForAHitTaken) {
  creatures({boar(30, 10)});
  G1.MANA = 5;
  G1.MANAS = 50;
  struck({0});
  EXPECT_EQ(G1.MANA, 5);  // not known
  know("rekompensata", 100);
  struck({0});
  EXPECT_EQ(G1.MANA, 6);
  struck({99});  // a miss
  EXPECT_EQ(G1.MANA, 6);
  struck({0});
  EXPECT_EQ(G1.MANA, 7);
}

// The player's hit is critical at a draw in 0..499 below his intelligence,
// 80 more with "znajomość anatomii", 30 more under effect 105: 2.3 times
// the blow.
TEST_F(Blows, ThePlayersCriticalByIntelligenceAnatomyAndEffect) {
  creatures({boar(30, 10)});
  MAIN::LOADMOB(30);
  G1.INTELIGENCJA = 40;
  output();
  const Real full = strikes({40});
  ASSERT_GT(full, 1);
  EXPECT_EQ(output().find("KRYTYCZNE"), std::string::npos);
  EXPECT_NEAR(strikes({39}), 2.3 * full, 1e-3);
  EXPECT_NE(output().find(">-KRYTYCZNE-< "), std::string::npos);
  know("znajomość anatomii"_w, 100);
  EXPECT_NEAR(strikes({119}), 2.3 * full, 1e-3);
  EXPECT_NEAR(strikes({120}), full, 1e-3);
  effect(105);
  EXPECT_NEAR(strikes({149}), 2.3 * full, 1e-3);
  EXPECT_NEAR(strikes({150}), full, 1e-3);
  G1.UMI = decltype(G1.UMI){};
  EXPECT_NEAR(strikes({69}), 2.3 * full, 1e-3);
  EXPECT_NEAR(strikes({70}), full, 1e-3);
}

// A wandering creature that is neither a guard nor aggressive leaves the
// fight after the fifth round once its hit points are below a fifth of the
// player's: it is moved away, unwilling for a long while, and the player's
// round counter starts again.
TEST_F(Blows, ACreatureRetreats) {
  using namespace MOBCODE;
  struct Case {
    const char* what;
    std::vector<Byte> codes;
    LongInt rounds_before;  // the player's rounds so far
    Real hp;                // the creature's hit points
    bool retreats;
  };
  const std::vector<Byte> wanders = {15, 13, 46, WEDRUJE};
  const Case cases[] = {
      {"wanders, sixth round, weak", wanders, 5, 19.5, true},
      {"fifth round", wanders, 4, 19.5, false},
      {"at a fifth of the player's, cut to whole points", wanders, 5, 20, false},
      {"above the whole points of a fifth", wanders, 5, 20.5, false},
      {"does not wander", {15, 13, 46}, 5, 19.5, false},
      {"a guard", {15, 13, 46, WEDRUJE, STRAZNIK}, 5, 19.5, false},
      {"aggressive", {15, 13, 46, WEDRUJE, AGRESYWNY}, 5, 19.5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    creatures({boar(30, 10, c.codes), boar(31, 10)});
    MAIN::LOADMOB(30);
    MOBS::MODHPMOB(30, c.hp - fight::hp(30));
    for (auto& w : WALKAA) w = TWALKA{};
    WALKAA[1] = TWALKA{0, 30, true};
    WALKAA[2] = TWALKA{30, 0, false};
    WALKAA[3] = TWALKA{31, 0, false};
    G1.HP = 104;  // a fifth: 20.8
    LICZNIK = static_cast<Byte>(c.rounds_before);
    output();
    EXPECT_EQ(fight::player_strikes(), fight::Blows::RAN_TO_END);  // every blow misses
    const std::string out = output();
    EXPECT_EQ(out.find("Dzik wycofuje się z walki.") != std::string::npos, c.retreats);
    EXPECT_EQ(MOBS::WALKA_WALCZY(30), !c.retreats);
    EXPECT_EQ(MOBY[30].NIECHEC, c.retreats ? 5000 : 0);
    EXPECT_EQ(LICZNIK, c.retreats ? 0 : c.rounds_before + 1);
    if (c.retreats) {
      EXPECT_FALSE(MOBY[30].LOKACMOB == kHere);
      EXPECT_EQ(QA, 31);  // the player turns on the one left
    }
  }
  // The last enemy retreating ends the fight.
  creatures({boar(30, 10, wanders)});
  MAIN::LOADMOB(30);
  MOBS::MODHPMOB(30, 19.5 - fight::hp(30));
  for (auto& w : WALKAA) w = TWALKA{};
  WALKAA[1] = TWALKA{0, 30, true};
  WALKAA[2] = TWALKA{30, 0, false};
  G1.HP = 104;
  LICZNIK = 5;
  EXPECT_EQ(fight::player_strikes(), fight::Blows::NO_ENEMY);
}

// The dislike a retreat adds is held at its top: a save or a script may have
// left it anywhere in its range.
TEST_F(Blows, ARetreatAtTheTopOfTheDislikeStaysThere) {
  creatures({boar(30, 10, {15, 13, 46, MOBCODE::WEDRUJE}), boar(31, 10)});
  MAIN::LOADMOB(30);
  MOBS::MODHPMOB(30, 19.5 - fight::hp(30));
  for (auto& w : WALKAA) w = TWALKA{};
  WALKAA[1] = TWALKA{0, 30, true};
  WALKAA[2] = TWALKA{30, 0, false};
  WALKAA[3] = TWALKA{31, 0, false};
  G1.HP = 104;
  LICZNIK = 5;
  MOBY[30].NIECHEC = std::numeric_limits<LongInt>::max() - 10;
  EXPECT_EQ(fight::player_strikes(), fight::Blows::RAN_TO_END);
  EXPECT_EQ(MOBY[30].NIECHEC, std::numeric_limits<LongInt>::max());
}

}  // namespace
