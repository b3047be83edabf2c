#include <gtest/gtest.h>

#include <string>

#include "character/effects.h"
#include "character/modifiers.h"
#include "character/spells.h"
#include "creatures/actions_fixture.h"
#include "items/itemlist.h"
#include "state/arealist.h"
#include "creatures/questslots.h"
#include "state/questmobs.h"
#include "world/clock.h"
#include "world/ground.h"

namespace {

using namespace actiontest;
using namespace fighttest;
using fight::Draw;

constexpr Word FRUIT = 29, WATER = 30, FOOD = 7, DUST = 700, RING = 40, GEM = 41;

TOBJ thing(Word nr, const char* name, LongInt price = 0, TMODYF_PAIR mod = {}) {
  return item(nr, name, 32, 0, 0, mod, price);
}

class Spells : public ActionTest {
 protected:
  void SetUp() override {
    ActionTest::SetUp();
    items({thing(FOOD, "chleb"), thing(FRUIT, "owoc"), thing(WATER, "woda"), thing(RING, "pierscien", 90, {1, 24}),
           thing(GEM, "rubin", 100), thing(DUST, "pyl")});
    file("dat/book.dat", {"bezszelestność+"_w, "Stąpasz bezszelestnie."_w, "", "wessanie+", "Pochylasz się."_w, "",
                          "koniec pliku!"});
    output();
  }

  // "czaruj" with the spell's full name in word 2 and its target in word 3.
  static void cast(const std::string& name, const std::string& arg = "", const std::string& last = "") {
    TSTRTAB t;
    t[1] = "czaruj";
    t[2] = name;
    t[3] = arg;
    t[4] = last;
    TARVIK::SPELL(t);
  }
};

TEST_F(Spells, WhatIsNoSpell) {
  slot(1, "medytacja", SURE);
  cast("medytacja");
  cast("");  // a name the interpreter could not resolve
  EXPECT_EQ(output(), "To nie jest czar.\nTo nie jest czar.\n");
  EXPECT_EQ(G1.MANA, 200);
}

// A spell whose cost has worn down to nothing, or below, still casts, and
// never for mana given back; nor when worn items bring the cost factor
// below nothing.
TEST_F(Spells, ACostOfNothingStillCasts) {
  slot(1, "bezszelestność"_w, SURE);
  G1.UMI[1].CZAR = true;
  cast("bezszelestność"_w);
  EXPECT_EQ(output(), "Stąpasz bezszelestnie.\n");
  G1.UMI[1].MANAREQ = -30;
  cast("bezszelestność"_w);
  G1.UMI[1].PROC = NEVER;
  cast("bezszelestność"_w);
  EXPECT_EQ(output(), "Stąpasz bezszelestnie.\nStraciłeś koncentrację.\n");
  EXPECT_EQ(G1.MANA, 200);
  G1.UMI[1] = TUMI{};
  slot(1, "bezszelestność"_w, SURE, 30);
  G1.KOSZTMANY = -500;
  cast("bezszelestność"_w);
  EXPECT_EQ(G1.MANA, 200);
  G1.KOSZTMANY = 500;
  cast("bezszelestność"_w);
  EXPECT_EQ(G1.MANA, 185);
}

TEST_F(Spells, FailedOrShortOfMana) {
  slot(1, "mobilność"_w, NEVER, 15);
  cast("mobilność"_w);
  EXPECT_EQ(output(), "Straciłeś koncentrację.\n");
  EXPECT_EQ(G1.MANA, 195);
  G1.MANA = 14;
  G1.UMI[1].PROC = SURE;
  cast("mobilność"_w);
  EXPECT_EQ(output(), "Nie starcza ci many.\n");
  EXPECT_EQ(G1.MANA, 14);
  EXPECT_EQ(G1.MV, 100);
  G1.UMI[1].CZY = false;  // not known: nothing at all
  G1.MANA = 100;
  cast("mobilność"_w);
  EXPECT_EQ(output(), "");
  EXPECT_EQ(G1.MANA, 100);
}

// A spell that is an effect gives it (its beginning text) and nothing more;
// the name is found without diacritics, the effect by the slot's own name.
TEST_F(Spells, ASpellThatIsAnEffect) {
  slot(1, "światło"_w, SURE, 8);
  cast("swiatlo");
  EXPECT_EQ(output(), "Rozbłyska światło.\n");
  EXPECT_TRUE(KAVPN2::CZYCZAR(0, 154));
  EXPECT_EQ(G1.LIGHT, 1);
}

TEST_F(Spells, Drain) {
  slot(1, "wessanie", SURE, 10);
  G1.HP = 0;
  G1.MANA = 100;
  G1.HPS = G1.MANAS = 1000;
  KAVPN2::EARTH(CORPSE_ANIMAL, 2, kHere, false);
  KAVPN2::EARTH(CORPSE_HUMANOID, 2, kHere, false);
  KAVPN2::EARTH(GEM, 1, kHere, false);
  struct Case {
    std::string typed;
    LongWord hp_draw, mana_draw;
    Real hp, mana;
    const char* text;
  };
  const Case cases[] = {
      {"zwloki zw", 0, 0, 75, 40, "Szczątki rozpadają się na kupę pyłu w miarę jak wchłaniasz ich energię życiową.\n"},
      {"zwloki zw", 19, 9, 94, 49, "Szczątki rozpadają się na kupę pyłu w miarę jak wchłaniasz ich energię życiową.\n"},
      {"zwloki", 0, 0, 45, 25, "Zwłoki rozpadają się na kupę pyłu w miarę jak wchłaniasz ich energię życiową.\n"},
      {"zwloki", 19, 9, 64, 34, "Zwłoki rozpadają się na kupę pyłu w miarę jak wchłaniasz ich energię życiową.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed + " " + std::to_string(c.hp_draw));
    const Real hp = G1.HP, mana = G1.MANA;
    queue(Draw::RANDOM, 20, {c.hp_draw});
    queue(Draw::RANDOM, 10, {c.mana_draw});
    cast("wessanie", c.typed);
    EXPECT_EQ(G1.HP - hp, c.hp);
    EXPECT_EQ(G1.MANA - (mana - 10), c.mana);
    EXPECT_EQ(output(), std::string("Pochylasz się.\n") + c.text);
  }
  EXPECT_EQ(on_ground(CORPSE_ANIMAL), 0);
  EXPECT_EQ(on_ground(CORPSE_HUMANOID), 0);
  EXPECT_EQ(on_ground(DUST), 4);
  cast("wessanie", "rubin");
  cast("wessanie", "kamien");
  EXPECT_EQ(output(), "Pochylasz się.\nZ tego nic nie wyssiesz.\nPochylasz się.\nZ tego nic nie wyssiesz.\n");
  EXPECT_EQ(on_ground(GEM), 1);
}

// "uzdrowienie" with condition 14 heals 42, up to the maximum.
TEST_F(Spells, Healing) {
  slot(1, "uzdrowienie", SURE, 10);
  G1.HP = 20;
  cast("uzdrowienie");
  EXPECT_EQ(G1.HP, 62);
  cast("uzdrowienie");
  EXPECT_EQ(G1.HP, 100);
  slot(2, "strumień życia"_w, SURE, 60);
  G1.HP = 1;
  G1.MANA = 200;
  cast("strumień życia"_w);
  EXPECT_EQ(G1.HP, 100);
  EXPECT_EQ(G1.MANA, 140);  // outside a fight the mana stays
}

TEST_F(Spells, ThingsConjured) {
  slot(1, "wyczarowanie owoców raju"_w, SURE, 30);
  slot(2, "wyczarowanie wody", SURE, 8);
  slot(3, "wyczarowanie strawy", SURE, 10);
  slot(4, "mobilność"_w, SURE, 15);
  slot(5, "wicher", SURE, 20);
  G1.MV = 10;
  cast("wyczarowanie owoców raju"_w);
  cast("wyczarowanie wody");
  cast("wyczarowanie strawy");
  cast("mobilność"_w);
  cast("wicher");
  EXPECT_EQ(KAVPN2::ILEPRZEDM(FRUIT, G1.PRZYSOBIE), 1);
  EXPECT_EQ(KAVPN2::ILEPRZEDM(WATER, G1.PRZYSOBIE), 1);
  EXPECT_EQ(KAVPN2::ILEPRZEDM(FOOD, G1.PRZYSOBIE), 1);
  EXPECT_EQ(G1.MV, 50);
  EXPECT_EQ(output(), "Ten czar działa tylko w walce.\n");
}

// "świt" cast at 1300 runs the clock through midnight to 1260; with the
// clock standing still (a command that takes no time) it gives up at once.
TEST_F(Spells, Dawn) {
  slot(1, "świt"_w, SURE, 40);
  creatures({});  // a new day declares the creatures again
  for (const char* name : {"skr/skr003.skr", "skr/skr036.skr"}) file(name, {});
  write("dat/shopinit.dat", std::vector<Byte>{});
  write(creatures::STATE_FILE, creaturetest::image(std::map<Word, TMOBIK>{}));
  G1.CZAS = 1300;
  BOOLE[7] = 0;  // under a roof: no time-of-day messages
  const auto before = KAVPN2::JEDNOSTKI;
  cast("świt"_w);
  EXPECT_EQ(G1.CZAS, 1260);
  EXPECT_EQ(KAVPN2::JEDNOSTKI - before, 4281u);
  CJ = false;
  G1.CZAS = 1300;
  const auto still = KAVPN2::JEDNOSTKI;
  cast("świt"_w);
  CJ = true;
  EXPECT_EQ(G1.CZAS, 1300);
  EXPECT_EQ(KAVPN2::JEDNOSTKI - still, 1u);
}

TEST_F(Spells, Home) {
  slot(1, "dom", SURE, 25);
  G1.PROFESJA = 7;  // a warrior has no home to go to
  MOBYWK.LAST = 7;
  cast("dom");
  EXPECT_EQ(G1.LOKAC, kHere);
  EXPECT_EQ(MOBYWK.LAST, 1);  // but the area's creature list is read again
  struct Case {
    Byte prof;
    TLOKWSP to;
    const char* area;
  };
  const Case cases[] = {{2, {274, 348, 14}, "miasto.are"}, {4, {273, 334, 13}, "miasto.are"},
                        {5, {282, 348, 12}, "underdes.are"}};
  for (const char* name : {"miasto.are", "underdes.are"}) area({"(1,1,1)", "000000", "Dom", "-", ""}, name);
  for (const Case& c : cases) {
    G1.LOKAC = kHere;
    G1.PLIKAREA = "t.are";
    G1.PROFESJA = c.prof;
    cast("dom");
    EXPECT_EQ(G1.LOKAC, c.to);
    EXPECT_EQ(G1.PLIKAREA.str(), c.area);
  }
  G1.LOKAC = kHere;
  BOOLE[FLAG::WALKA] = 1;  // in a fight nothing happens
  cast("dom");
  EXPECT_EQ(G1.LOKAC, kHere);
}

TEST_F(Spells, IdentifyAndTrade) {
  slot(1, "identyfikacja", SURE, 15);
  slot(2, "kupiec", SURE, 20);
  cast("identyfikacja", "rubin");
  cast("kupiec", "rubin");
  EXPECT_EQ(output(), "Nie masz czegoś takiego.\nNie masz czegoś takiego.\n");
  KAVPN2::DOSTAJESZPRZEDMIOT(GEM, 2, G1.PRZYSOBIE);
  KAVPN2::DOSTAJESZPRZEDMIOT(RING, 1, G1.PRZYSOBIE);
  cast("identyfikacja", "rub");
  const std::string shown = output();
  EXPECT_NE(shown.find("Rubin jest typu kamyk."), std::string::npos) << shown;
  cast("kupiec", "rub");
  EXPECT_EQ(KAVPN2::ILEPRZEDM(GEM, G1.PRZYSOBIE), 1);
  EXPECT_EQ(KAVPN2::ILEPRZEDM(COIN, G1.PRZYSOBIE), 33);  // 100 div 3
  cast("kupiec", "pier");
  EXPECT_EQ(output(), "Nie możesz tego poświęcić.\n");
  EXPECT_EQ(KAVPN2::ILEPRZEDM(RING, G1.PRZYSOBIE), 1);
}

// The door spell takes its direction from the last word of the command.
TEST_F(Spells, MagicOpeningTakesTheLastWord) {
  slot(1, "magiczne otwarcie", SURE, 15);
  cast("magiczne otwarcie", "otwarcie", "north");
  cast("magiczne otwarcie", "xyz");
  EXPECT_EQ(output(), "Tam nie ma drzwi.\nNie ma takiego kierunku.\n");
}

// A summon is cast like any spell, paid once, and carried out by the
// combat actions.
TEST_F(Spells, ASummonCastOutsideAFight) {
  summoned({{"sokół"_w, 18}});
  slot(1, "wezwanie sokoła"_w, SURE, 12);
  cast("wezwanie sokoła"_w);
  EXPECT_EQ(output(), "Zupełnie znikąd przylatuje do Ciebie sokół.\nSokół krąży nad tobą.\n");
  EXPECT_EQ(MOBS::DAJNUMERMOBQ("mp167"), 240);
  EXPECT_TRUE(KAVPN2::CZYCZAR(0, 167));
  EXPECT_EQ(G1.MANA, 188);
  cast("wezwanie sokoła"_w);
  EXPECT_EQ(output(), "Wezwałeś już sokoła!\n");
  EXPECT_EQ(G1.MANA, 176);
}

// The demon's slot names no effect: neither its coming nor its going gives
// or takes one, not even the effect of the spell cast last.
TEST_F(Spells, TheDemonStandsForNoEffect) {
  summoned({{"demon", 44}});
  slot(1, "wezwanie demona", SURE, 70);
  slot(2, "światło"_w, SURE, 8);
  cast("wezwanie demona");
  cast("światło"_w);
  ASSERT_EQ(MOBS::DAJNUMERMOBQ("pdem"), 240);
  ASSERT_TRUE(KAVPN2::CZYCZAR(0, 154));
  output();
  MOBS::KILLMOBQ("pdem");
  EXPECT_TRUE(KAVPN2::CZYCZAR(0, 154));
  EXPECT_EQ(output(), "");
}

}  // namespace
