/*
 * Exercises the outdoor skills by handing their command words straight to PROFF2::CHECKWAR and
 * reading back the printed text, the clock units spent and the game state. A skill is made known
 * at 95, then the range of the roll is fixed: 0 to 90 succeeds, 96 to 99 fails. Failure is checked
 * as closely as success, because it costs time as well.
 */
#include <gtest/gtest.h>

#include "character/growth_fixture.h"
#include "character/snares.h"
#include "items/itemlist.h"
#include "state/command.h"
#include "state/flags.h"
#include "state/location_state.h"

namespace {

using namespace growthtest;

class Wilderness : public GrowthTest {
 protected:
  void SetUp() override {
    GrowthTest::SetUp();
    G1.PLIKAREA = "ogrod.are";
    // Half health leaves wounds to dress; a character at 20 of 20 is turned away as healthy.
    G1.HP = 10;
    G1.HPS = 20;
    output();
  }
  std::string command(const std::string& word) {
    // Only word 1 is filled in. Words with Polish letters must come in as game text through _w.
    ROZKAZ[1] = word;
    PROFF2::CHECKWAR();
    return output();
  }
};

TEST_F(Wilderness, Snares) {
  known(1, "sidła"_w.c_str(), 95);
  for (const char* town : {"hexen.are", "miasto.are", "skulcity.are", "dominion.are"}) {
    // The refusal comes before any time passes, so the units must stay as they were in each of
    // these areas.
    G1.PLIKAREA = town;
    const auto before = units();
    EXPECT_NE(command("sidła"_w).find("Nie możesz polować na terenie zabudowanym."), std::string::npos);
    EXPECT_EQ(units(), before) << town;
  }
  G1.PLIKAREA = "ogrod.are";

  roll_between(96, 99);
  auto before = units();
  EXPECT_NE(command("sidła"_w).find("Trochę ci ręce latają, więc nie udaje Ci się sklecić sideł."),
            std::string::npos);
  // A failed attempt still costs 80 units; success below costs 180 and adds one GAME to what the
  // player carries.
  EXPECT_EQ(units() - before, 80u);
  EXPECT_EQ(KAVPN2::ILEPRZEDM(GAME, G1.PRZYSOBIE), 0);

  roll_between(0, 90);
  before = units();
  const std::string out = command("sidła"_w);
  EXPECT_NE(out.find("Zakładasz sidła na zwierzynę i oddalasz się chyłkiem za pobliskie drzewo."),
            std::string::npos);
  EXPECT_NE(out.find("Coś się szamoce w sidłach, okazuje się, że złapałeś "), std::string::npos);
  EXPECT_NE(out.find("Szybko oprawiasz upolowaną zwierzynę."), std::string::npos);
  EXPECT_EQ(units() - before, 180u);
  EXPECT_EQ(KAVPN2::ILEPRZEDM(GAME, G1.PRZYSOBIE), 1);
}

TEST_F(Wilderness, DressingWounds) {
  known(1, "opatrywanie ran", 95);
  G1.HP = 20;
  EXPECT_NE(command("opatrz").find("Przecież jesteś zdrowy jak rydz!"), std::string::npos);
  G1.HP = 10;
  roll_between(0, 90);
  const auto before = units();
  EXPECT_NE(command("opatrz").find("Opatrujesz sobie rany."), std::string::npos);
  EXPECT_EQ(units() - before, 80u);
  // Success sets BOOLE[18], and while it is set the next attempt is refused. The failure case
  // therefore has to clear it first, and can then show that a bad roll leaves it at 0.
  EXPECT_EQ(BOOLE[18], 1);
  EXPECT_NE(command("opatrz").find("Nie masz czego opatrywać."), std::string::npos);
  // A failed roll says the same and dresses nothing.
  BOOLE[18] = 0;
  roll_between(96, 99);
  EXPECT_NE(command("opatrz").find("Opatrujesz sobie rany."), std::string::npos);
  EXPECT_EQ(BOOLE[18], 0);
}

TEST_F(Wilderness, Campfire) {
  EXPECT_NE(command("ognisko").find("Nie masz pojęcia jak się do tego zabrać."), std::string::npos);
  known(1, "ognisko", 95);
  roll_between(0, 90);
  auto before = units();
  const std::string lit = command("ognisko");
  EXPECT_NE(lit.find("Za pomocą dwóch deseczek rozpalasz ogień, dorzucasz trochę drewna"), std::string::npos);
  EXPECT_NE(lit.find("buzuje."), std::string::npos);
  EXPECT_EQ(units() - before, 60u);
  EXPECT_EQ(OGNISKO, G1.LOKAC);

  G1.HP = 30;
  G1.HPS = 40;
  roll_between(96, 99);
  before = units();
  EXPECT_NE(command("ognisko").find("Poparzyleś się tylko, a ogniska i tak nie rozpaliłeś"), std::string::npos);
  EXPECT_EQ(units() - before, 80u);
  EXPECT_LE(G1.HP, 30.1);
  EXPECT_GT(G1.HP, 30 - 20);
}

TEST_F(Wilderness, OtherWordsDoNothing) {
  known(1, "ognisko", 95);
  const auto before = units();
  EXPECT_EQ(command("spójrz"_w), "");
  EXPECT_EQ(units(), before);
}

}  // namespace
