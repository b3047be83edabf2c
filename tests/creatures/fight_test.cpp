#include <gtest/gtest.h>

#include "character/levels.h"
#include "character/needs.h"
#include "creatures/fight.h"
#include "creatures/fight_fixture.h"
#include "state/command.h"
#include "state/flags.h"
#include "state/location_state.h"

namespace {

using namespace fighttest;
using fight::Draw;

class Pairs : public FightTest {
 protected:
  void table(std::initializer_list<TWALKA> pairs) {
    Word i = 1;
    for (const TWALKA& w : pairs) WALKAA[i++] = w;
  }
};

TEST_F(Pairs, JoiningTakesTheHighestFreeSlotAndATarget) {
  table({{30, 0, false}, {0, 30, true}});
  MOBS::WALKA_DODAJMOBA(31, true);  // an ally: strikes the enemy
  EXPECT_EQ(WALKAA[20].ACY, 31);
  EXPECT_EQ(WALKAA[20].ANY, 30);
  EXPECT_TRUE(WALKAA[20].ACYFRIEND);
  MOBS::WALKA_DODAJMOBA(32, false);  // an enemy: the player has one ally, so the player
  EXPECT_EQ(WALKAA[19].ACY, 32);
  EXPECT_EQ(WALKAA[19].ANY, 0);
  MOBS::WALKA_DODAJMOBA(31, false);  // already fighting
  MOBS::WALKA_DODAJMOBA(0, false);   // the player is no creature
  EXPECT_EQ(WALKAA[18].ACY, 0);
  EXPECT_TRUE(MOBS::WALKA_WALCZY(32));
  EXPECT_FALSE(MOBS::WALKA_WALCZY(0));
  EXPECT_FALSE(MOBS::WALKA_WALCZY(-1));

  for (Word i = 1; i <= 20; ++i)
    if (WALKAA[i].ACY == 0 && WALKAA[i].ANY == 0) WALKAA[i] = TWALKA{static_cast<LongInt>(100 + i), 0, false};
  MOBS::WALKA_DODAJMOBA(99, false);  // a full table takes no one
  EXPECT_FALSE(MOBS::WALKA_WALCZY(99));
}

TEST_F(Pairs, RemovingAndReplanning) {
  creatures({boar(30), boar(31), boar(32)});
  table({{30, 0, false}, {0, 30, true}, {31, 0, false}, {32, 30, true}});
  MOBS::WALKA_USUNMOBA(0);  // not a creature: nothing changes
  MOBS::WALKA_USUNMOBA(-1);
  EXPECT_EQ(WALKAA[2].ANY, 30);
  MOBS::WALKA_USUNMOBA(30);
  EXPECT_EQ(WALKAA[1].ACY, -1);
  EXPECT_EQ(WALKAA[2].ANY, -1);
  EXPECT_EQ(WALKAA[4].ANY, -1);
  EXPECT_TRUE(MOBS::WALKA_USTAWMOBY());
  // The player strikes the enemy left, from the lowest slot free before.
  EXPECT_EQ(WALKAA[5].ACY, 0);
  EXPECT_EQ(WALKAA[5].ANY, 31);
  EXPECT_EQ(MLANY, 5);
  EXPECT_EQ(WALKAA[1].ACY, 0);
  EXPECT_EQ(WALKAA[2].ANY, 0);
  EXPECT_EQ(WALKAA[4].ANY, 31);  // the ally too
  MOBS::WALKA_USUNMOBA(31);
  EXPECT_FALSE(MOBS::WALKA_USTAWMOBY());  // no enemy is left
}

// With every slot taken when the player's target leaves, he still gets a
// new one, in the slot that has just been released.
TEST_F(Pairs, NoFreeSlotStillGivesThePlayerATarget) {
  std::vector<Creature> cs;
  for (Word n = 30; n <= 48; ++n) cs.push_back(boar(n));
  creatures(cs);
  WALKAA[1] = TWALKA{0, 30, true};
  for (Word i = 2; i <= 20; ++i) WALKAA[i] = TWALKA{static_cast<LongInt>(28 + i), 0, false};
  MOBS::WALKA_USUNMOBA(30);
  EXPECT_TRUE(MOBS::WALKA_USTAWMOBY());
  EXPECT_EQ(WALKAA[1].ACY, 0);
  EXPECT_GT(WALKAA[1].ANY, 0);
  EXPECT_EQ(MLANY, 1);
}

// An enemy whose target died turns on the player when he has at most one
// ally; with two allies on the player or the first ally.
TEST_F(Pairs, AnEnemyTurnsOnThePlayerOrHisFirstAlly) {
  creatures({boar(40), boar(41), boar(42), boar(43), boar(50)});
  table({{40, 41, false}, {41, 50, true}, {42, 50, true}, {43, 50, true}, {0, 50, true}, {50, 0, false}});
  MOBS::WALKA_USUNMOBA(41);
  queue(Draw::RAND, 2, {1});
  MOBS::WALKA_USTAWMOBY();
  EXPECT_EQ(WALKAA[1].ANY, 42);  // the first ally, not the last one
  WALKAA[1].ANY = -1;
  queue(Draw::RAND, 2, {0});
  MOBS::WALKA_USTAWMOBY();
  EXPECT_EQ(WALKAA[1].ANY, 0);
  // With one ally left it is always the player.
  MOBS::WALKA_USUNMOBA(43);
  WALKAA[1].ANY = -1;
  MOBS::WALKA_USTAWMOBY();
  EXPECT_EQ(WALKAA[1].ANY, 0);
  EXPECT_EQ((std::pair<fight::Draw, LongWord>{Draw::RAND, 1}), asked.back());
}

class Rounds : public FightTest {};

TEST_F(Rounds, FlightChancesByHandicap) {
  struct Case {
    int striking;  // creatures striking the player
    LongInt handicap;
    LongWord first_failing_draw;
  };
  // One creature: 4 in 8; three: 2 in 8; five or more: never.
  const Case cases[] = {{1, 0, 4}, {3, 2, 2}, {5, 4, 0}, {6, 5, 0}};
  for (const Case& c : cases) {
    for (auto& w : WALKAA) w = TWALKA{};
    WALKAA[1] = TWALKA{0, 30, true};
    for (int i = 0; i < c.striking; ++i) WALKAA[2 + i] = TWALKA{30 + i, 0, false};
    EXPECT_EQ(fight::handicap(), c.handicap);
    fight::QPRZEC = fight::handicap();
    for (LongWord d = 0; d < 8; ++d) {
      stand(kHere);
      UCIECZKA = true;
      queue(Draw::RAND, 8, {d});
      const bool away = fight::flight();
      EXPECT_EQ(away, d < c.first_failing_draw) << c.striking << " striking, draw " << d;
      EXPECT_EQ(G1.LOKAC, away ? kEast : kHere);
    }
  }
  // Without an exit there is no way out, and no wish to flee no flight.
  stand(kEast);
  CZYWE = false;
  UCIECZKA = true;
  fight::QPRZEC = 0;
  queue(Draw::RAND, 8, {0});
  output();
  EXPECT_FALSE(fight::flight());
  EXPECT_NE(output().find("Stąd się nie da uciec!!"), std::string::npos);
  UCIECZKA = false;
  stand(kHere);
  queue(Draw::RAND, 8, {0});
  EXPECT_FALSE(fight::flight());
}

TEST_F(Rounds, PaceKeys) {
  G1.CWALKI = 5;
  platform::keys::script("-+");
  EXPECT_EQ(fight::wait_for_key(), '-');
  EXPECT_EQ(G1.CWALKI, 1);
  EXPECT_EQ(fight::wait_for_key(), '+');
  EXPECT_EQ(G1.CWALKI, 11);
}

TEST_F(Rounds, StatusLine) {
  creatures({boar(30, 10), boar(31, 10), boar(32, 10)});
  MOBS::MODHPMOB(31, -150 * 0.55);  // 45 %
  MOBS::MODHPMOB(32, -150 * 0.2);   // 80 %
  WALKAA[1] = TWALKA{30, 31, true};
  WALKAA[2] = TWALKA{31, 0, false};
  WALKAA[3] = TWALKA{0, 31, true};
  WALKAA[4] = TWALKA{32, 30, false};
  G1.HP = 20;
  output();
  fight::status_line();
  EXPECT_NE(output().find("<20hp>  [100%] {45%} {80%}"), std::string::npos);
}

// A creature of the square outside the fight table that fell below 0 hit
// points (an area spell hits every creature here) dies as well.
TEST_F(Rounds, DeathsOutsideTheTable) {
  creatures({boar(30, 1), boar(31, 1), boar(32, 1)});
  WALKAA[1] = TWALKA{30, 0, false};
  WALKAA[2] = TWALKA{0, 30, true};
  QA = 30;
  MOBS::MODHPMOB(31, -16);
  MOBS::MODHPMOB(32, -15);  // exactly 0: still alive
  output();
  EXPECT_TRUE(fight::deaths());
  EXPECT_FALSE(G1.BOOLE_MOBY[31]);
  EXPECT_TRUE(G1.BOOLE_MOBY[32]);
  EXPECT_TRUE(G1.BOOLE_MOBY[30]);
  EXPECT_NE(output().find("Dzik został zabity."), std::string::npos);
}

class Fight : public FightTest {
 protected:
  void SetUp() override {
    FightTest::SetUp();
    G1.HP = G1.HPS = 100;
    BOOLE[31] = 1;
  }
  void fight_with(Word n, const std::string& keys) {
    platform::keys::script(keys);
    output();
    MAIN::WALKA(n, G1);
  }
  void expect_over() {
    EXPECT_FALSE(BOOLE[FLAG::WALKA]);
    for (const TWALKA& w : WALKAA) EXPECT_TRUE(w.ACY == 0 && w.ANY == 0);
    EXPECT_TRUE(ROZKAZ[1].empty());
    EXPECT_TRUE(BOOLE[31]);
    for (const MOBIK2& m : MMM) EXPECT_TRUE(m.REMOVAL);
  }
};

// The player's blows kill an object that never strikes back.
TEST_F(Fight, ThePlayerKillsACreature) {
  creatures({boar(30, 1, {15, 13, 46, 47})});
  const LongInt floor = TARVIK::EXPDOLEV(G1.LEVEL - 1);
  G1.EXPE = floor;
  ROZKAZ[1] = "zabij";
  queue(Draw::RAND2R, 100, {0, 0, 99, 0, 0});  // two hits, a miss, two hits
  queue(Draw::RAND, 5, {0, 0});
  fight_with(30, std::string(20, ' '));
  const std::string out = output();
  expect_over();
  EXPECT_FALSE(G1.BOOLE_MOBY[30]);
  EXPECT_NE(out.find("Zaczynasz walkę z dzikiem."), std::string::npos);
  // Unarmed, skill unknown: 12.5 / 2 - 1.9 = 4.35 a blow: 15 hit points
  // need four hits, and the third round's blow is a miss.
  EXPECT_NE(out.find("Twoje uderzenie masakruje dzika."), std::string::npos);
  EXPECT_NE(out.find("Twoje uderzenie chybia dzika."), std::string::npos);
  EXPECT_NE(out.find("{71%}"), std::string::npos);
  EXPECT_NE(out.find("{42%}"), std::string::npos);
  EXPECT_NE(out.find("{13%}"), std::string::npos);
  EXPECT_NE(out.find("Zabiłeś dzika !!!"), std::string::npos);
  EXPECT_NE(out.find("Otrzymujesz 9 punktów doświadczenia."), std::string::npos);
  EXPECT_EQ(G1.EXPE, floor + 9);
  EXPECT_EQ(MOBY[30].NIECHEC, 0);
  EXPECT_EQ(on_ground(CORPSE_ANIMAL), 1);
}

TEST_F(Fight, ACreatureStrikesAndKillsThePlayer) {
  creatures({boar(30, 10)});
  G1.HP = 5;
  ROZKAZ[1] = "zabij";
  queue(Draw::RAND2R, 100, {0});  // the boar's blow hits
  fight_with(30, " ");
  const std::string out = output();
  expect_over();
  EXPECT_NE(out.find("Dzika uderzenie"), std::string::npos);
  EXPECT_NE(out.find("Ciebie!"), std::string::npos);
  EXPECT_NE(out.find("Zostałeś zabity przez dzika!!!!"), std::string::npos);
  // Revived in the chapel, with a life less.
  EXPECT_NEAR(G1.HP, 1, 0.1);  // and the fight's last time unit
  EXPECT_EQ(G1.LOKAC, revival::SQUARE);
  EXPECT_EQ(G1.ILOSC_ZYC, 7);
  EXPECT_EQ(MOBY[30].NIECHEC, -5000);
}

TEST_F(Fight, FleeingKeyAndFlight) {
  creatures({boar(30, 1)});
  ROZKAZ[1] = "zabij";
  G1.LEVEL = 2;
  G1.EXPE = 300;
  G1.MINEXP = 250;
  queue(Draw::RAND, 30, {29});
  queue(Draw::RAND, 8, {5, 3});  // the first try fails, the second gets away
  queue(Draw::RAND, 1, {0});
  fight_with(30, "`` ");
  const std::string out = output();
  expect_over();
  EXPECT_EQ(G1.LOKAC, kEast);
  EXPECT_NE(out.find("Usiłujesz wyrwać się z walki !"), std::string::npos);
  EXPECT_NE(out.find("Tracisz 84 punktów doświadczenia"), std::string::npos);
  EXPECT_EQ(G1.EXPE, 250);  // never below the level's floor
  EXPECT_TRUE(G1.BOOLE_MOBY[30]);
  EXPECT_NE(out.find("Las"), std::string::npos);
}

TEST_F(Fight, AStrayNumberStartsNoFight) {
  fight_with(0, "");
  fight_with(1501, "");
  EXPECT_FALSE(BOOLE[FLAG::WALKA]);
  EXPECT_EQ(output(), "");
}

}  // namespace

namespace {

using namespace fighttest;
using fight::Draw;

// Disarming goes through the worn list: the sword's damage bonus leaves with
// it, and it lies on the ground.
TEST_F(Fight, DisarmedOnAMissAtTheFirstBlow) {
  creatures({boar(30, 20)});
  give(G1.NASOBIE, SWORD);
  G1.MODDAM = 30;  // 10 of his own, 20 of the sword
  WALKAA[1] = TWALKA{30, 0, false};
  WALKAA[2] = TWALKA{0, 30, true};
  defaults[{Draw::RAND, 2000}] = 1999;  // above 2000 - 20
  output();
  EXPECT_TRUE(fight::creatures_strike_player());
  EXPECT_NE(output().find("Zostajesz rozbrojony!"), std::string::npos);
  EXPECT_EQ(G1.NASOBIE.LAST, 0);
  EXPECT_EQ(G1.MODDAM, 10);
  EXPECT_EQ(on_ground(SWORD), 1);
  // A hit never disarms.
  give(G1.NASOBIE, SWORD);
  queue(Draw::RAND2R, 100, {0});
  fight::creatures_strike_player();
  EXPECT_EQ(G1.NASOBIE.LAST, 1);
}

}  // namespace
