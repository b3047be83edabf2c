/*
 * Checks regeneration, hunger and thirst, and what a death takes from the player. INCHPMANA adds
 * one step of points, SPRGLOD reports the need counters and kills when one is too high, and SMIERC
 * carries out the death: a life less, revival in the chapel, worn items laid down, passing effects
 * ended, the game saved. They all work on the shared G1 and BOOLE, which the fixtures set up
 * afresh for each test. The share of experience lost is drawn from the virtual time of day, so
 * tests vary it by moving the clock.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "character/growth_fixture.h"
#include "character/needs.h"
#include "items/itemlist.h"
#include "saves/save_file.h"
#include "state/flags.h"
#include "state/location_state.h"
#include "state/modes.h"
#include "state/save_state.h"
#include "support/data_dir.h"
#include "world/ground.h"

namespace {

using namespace growthtest;

// ---- regeneration ---------------------------------------------------------

class Regeneration : public GrowthTest {
 protected:
  void SetUp() override {
    GrowthTest::SetUp();
    G1.KONDYCJA = 12;
    G1.INTELIGENCJA = 14;
    G1.HPMODER = 12, G1.MANAMODER = 14, G1.MVMODER = 12;  // a new character's
    // Starting from zero, the points read afterwards are the gain itself.
    G1.HP = G1.MANA = G1.MV = 0;
  }
};

TEST_F(Regeneration, ADayWithoutAnythingThatSpeedsItUp) {
  // The 4320 steps make a day, one for every 20 seconds. One step gives HP 12 / 4320 * 3.5, so the
  // day gives 42; mana comes to 8 * 14 = 112 and movement to 3 * 12 = 36.
  for (int i = 0; i < 4320; ++i) TARVIK::INCHPMANA();
  EXPECT_NEAR(G1.HP, 3.5 * 12, 1e-9);
  EXPECT_NEAR(G1.MANA, 8 * 14, 1e-9);
  EXPECT_NEAR(G1.MV, 3 * 12, 1e-9);
}

// Flags that are set together add their bonuses to the multiplier and do not multiply each other.
// For movement, flag 27 alone gives 21 and flag 17 alone 11, that is 20 and 10 above the base of
// 1, so both give 31, not 231.
TEST_F(Regeneration, TheStatesMultiplyTheSecondTerm) {
  struct Case {
    std::vector<int> flags;
    int hp, mana, mv;  // the multipliers
  };
  const Case cases[] = {
      {{}, 1, 1, 1},      {{27}, 2, 4, 21},         {{22}, 3, 7, 31},  {{17}, 2, 3, 11},
      {{18}, 3, 1, 1},    {{28}, 2, 3, 1},          {{27, 17}, 3, 6, 31},  // resting by a fire
      {{27, 22, 17, 18, 28}, 8, 14, 61},
  };
  // The step's share of the values 12 and 14 set in SetUp; KONDYCJA, HPMODER and MVMODER are all
  // 12, INTELIGENCJA and MANAMODER both 14.
  const double k = 12.0 / 4320, i = 14.0 / 4320;
  for (const Case& c : cases) {
    BOOLE.fill(0);
    for (int f : c.flags) BOOLE[f] = 1;
    G1.HP = G1.MANA = G1.MV = 0;
    TARVIK::INCHPMANA();
    // Only the bracket is multiplied. With flag 27 the step gives 2k + 1.5k * 2 = 5k instead of
    // 3.5k.
    EXPECT_NEAR(G1.HP, 2 * k + (k + 12.0 / 8640) * c.hp, 1e-15) << c.flags.size();
    EXPECT_NEAR(G1.MANA, 5 * i + i + (i + i) * c.mana, 1e-15) << c.flags.size();
    EXPECT_NEAR(G1.MV, k + (k + k) * c.mv, 1e-15) << c.flags.size();
  }
}

// ---- hunger and thirst ----------------------------------------------------

class Needs : public GrowthTest {
 protected:
  void SetUp() override {
    GrowthTest::SetUp();
    G1.ILOSC_ZYC = 8;
    output();
  }
};

TEST_F(Needs, TheReportByThresholds) {
  struct Case {
    LongInt counter;
    const char* hunger;
    const char* thirst;
  };
  // The first bound counts as reached at 3000, the next two only when passed, at 8001 and 16001.
  // At 18001 nothing is said any more.
  const Case cases[] = {
      {2999, "", ""},
      {3000, "Jesteś głodny.", "Jesteś spragniony."},
      {8000, "Jesteś głodny.", "Jesteś spragniony."},
      {8001, "Jesteś straszliwie głodny.", "Jesteś straszliwie spragniony."},
      {16000, "Jesteś straszliwie głodny.", "Jesteś straszliwie spragniony."},
      {16001, "Zaraz umrzesz z głodu!", "Zaraz umrzesz z pragnienia!"},
      {18001, "", ""},
  };
  BOOLE[FLAG::WALKA] = 1;  // so that none of them dies here
  for (const Case& c : cases) {
    G1.LICZG = c.counter;
    // The other counter is zeroed so that only one of the two reports can appear.
    G1.LICZS = 0;
    MAIN::SPRGLOD();
    EXPECT_EQ(output(), c.hunger[0] ? std::string(c.hunger) + "\n" : "") << c.counter;
    G1.LICZG = 0;
    G1.LICZS = c.counter;
    MAIN::SPRGLOD();
    EXPECT_EQ(output(), c.thirst[0] ? std::string(c.thirst) + "\n" : "") << c.counter;
  }
  G1.LICZS = 0;
  G1.LICZP = 3000;
  MAIN::SPRGLOD();
  EXPECT_EQ(output(), "");
  // Drink differs from hunger here: 3000 is still silent and 3001 is the first to report.
  G1.LICZP = 3001;
  MAIN::SPRGLOD();
  EXPECT_EQ(output(), "Jesteś pijany.\n");
}

TEST_F(Needs, StarvingKillsOutsideAFight) {
  G1.LICZG = 17001;
  BOOLE[FLAG::WALKA] = 1;
  MAIN::SPRGLOD();
  EXPECT_EQ(G1.ILOSC_ZYC, 8) << "a fight waits for a report after it";
  EXPECT_EQ(G1.LICZG, 17001);
  BOOLE[FLAG::WALKA] = 0;
  MAIN::SPRGLOD();
  const std::string out = output();
  EXPECT_NE(out.find("Zaraz umrzesz z głodu!"), std::string::npos);
  EXPECT_NE(out.find("Powoli wraca Ci świadomość"), std::string::npos);
  EXPECT_EQ(G1.ILOSC_ZYC, 7);
  EXPECT_EQ(G1.LICZG, 0);
  // Hungry and parched at once: one death clears both.
  G1.LICZG = G1.LICZS = 17500;
  // The death resets both counters, so thirst does not kill a second time in the same call: lives
  // go from 7 to 6, not 5.
  MAIN::SPRGLOD();
  EXPECT_EQ(G1.ILOSC_ZYC, 6);
  G1.LICZS = 17000;
  MAIN::SPRGLOD();
  EXPECT_EQ(G1.ILOSC_ZYC, 6) << "17000 is not yet death";
}

// ---- death ------------------------------------------------------------------

class Dying : public GrowthTest {
 protected:
  void SetUp() override {
    GrowthTest::SetUp();
    G1.ILOSC_ZYC = 8;
    G1.KONDYCJA = 12;
    G1.HP = 30;
    G1.LICZG = 9000, G1.LICZS = 5000, G1.LICZP = 4000, G1.LICZT = 3;
    output();
  }
  // Dies once with the experience loss switched on and returns the points lost as a positive
  // number. Each call also costs a life, so a caller that loops has to refill ILOSC_ZYC.
  static LongInt loss_at(Byte level, LongInt expe) {
    G1.LEVEL = level;
    G1.EXPE = expe;
    MAIN::SMIERC(true);
    return expe - G1.EXPE;
  }
};

TEST_F(Dying, RevivedInTheChapelWithALifeLess) {
  G1.LOKAC = TLOKWSP{250, 10, 1};
  for (int f : {22, 48, 27, 36, 119, 44}) BOOLE[f] = 1;
  give(G1.PRZYSOBIE, ARROWS, 30);
  KAVPN2::DOSTAJESZPRZEDMIOT(SWORD, 1, G1.NASOBIE);
  KAVPN2::DOSTAJESZPRZEDMIOT(LAMP, 1, G1.NASOBIE);
  KAVPN2::DOSTAJESZPRZEDMIOT(RING, 2, G1.NASOBIE);
  // Effect 7 is not given here because the ring already holds it, so all three kinds of effect are
  // active at the death.
  for (LongInt e : {5, 9}) PROFF2::DOSTAJESZCZAR(true, e, 1);
  // Expected values are worked out before the death. The sword's 20 damage goes; the three effects
  // gave 2 AC each, so 6 go, and the 2 of permanent effect 9 are added back.
  const LongInt moddam = G1.MODDAM - 20, ac = G1.AC - 3 * 2 + 2;
  // Sword, lamp and two rings leave the load, while the arrows stay in it.
  const LongInt weight = G1.UDZWIG - 2000 - 800 - 20;
  output();

  MAIN::SMIERC(false);
  const std::string out = output();
  EXPECT_NE(out.find("Powoli wraca Ci świadomość"), std::string::npos);
  EXPECT_NE(out.find("Kaplica"), std::string::npos) << "the chapel is described";
  EXPECT_EQ(G1.ILOSC_ZYC, 7);
  EXPECT_EQ(G1.LOKAC, revival::SQUARE);
  EXPECT_EQ(G1.PLIKAREA, "ogrod.are");
  EXPECT_EQ(G1.HP, 1);
  EXPECT_EQ(G1.LICZG + G1.LICZS + G1.LICZP, 0);
  EXPECT_EQ(G1.LICZT, 36);
  for (int f : {22, 48, 27, 36, 119, 44}) EXPECT_EQ(BOOLE[f], 0) << "flag " << f;
  EXPECT_EQ(BOOLE[65], 1) << "died at a square east of X 200";
  // The worn items lie before the altar, their modifiers gone with them.
  EXPECT_EQ(G1.NASOBIE.LAST, 0);
  EXPECT_EQ(on_ground(SWORD, revival::SQUARE), 1);
  EXPECT_EQ(on_ground(LAMP, revival::SQUARE), 1);
  EXPECT_EQ(on_ground(RING, revival::SQUARE), 2);
  EXPECT_EQ(G1.MODDAM, moddam);
  EXPECT_EQ(G1.LIGHT, 0);
  EXPECT_EQ(G1.UDZWIG, weight);
  EXPECT_EQ(KAVPN2::ILEPRZEDM(ARROWS, G1.PRZYSOBIE), 30) << "what he carries stays with him";
  // The timed and the lasting effects end; the permanent one stays.
  EXPECT_FALSE(KAVPN2::CZYCZAR(0, 5));
  EXPECT_FALSE(KAVPN2::CZYCZAR(0, 7));
  EXPECT_TRUE(KAVPN2::CZYCZAR(0, 9));
  EXPECT_EQ(G1.AC, ac);
  EXPECT_EQ(BOOLE[FLAG::TEKST], 1);

  // Bleeding stopped with the death: the next units do not kill him again.
  KAVPN2::CZASJ(4);
  EXPECT_EQ(G1.ILOSC_ZYC, 7);
  EXPECT_GT(G1.HP, 1);
}

TEST_F(Dying, ExperienceLostIsThirtyToFiftyNinePercentOfTheLevel) {
  // Level 3 spans 849 - 494 = 355 points; level 0 spans 77.
  LongInt low = 1000, high = 0;
  for (int t = 0; t < 300; ++t) {
    // A new second gives a new seed and so a new draw; 300 of them are enough for both ends of the
    // range to turn up.
    platform::clock::set_virtual(true, {12, t / 60, t % 60, 0});
    G1.ILOSC_ZYC = 8;
    const LongInt l = loss_at(3, 600);
    low = std::min(low, l), high = std::max(high, l);
  }
  EXPECT_EQ(low, 106) << "30 % of 355 is 106.5, and 0.01 is held a little below itself";
  // The upper end is 59 % of 355 = 209.45, cut to 209. For level 0 below, 30 % and 59 % of 77 are
  // 23.1 and 45.43, cut to 23 and 45.
  EXPECT_EQ(high, 209);
  // Even the smallest loss, 600 - 106, leaves just 494, so the result is the same whichever draw
  // came last.
  MAIN::LEVTEST();
  EXPECT_EQ(G1.EXPE, 494) << "the level test lifts him back to the level's floor";
  EXPECT_EQ(G1.LEVEL, 3) << "a death never costs a level";

  low = 1000, high = 0;
  for (int t = 0; t < 300; ++t) {
    platform::clock::set_virtual(true, {13, t / 60, t % 60, 0});
    G1.ILOSC_ZYC = 8;
    const LongInt l = loss_at(0, 50);
    low = std::min(low, l), high = std::max(high, l);
  }
  EXPECT_EQ(low, 23);
  EXPECT_EQ(high, 45);
  G1.ILOSC_ZYC = 8;
  G1.EXPE = 50;
  MAIN::SMIERC(false);
  EXPECT_EQ(G1.EXPE, 50) << "drowning in air or bleeding out costs no experience";
}

TEST_F(Dying, WornItemsNoPileCanTakeAreKept) {
  // The altar's pile is full: sixty kinds of offerings.
  for (Word n = 100; n < 160; ++n) KAVPN2::EARTH(n, 1, revival::SQUARE, false);
  KAVPN2::DOSTAJESZPRZEDMIOT(LAMP, 1, G1.NASOBIE);
  KAVPN2::DOSTAJESZPRZEDMIOT(RING, 1, G1.NASOBIE);
  const LongInt light = G1.LIGHT;
  platform::keys::script(std::string(8, ' '));  // the long list of offerings pages
  MAIN::SMIERC(false);
  EXPECT_NE(output().find("Tu się więcej nie zmieści."), std::string::npos);
  EXPECT_EQ(KAVPN2::ILEPRZEDM(LAMP, G1.NASOBIE), 1) << "still worn, not lost";
  EXPECT_EQ(KAVPN2::ILEPRZEDM(RING, G1.NASOBIE), 1);
  EXPECT_EQ(G1.NASOBIE.LAST, 2);
  EXPECT_EQ(G1.LIGHT, light) << "and still giving its light";
}

TEST_F(Dying, TheLastLifeEndsTheGame) {
  DEBUG = false;
  G1.ILOSC_ZYC = 0;
  // The helper gives the code the game exits with, and -1 stands for a call that returned without
  // exiting, as in the debug mode below.
  EXPECT_EQ(testsupport::exit_code_of([] { MAIN::SMIERC(true); }), 0);
  EXPECT_NE(output().find("  +"), std::string::npos) << "the cross";
  // In the debug mode nobody dies for good, and no life count wraps round.
  DEBUG = true;
  EXPECT_EQ(testsupport::exit_code_of([] { MAIN::SMIERC(true); }), -1);
  EXPECT_EQ(G1.ILOSC_ZYC, 0);
  EXPECT_EQ(output().find("  +"), std::string::npos) << "no cross";
}

TEST_F(Dying, TheRevivedGameIsSaved) {
  DEBUG = false;
  CHEATY = false;
  // Slot 0 means that none is chosen yet; saving after the death has to pick one.
  SLOT = 0;
  MAIN::SMIERC(true);
  ASSERT_NE(SLOT, 0);
  EXPECT_TRUE(std::filesystem::exists(saves::path(SLOT)));
  std::filesystem::remove(saves::path(SLOT));
  // Cheating, the game is not saved.
  SLOT = 0;
  CHEATY = true;
  MAIN::SMIERC(true);
  EXPECT_EQ(SLOT, 0);
  // These globals are not part of the player record, so they are put back by hand for the tests
  // that follow.
  CHEATY = false;
  ZAPISANA = false;
}

// Items carried and worn are both counted, with their quantities: 600 + 900 + 2000 + 20 = 3520.
TEST_F(Dying, TheCarriedWeight) {
  give(G1.PRZYSOBIE, ARROWS, 30);
  give(G1.PRZYSOBIE, COIN, 90);
  give(G1.NASOBIE, SWORD);
  give(G1.NASOBIE, RING, 2);
  EXPECT_EQ(TARVIK::REFRESH_WAGA(), 30 * 20 + 90 * 10 + 2000 + 2 * 10);
}

}  // namespace
