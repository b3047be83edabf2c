/*
 * Checks the words chosen for blows and wounds and everything that follows a death: the message,
 * the corpse, alignment, experience, gold and the removal of the creature. Random choices are
 * fixed with queue(), which takes the kind of draw, its range and the results to hand out, so
 * exact numbers can be expected. MAIN::WALKA_USMIERC is told whether the player struck the blow
 * himself and whether he gets credit for it. MAIN::ZABITY handles the player's own death.
 */
#include <gtest/gtest.h>

#include <limits>

#include "items/money.h"

#include "character/levels.h"
#include "character/needs.h"
#include "creatures/death.h"
#include "creatures/fight_fixture.h"
#include "creatures/wording.h"
#include "state/flags.h"

namespace {

using namespace fighttest;
using fight::Draw;

class Wording : public FightTest {};

TEST_F(Wording, HitNounsByWeaponAndRace) {
  struct Case {
    Word rasa;
    Byte weapon;
    std::vector<std::string> possible;
  };
  const Case cases[] = {
      {0, 11, {"cięcie "_w}},  // a sword always cuts
      {0, 27, {"strzał "_w}},
      {0, 28, {"strzał "_w}},
      {0, 29, {"strzał "_w}},
      {0, 0, {"uderzenie "}},  // the unarmed player
      {39, 0, {"tchnienie "}},
      {1, 2, {"uderzenie ", "cios ", "kopnięcie "_w}},
      {200, 0, {"uderzenie "}},  // a race outside the table
      {0, 14, {"uderzenie "}},   // no weapon of the table
  };
  for (const Case& c : cases) {
    // Every draw in the range is forced in turn, so the order of the nouns matters as well as the
    // set. The range equals the number of nouns possible.
    for (LongWord d = 0; d < c.possible.size(); ++d) {
      queue(Draw::RAND2R, static_cast<LongWord>(c.possible.size()), {d});
      const std::string noun = MAIN::PRCIOS(c.rasa, c.weapon);
      EXPECT_EQ(noun, c.possible[d]) << c.rasa << "/" << +c.weapon << " draw " << d;
    }
  }
}

TEST_F(Wording, DamagePhrases) {
  struct Case {
    Real ile, naile;
    std::string phrase;
  };
  const Case cases[] = {
      {0, 100, "nie rani "},
      {0.5, 100, "muska "},
      {1, 100, "lekko rani "},
      {5, 100, "nacina "},
      {14.99, 100, "poważnie rani "_w},
      {38, 100, "STRASZLIWIE DEWASTUJE! "},
      {50, 100, "((  SIEKA  )) "},
      {60, 100, "<<  ANNIHILUJE  >> "},
      {99.9, 100, "<<  ANNIHILUJE  >> "},
      // Every hit point the target has is as much as more than that.
      {100, 100, "[[<--ABSOLUTNIE DEZINTEGRUJE-->]] "},
      {101, 100, "[[<--ABSOLUTNIE DEZINTEGRUJE-->]] "},
      {1, 0, "[[<--ABSOLUTNIE DEZINTEGRUJE-->]] "},  // a level-0 creature
      {-3, 100, "nie rani "},                         // no phrase is left over
  };
  // The phrase depends on the damage as a share of the target's points, so a target with 0 points
  // needs its own path instead of a division.
  for (const Case& c : cases) {
    // A value no case expects, so a branch that set nothing would show.
    std::string phrase = "stale";
    MAIN::SPRCIOS(c.ile, c.naile, phrase);
    EXPECT_EQ(phrase, c.phrase) << c.ile << "/" << c.naile;
  }
}

class Death : public FightTest {
 protected:
  // The creature dies with these draws of RAND(5) (description, experience).
  std::string kill(const Creature& c, bool own, bool credit, LongWord ziut = 0, LongWord exp = 0) {
    creatures({c});
    // The draws are handed out in this order: first the description, then the experience.
    queue(Draw::RAND, 5, {ziut, exp});
    output();
    MAIN::WALKA_USMIERC(c.nr, own, credit);
    return output();
  }
};

TEST_F(Death, KillMessagesByGenderAndKind) {
  Creature wolf = boar();
  EXPECT_NE(kill(wolf, true, true).find("Zabiłeś dzika !!!"), std::string::npos);
  // With 42 among the codes the verb changes from killing to destroying, here and in the passive
  // sentences below.
  wolf.codes = {15, 13, 46, 42};
  EXPECT_NE(kill(wolf, true, true).find("Zniszczyłeś dzika !!!"), std::string::npos);
  // The names are the five case forms the sentences need: the fourth follows "Zabiłeś", the first
  // opens the passive sentence.
  Creature she{31, {14, 13, 45}, 2, {"wilczyca", "wilczycy", "wilczycy", "wilczycę"_w, "wilczycą"_w}};
  EXPECT_NE(kill(she, false, true).find("Wilczyca została zabita."), std::string::npos);
  she.codes = {14, 13, 45, 42};
  EXPECT_NE(kill(she, false, true).find("Wilczyca została zniszczona."), std::string::npos);
  Creature he = boar();
  EXPECT_NE(kill(he, false, false).find("Dzik został zabity."), std::string::npos);
  // Without a code for either gender the sentence takes the neuter ending.
  Creature it{32, {13}, 2, {"pnącze"_w, "pnącza"_w, "pnączu"_w, "pnącze"_w, "pnączem"_w}};
  EXPECT_NE(kill(it, false, true).find("Pnącze zostało zabite."), std::string::npos);
}

TEST_F(Death, DescriptionsAndCorpses) {
  // A corpse humanoid that is also an animal: two lines, the humanoid's corpse.
  Creature both{33, {13, 14, 15}, 2, {"wilkołak"_w, "wilkołaka"_w, "wilkołakowi"_w, "wilkołaka"_w, "wilkołakiem"_w}};
  // ZIUT is the draw plus one, so a draw of 2 selects description 3.
  std::string out = kill(both, true, true, 2);  // ZIUT 3
  EXPECT_NE(out.find("Bluzgając posoką wokoło wilkołak kona."), std::string::npos);
  EXPECT_EQ(on_ground(CORPSE_HUMANOID), 1);
  EXPECT_EQ(on_ground(CORPSE_ANIMAL), 0);
  std::size_t first = out.find("kona.");
  EXPECT_NE(out.find("kona.", first + 1), std::string::npos);

  Creature ghost{34, {42}, 2, {"duch", "ducha", "duchowi", "ducha", "duchem"}};
  out = kill(ghost, true, true, 2);
  EXPECT_NE(out.find("Duch zmienia się w kłąb szybko rozwiewającego się dymu."), std::string::npos);
  // The ground isn't cleared between kills, so a count still at 1 means the ghost left no corpse.
  EXPECT_EQ(on_ground(CORPSE_HUMANOID), 1);
  out = kill(boar(), true, true, 0);
  EXPECT_NE(out.find("Dzik chlapiąc krwią upada Ci pod nogi."), std::string::npos);
  EXPECT_EQ(on_ground(CORPSE_ANIMAL), 1);
}

TEST_F(Death, AlignmentAndExperience) {
  Creature evil = boar();
  evil.morale = -100;
  evil.level = 10;
  G1.MORALE = 0;
  const LongInt floor = TARVIK::EXPDOLEV(G1.LEVEL - 1);  // what a level-5 character has at least
  // The level test after a kill raises experience to this floor, so starting any lower would hide
  // the points gained.
  G1.EXPE = floor;
  std::string out = kill(evil, true, true, 0, 0);
  // A creature's alignment counts against the player's, divided by 20: 100 div 20 = 5 points
  // towards good.
  EXPECT_EQ(G1.MORALE, 5);
  EXPECT_EQ(G1.EXPE, floor + 90);
  EXPECT_NE(out.find("Otrzymujesz 90 punktów doświadczenia."), std::string::npos);
  evil.morale = 19;
  kill(evil, true, true, 0, 4);
  EXPECT_EQ(G1.MORALE, 5);  // 19 div 20 is 0
  // A draw of 4 in place of 0 raises the gain from 90 to 130, which is 10 for each step.
  EXPECT_EQ(G1.EXPE, floor + 90 + 130);
  // An enemy of the player killed it: no credit at all.
  evil.morale = -100;
  out = kill(evil, false, false);
  EXPECT_EQ(G1.MORALE, 5);
  EXPECT_EQ(G1.EXPE, floor + 220);
  EXPECT_EQ(out.find("Otrzymujesz"), std::string::npos);
  G1.MORALE = 998;
  kill(evil, true, true);
  // 998 + 5 would be 1003, so the sum is held at 1000.
  EXPECT_EQ(G1.MORALE, 1000);
}

TEST_F(Death, GoldByClass) {
  struct Case {
    Byte code;
    LongWord range, draw;
    LongInt gold;
  };
  const Case cases[] = {{1, 20, 0, 33},    {1, 20, 19, 52},      {2, 80, 0, 170},
                        {2, 80, 79, 249},  {3, 600, 0, 1000},   {3, 600, 599, 1599}};
  // The class code sets the base and the range: 33 + 0..19, 170 + 0..79 or 1000 + 0..599. Lowest
  // and highest draws are tried.
  for (const Case& c : cases) {
    Creature thief{35, {14, c.code}, 1, {"złodziej"_w, "złodzieja"_w, "złodziejowi"_w, "złodzieja"_w, "złodziejem"_w}};
    queue(Draw::RAND, c.range, {c.draw});
    const std::string out = kill(thief, true, true);
    EXPECT_NE(out.find("Przy zwłokach znajdujesz " + std::to_string(c.gold) + " złotych monet."),
              std::string::npos)
        << out;
  }
  // Killed by an ally: the coins lie on the ground, nothing is said.
  Creature thief{35, {14, 2}, 1, {"złodziej"_w, "złodzieja"_w, "złodziejowi"_w, "złodzieja"_w, "złodziejem"_w}};
  queue(Draw::RAND, 80, {10});
  const std::string out = kill(thief, false, true);
  EXPECT_EQ(out.find("znajdujesz"), std::string::npos);
  EXPECT_EQ(on_ground(COIN), 180);

  // A purse that holds nearly all it can takes what fits, and says so.
  constexpr LongInt MAX = std::numeric_limits<LongInt>::max();
  TOBJ hundred{};
  hundred.NUMER = 1105;
  hundred.NAZWA = "talar";
  hundred.TYP = 39;
  items({hundred});
  // Gold gained in the kills above is dropped, so that the sum is exactly 620 short of the limit.
  G1.PRZYSOBIE = TOBJLIST{};
  TARVIK::ADDGOLD(MAX - 620);
  ASSERT_EQ(TARVIK::ILEG(), MAX - 620);
  Creature rich{35, {14, 3}, 1, {"złodziej"_w, "złodzieja"_w, "złodziejowi"_w, "złodzieja"_w, "złodziejem"_w}};
  // A draw of 0 gives 1000 coins, of which 620 fit. The total ends at MAX and must not wrap.
  queue(Draw::RAND, 600, {0});
  const std::string full = kill(rich, true, true);
  EXPECT_NE(full.find("Przy zwłokach znajdujesz 1000 złotych monet."), std::string::npos) << full;
  EXPECT_NE(full.find("Twoja sakiewka więcej nie pomieści: bierzesz tylko 620 złota."), std::string::npos) << full;
  EXPECT_EQ(TARVIK::ILEG(), MAX);
}

TEST_F(Death, TheDeadLeaveTheWorld) {
  Creature c = boar();
  creatures({c});
  // Makes a wound record, which has to be gone after the death: the creature then reads as unhurt
  // again at 15 points.
  MOBS::MODHPMOB(30, -20);
  MOBY[30].NIECHEC = -3000;
  // Starts below the level's minimum, so that the level test has something to raise.
  G1.EXPE = 0;
  MAIN::WALKA_USMIERC(30, true, true);
  EXPECT_FALSE(G1.BOOLE_MOBY[30]);
  EXPECT_EQ(MOBY[30].NIECHEC, 0);
  EXPECT_FALSE(MOBS::CZYJESTMOBLOK(MOBLOK, 30));
  EXPECT_DOUBLE_EQ(MOBS::DAJHAPMOBA(30), 15);  // no wound record left
  EXPECT_EQ(G1.EXPE, TARVIK::EXPDOLEV(G1.LEVEL - 1)) << "the level test ran: the level's floor";
  // A number outside the creature table is no creature to kill.
  output();
  MAIN::WALKA_USMIERC(0, true, true);
  MAIN::WALKA_USMIERC(1501, true, true);
  EXPECT_EQ(output(), "");
}

TEST_F(Death, ThePlayerKilled) {
  BOOLE[FLAG::WALKA] = 1;
  MAIN::ZABITY("dzika");
  EXPECT_FALSE(BOOLE[FLAG::WALKA]);
  const std::string out = output();
  EXPECT_NE(out.find("Zostałeś zabity przez dzika!!!!"), std::string::npos);
  EXPECT_NE(out.find("Padasz martwy na ziemię."), std::string::npos);
  EXPECT_NE(out.find("Powoli wraca Ci świadomość"), std::string::npos) << "the death itself";
  EXPECT_EQ(G1.ILOSC_ZYC, 7);
  // Without a killer's name that sentence is left out, but the death still costs a life.
  MAIN::ZABITY("");
  EXPECT_EQ(output().find("zabity"), std::string::npos);
  EXPECT_EQ(G1.ILOSC_ZYC, 6);
}

}  // namespace
