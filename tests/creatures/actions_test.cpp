#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "character/effects.h"
#include "character/levels.h"
#include "character/modifiers.h"
#include "items/itemlist.h"
#include "creatures/actions.h"
#include "creatures/actions_fixture.h"
#include "creatures/actions_internal.h"
#include "creatures/questslots.h"
#include "state/modes.h"
#include "state/questmobs.h"

namespace {

using namespace actiontest;
using namespace fighttest;
using fight::Draw;

constexpr Word SHIELD = 20, AXE = 21, LONG_SWORD = 23, SHORT_SWORD = 24;

class CombatActions : public ActionTest {
 protected:
  void SetUp() override {
    ActionTest::SetUp();
    items({item(SHIELD, "tarcza", 15, 17), item(AXE, "topor", 13, 1, 0, {12, 4}),
           item(LONG_SWORD, "dlugi miecz", 11, 1, 20, {30, 4}),
           item(SHORT_SWORD, "krotki miecz", 11, 1, 3, {5, 4})});
    creatures({boar(30, 10)});
    against(30);
    output();
  }

  Real boar_hp() const { return MOBS::DAJHAPMOBA(30); }
  bool said(const std::string& out, const std::string& s) const { return out.find(s) != std::string::npos; }
};

// A new character's spells strike 1.54 times their base.
TEST_F(CombatActions, SpellFactor) {
  EXPECT_NEAR(static_cast<double>(actions::spell_factor()), 1.54, 1e-15);
  G1.WSP_MAG_DAM = 0;
  EXPECT_NEAR(static_cast<double>(actions::spell_factor()), 1.4, 1e-15);
}

TEST_F(CombatActions, KulaOgniaOfANewCharacter) {
  slot(1, "kula ognia", SURE, 15, 'k');
  queue(Draw::RAND, 9, {0, 8});
  PROFF2::KLAWISZWAR('k', "");
  EXPECT_NEAR(PROFF2::CZAR_OBR, 41.58, 1e-9);
  EXPECT_NEAR(boar_hp(), 150 - 41.58, 1e-9);
  EXPECT_EQ(G1.MANA, 185);
  EXPECT_EQ(output(), "Twoja kula ognia ciężko rani dzika\n");
  PROFF2::KLAWISZWAR('k', "");
  EXPECT_NEAR(PROFF2::CZAR_OBR, 53.9, 1e-9);
  EXPECT_EQ(output(), "Twoja kula ognia masakruje dzika\n");
}

// Every attack spell at its lowest draw: its base times the factor, its
// opening in the line.
TEST_F(CombatActions, AttackSpellTable) {
  struct Case {
    std::string word;
    Word spread;
    int base;
    const char* opening;
  };
  const Case cases[] = {
      {"armageddon"_w, 45, 150, "Potężna fala zniszczenia przetacza się po polu bitwy i "},
      {"błyskawica"_w, 19, 57, "TRZASK! Potężny, błękitny piorun "},
      {"chmura pyłu"_w, 25, 76, "Chmura piękacego pyłu "},
      {"kula lodu"_w, 15, 45, "Ogromna kula lodu "},
      {"tchnienie moru"_w, 4, 12, "Tchnienie moru  "},
      {"fala soniczna"_w, 29, 88, "Przeraźliwa fala dźwięku  "},
      {"mroźny dotyk"_w, 3, 6, "Twoje zmrażające dotknięcie "},
      {"ognisty dotyk"_w, 6, 3, "Twoje ogniste dotknięcie "},
      {"magiczny pocisk"_w, 4, 13, "Twój magiczny pocisk  "},
      {"sztorm lodu"_w, 5, 80, "Ciskasz burzę ostrych, lodowych odłamków, która "},
      {"uderzenie z zaświatów"_w, 40, 121, "Strumień świetlistej energii znikąd "},
      {"martwy dotyk"_w, 6, 3, "Twój dotyk martwicy "},
      {"sztorm ognia"_w, 37, 112, "Potężny sztorm ognia "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(actions::number(c.word)));
    MOBS::REMMOBA(30);
    slot(1, c.word, SURE, 1, 'x');
    queue(Draw::RAND, c.spread, {0});
    PROFF2::KLAWISZWAR('x', "");
    EXPECT_NEAR(boar_hp(), 150 - c.base * 1.54, 1e-9);
    EXPECT_EQ(output().rfind(c.opening, 0), 0u);
  }
  // The ice storm's draw counts four times.
  MOBS::REMMOBA(30);
  slot(1, "sztorm lodu", SURE, 1, 'x');
  queue(Draw::RAND, 5, {4});
  PROFF2::KLAWISZWAR('x', "");
  EXPECT_NEAR(boar_hp(), 150 - 96 * 1.54, 1e-9);
}

TEST_F(CombatActions, AttackSpellsThatFailOrAreNotKnown) {
  slot(1, "kula ognia", NEVER, 15, 'k');
  slot(2, "tchnienie moru", NEVER, 9, 't');
  slot(3, "ognisty dotyk"_w, NEVER, 5, 'o');
  PROFF2::KLAWISZWAR('k', "");
  PROFF2::KLAWISZWAR('t', "");
  PROFF2::KLAWISZWAR('o', "");
  EXPECT_EQ(output(),
            "Mroźny powiew przelatuje przez pole walki\nTchnienie moru nie trafiło w dzika.\n"
            "Nie udało Ci się dotknąć dzika.\n");
  EXPECT_EQ(G1.MANA, 200 - 5 - 3 - 1);  // a third of each cost
  EXPECT_EQ(boar_hp(), 150);
  // Not known: nothing, but the ice storm and the blow from beyond speak of
  // tiredness.
  slot(1, "kula ognia", SURE, 15, 'k');
  slot(2, "sztorm lodu", SURE, 55, 's');
  slot(3, "uderzenie z zaświatów"_w, SURE, 80, 'u');
  for (int k = 1; k <= 3; ++k) G1.UMI[k].CZY = false;
  PROFF2::KLAWISZWAR('k', "");
  PROFF2::KLAWISZWAR('s', "");
  PROFF2::KLAWISZWAR('u', "");
  EXPECT_EQ(output(), "Jestes za bardzo zmachany.\nJestes za bardzo zmachany.\n");
  // Short of mana: the roll's own line and nothing else.
  G1.UMI[1].CZY = true;
  G1.MANA = 10;
  PROFF2::KLAWISZWAR('k', "");
  EXPECT_EQ(output(), "Nie starcza ci many.\n");
  EXPECT_EQ(G1.MANA, 10);
}

// The keys: the last slot holding a hot key gives its skill; space, an
// unbound key and a 0 with any scan code but F1's do nothing.
TEST_F(CombatActions, KeysAndWords) {
  slot(1, "kula ognia", SURE, 15, 'k');
  slot(2, "magiczny pocisk", SURE, 10, 'k');
  PROFF2::KLAWISZWAR('k', "");
  EXPECT_TRUE(said(output(), "Twój magiczny pocisk"));
  PROFF2::KLAWISZWAR(' ', "");
  PROFF2::KLAWISZWAR('z', "");
  platform::keys::script("H;");
  PROFF2::KLAWISZWAR(0, "");  // the scan code of Home is read, and nothing done
  EXPECT_EQ(output(), "");
  EXPECT_FALSE(UCIECZKA);
  PROFF2::KLAWISZWAR(0, "");  // F1's is next
  EXPECT_TRUE(UCIECZKA);
  EXPECT_EQ(actions::number("kula ognia"), actions::KULA_OGNIA);
  EXPECT_EQ(actions::number("wezwanie sokoła"_w), actions::SOKOL);
  EXPECT_EQ(actions::number("Kula ognia"), actions::NONE);  // compared exactly
  EXPECT_EQ(actions::number("none"), actions::NONE);
}

// F1 and the grave accent flee; at level 10 the flight costs 130..420
// experience, never below the level's floor.
TEST_F(CombatActions, Fleeing) {
  G1.EXPE = 5000;
  G1.MINEXP = 0;
  queue(Draw::RAND, 30, {0, 29, 29});
  platform::keys::script(";");
  PROFF2::KLAWISZWAR(0, "");
  EXPECT_TRUE(UCIECZKA);
  EXPECT_EQ(G1.EXPE, 4870);
  PROFF2::KLAWISZWAR('`', "");
  EXPECT_EQ(G1.EXPE, 4450);
  EXPECT_EQ(output(),
            "Usiłujesz wyrwać się z walki !\nTracisz 130 punktów doświadczenia\n"
            "Usiłujesz wyrwać się z walki !\nTracisz 420 punktów doświadczenia\n");
  G1.MINEXP = 4300;
  PROFF2::KLAWISZWAR('`', "");
  EXPECT_EQ(G1.EXPE, 4300);
  // Every action first forgets the wish to flee; the skill sets it again.
  PROFF2::KLAWISZWAR(' ', "");
  EXPECT_FALSE(UCIECZKA);
  slot(1, "ucieczka", SURE, 0, 'u');
  output();
  PROFF2::KLAWISZWAR('u', "");
  EXPECT_TRUE(UCIECZKA);
  EXPECT_EQ(output(), "Usiłujesz wyrwać się z walki !\n");
  UCIECZKA = true;
  PROFF2::DEKLARBOOL();
  EXPECT_FALSE(UCIECZKA);
}

// Enter opens one command line, run with the command allowed to go on, and
// the flag put back as it was.
TEST_F(CombatActions, EnterRunsOneCommand) {
  BOOLE[FLAG::DALEJ] = 0;
  platform::keys::script("ek\n");
  PROFF2::KLAWISZWAR(13, "");
  const std::string out = output();
  EXPECT_EQ(out.rfind("Co chcesz zrobić? > ", 0), 0u);
  EXPECT_TRUE(said(out, "A oto co posiadasz przy sobie:")) << out;  // the inventory needs no peace
  EXPECT_FALSE(BOOLE[FLAG::DALEJ]);
  EXPECT_TRUE(BOOLE[FLAG::WALKA]);  // the player stands where he stood
}

// A command of that line that takes the player elsewhere ends the fight for
// him (here an action line, run as the cheat words run one).
TEST_F(CombatActions, EnterAndAwayEndsTheFight) {
  CHEATY = true;
  platform::keys::script("~zrob.L.(6,5,0);t.are\n");
  PROFF2::KLAWISZWAR(13, "");
  CHEATY = false;
  EXPECT_EQ(G1.LOKAC, kEast);
  EXPECT_FALSE(BOOLE[FLAG::WALKA]);
  EXPECT_TRUE(said(output(), "punktów doświadczenia"));
}

TEST_F(CombatActions, PhysicalBlows) {
  struct Case {
    std::string word;
    Word spread;
    LongInt base, step, cost;
    const char* opening;
    const char* miss;
  };
  const Case cases[] = {
      {"kopnięcie"_w, 5, 15, 3, 5, "Twoje kopnięcie ", "Twój zamach nożny nie dosięga dzika\n"},
      {"lewy sierpowy"_w, 3, 7, 1, 3, "Twój sierpowy ", "Twój zamach pieścią nie dosięga dzika\n"},
      {"ogłuszenie"_w, 7, 21, 1, 5, "Twój ogłuszający cios ", "Dzik blokuje twój ogłuszający cios.\n"},
      {"pchnięcie"_w, 11, 33, 1, 5, "Twoje pchnięcie ", "Twoje pchnięcie przeszywa pustkę.\n"},
      {"natarcie"_w, 2, 3, 1, 2, "Twoje agresywne natarcie ", "Dzik uniknął twego natarcia.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(actions::number(c.word)));
    MOBS::REMMOBA(30);
    G1.MV = 100;
    slot(1, c.word, SURE, 0, 'x');
    queue(Draw::RAND, c.spread, {static_cast<LongWord>(c.spread - 1)});
    PROFF2::KLAWISZWAR('x', "");
    EXPECT_EQ(boar_hp(), 150 - (c.base + c.step * (c.spread - 1)));
    EXPECT_EQ(G1.MV, 100 - c.cost);
    EXPECT_EQ(output().rfind(c.opening, 0), 0u);
    G1.UMI[1].PROC = NEVER;
    PROFF2::KLAWISZWAR('x', "");
    EXPECT_EQ(output(), c.miss);
    EXPECT_EQ(G1.MV, 100 - c.cost);  // a miss costs nothing
  }
}

// Too tired for a blow: the legs are asked first, except by the kick, whose
// miss never asks them.
TEST_F(CombatActions, BlowsNeedMovementPoints) {
  slot(1, "pchnięcie"_w, NEVER, 0, 'p');
  slot(2, "kopnięcie"_w, NEVER, 0, 'k');
  G1.MV = 5;
  PROFF2::KLAWISZWAR('p', "");
  PROFF2::KLAWISZWAR('k', "");
  EXPECT_EQ(output(), "Jestes za bardzo zmachany.\nTwój zamach nożny nie dosięga dzika\n");
  G1.UMI[2].PROC = SURE;
  PROFF2::KLAWISZWAR('k', "");
  EXPECT_EQ(output(), "Jestes za bardzo zmachany.\n");
  EXPECT_EQ(G1.MV, 5);
  EXPECT_EQ(boar_hp(), 150);
  G1.MV = 6;
  PROFF2::KLAWISZWAR('k', "");
  EXPECT_EQ(G1.MV, 1);
  EXPECT_LT(boar_hp(), 150);
}

TEST_F(CombatActions, ShieldBash) {
  slot(1, "uderzenie tarczą"_w, SURE, 0, 't');
  G1.MV = 10;
  PROFF2::KLAWISZWAR('t', "");
  G1.MV = 50;
  PROFF2::KLAWISZWAR('t', "");
  EXPECT_EQ(output(), "Jestes za bardzo zmachany.\nNie używasz tarczy!\n");
  EXPECT_EQ(G1.MV, 50);
  give(G1.NASOBIE, SHIELD);
  queue(Draw::RAND, 16, {5});
  PROFF2::KLAWISZWAR('t', "");
  EXPECT_EQ(boar_hp(), 150 - 65);
  EXPECT_EQ(G1.MV, 40);
  EXPECT_EQ(output(), "Twoje uderzenie tarczą GŁĘBOKO RANI dzika\n");  // 65 of 200
  G1.UMI[1].PROC = NEVER;
  PROFF2::KLAWISZWAR('t', "");
  EXPECT_EQ(output(), "Twoje uderzenie nie sięga dzika\n");
}

// The area spells hit every living creature of the square, allies and
// bystanders too, and the earthquake and the meteors the player as well.
TEST_F(CombatActions, AreaSpells) {
  creatures({boar(30, 10), boar(31, 10), boar(32, 10), boar(33, 10)});
  against(30);
  MOBY[32].LOKACMOB = kEast;  // elsewhere
  G1.BOOLE_MOBY[33] = false;  // dead
  slot(1, "trzęsienie ziemi"_w, SURE, 50, 'q');
  slot(2, "pierścień ości"_w, SURE, 50, 'p');
  slot(3, "deszcz meteorów"_w, SURE, 90, 'm');
  G1.MANA = G1.MANAS = 1000;
  queue(Draw::RAND, 12, {0, 11, 5});  // a draw per creature, then the player's
  output();
  PROFF2::KLAWISZWAR('q', "");
  EXPECT_EQ(output(), "Wywołujesz potężne trzęsienie ziemi, które wszystkich przewraca.\n");
  EXPECT_EQ(MOBS::DAJHAPMOBA(30), 150 - 37);
  EXPECT_EQ(MOBS::DAJHAPMOBA(31), 150 - 48);
  EXPECT_EQ(MOBS::DAJHAPMOBA(32), 150);
  EXPECT_EQ(MOBS::DAJHAPMOBA(33), 150);
  EXPECT_EQ(G1.HP, 100 - 42);
  queue(Draw::RAND, 19, {18});  // one draw for all
  PROFF2::KLAWISZWAR('p', "");
  EXPECT_EQ(output(), "Pierścien ości wybucha raniąc wszystkich w okolicy!\n");
  EXPECT_NEAR(MOBS::DAJHAPMOBA(30), 113 - 76 * 1.54, 1e-9);
  EXPECT_NEAR(MOBS::DAJHAPMOBA(31), 102 - 76 * 1.54, 1e-9);
  EXPECT_EQ(G1.HP, 58);
  G1.HP = 500;
  G1.HPS = 500;
  queue(Draw::RAND, 25, {0});
  PROFF2::KLAWISZWAR('m', "");
  EXPECT_EQ(output(), "Z niskim gwizdem zaczynają spadać na wszystkich płonące kamyki.\n");
  EXPECT_NEAR(G1.HP, 500 - 154, 1e-9);
  EXPECT_EQ(MOBS::DAJHAPMOBA(32), 150);
  for (int k = 1; k <= 3; ++k) G1.UMI[k].PROC = NEVER;
  PROFF2::KLAWISZWAR('q', "");
  PROFF2::KLAWISZWAR('p', "");
  PROFF2::KLAWISZWAR('m', "");
  EXPECT_EQ(output(),
            "Ziemia jak się nie ruszała tak się nie rusza.\nZaklęcie nie wypaliło.\n"
            "Nie wydarzyło się nic specjalnego.\n");
}

// The earthquake shakes the player even when nobody else stands here.
TEST_F(CombatActions, EarthquakeOnAnEmptySquare) {
  G1.BOOLE_MOBY[30] = false;
  slot(1, "trzęsienie ziemi"_w, SURE, 50, 'q');
  queue(Draw::RAND, 12, {0, 11});
  PROFF2::KLAWISZWAR('q', "");
  EXPECT_EQ(G1.HP, 100 - 37);
  PROFF2::KLAWISZWAR('q', "");
  EXPECT_EQ(G1.HP, 63 - 48);
}

TEST_F(CombatActions, SummonLine) {
  EXPECT_EQ(actions::summon_order(actions::NIEDZWIEDZ, TLOKWSP{10, 20, 3}), "mp156;niedźwiedź;(10,20,3);33"_w);
  EXPECT_EQ(actions::summon_order(actions::DEMON, TLOKWSP{1, 2, 3}), "pdem;demon;(1,2,3);13");
  EXPECT_EQ(actions::summon_order(actions::KULA_OGNIA, TLOKWSP{1, 2, 3}), "");
}

// A summon: created on success on the player's square; an already present
// one still costs the roll and its mana, then says so.
TEST_F(CombatActions, Summons) {
  summoned({{"niedźwiedź"_w, 35}});
  slot(1, "wezwanie niedźwiedzia"_w, SURE, 45, 'n');
  PROFF2::KLAWISZWAR('n', "");
  EXPECT_EQ(output(), "Przyzywasz niedźwiedzia za pomocą swych czarów.\nNiedźwiedź staje u twego boku.\n");
  EXPECT_TRUE(KAVPN2::CZYCZAR(0, 156));
  ASSERT_EQ(MOBS::DAJNUMERMOBQ("mp156"), 240);
  EXPECT_EQ(MOBQ[240].IMIE.str(), "niedźwiedź"_w);
  EXPECT_EQ(MOBY[240].LEVELM, 33);
  EXPECT_EQ(MOBY[240].LOKACMOB, kHere);
  EXPECT_TRUE(MOBS::CZYJESTMOBLOK(MOBLOK, 240));
  EXPECT_EQ(G1.MANA, 155);
  PROFF2::KLAWISZWAR('n', "");
  EXPECT_EQ(output(), "Niedźwiedź został już przyzwany!\n");
  EXPECT_EQ(G1.MANA, 110);
  EXPECT_EQ(MOBS::DAJNUMERMOBQ("mp156"), 240);
  EXPECT_TRUE(MOBQ[241].IMIE.empty());
  MOBS::KILLMOBQ("mp156");
  EXPECT_FALSE(KAVPN2::CZYCZAR(0, 156));
  output();
  G1.UMI[1].PROC = NEVER;
  PROFF2::KLAWISZWAR('n', "");
  EXPECT_EQ(output(), "Dywanik z niedźwiedziej skóry przelatuje przez pole bitwy.\n");
  EXPECT_EQ(G1.MANA, 95);
  EXPECT_EQ(MOBS::DAJNUMERMOBQ("mp156"), 0);
}

// An order from casting (the caster has rolled and paid) is carried out
// whatever key waits: the key stays for the fight's next round.
TEST_F(CombatActions, AnOrderIsNotLostToAWaitingKey) {
  summoned({{"sokół"_w, 18}});
  slot(1, "wezwanie sokoła"_w, NEVER, 12, 's');
  platform::keys::script("x");
  PROFF2::KLAWISZWAR(0, "wezwanie sokoła"_w);
  EXPECT_EQ(output(), "Zupełnie znikąd przylatuje do Ciebie sokół.\nSokół krąży nad tobą.\n");
  EXPECT_EQ(MOBS::DAJNUMERMOBQ("mp167"), 240);
  EXPECT_EQ(G1.MANA, 200);
  EXPECT_EQ(platform::keys::readkey(), 'x');
}

TEST_F(CombatActions, HealingStopsAtTheMaximum) {
  slot(1, "uzdrowienie", SURE, 10, 'h');
  G1.HP = 10;
  PROFF2::KLAWISZWAR('h', "");
  EXPECT_EQ(G1.HP, 52);  // 3 x 14
  EXPECT_EQ(output(), "Twoje ciało napełnia energia życiowa\n");
  G1.HP = 90;
  PROFF2::KLAWISZWAR('h', "");
  EXPECT_EQ(G1.HP, 100);
  G1.HP = 120;  // above the maximum already: left so
  PROFF2::KLAWISZWAR('h', "");
  EXPECT_EQ(G1.HP, 120);
  G1.UMI[1].PROC = NEVER;
  output();
  PROFF2::KLAWISZWAR('h', "");
  EXPECT_EQ(output(), "Boli Cię głowa do granic wściekłości.\n");
}

TEST_F(CombatActions, Mercy) {
  slot(1, "litość"_w, SURE, 0, 'l');
  MOBS::MODHPMOB(30, -50);
  G1.HP = 97;
  const LongInt floor = TARVIK::EXPDOLEV(G1.LEVEL - 1);  // what his level holds at least
  G1.EXPE = floor;
  queue(Draw::RANDOM, 10, {3, 0});  // the boar's, then the player's
  queue(Draw::RANDOM, 20, {5});
  PROFF2::KLAWISZWAR('l', "");
  EXPECT_EQ(boar_hp(), 113);
  EXPECT_EQ(G1.HP, 100);  // 97 + 10, held at 100
  EXPECT_EQ(G1.EXPE, floor + 15);
  const std::string out = output();
  EXPECT_TRUE(said(out, "Okazujesz litość nad dzikiem\n"));
  EXPECT_TRUE(said(out, "Otrzymujesz 15 punktów doświadczenia."));
  G1.UMI[1].PROC = NEVER;
  PROFF2::KLAWISZWAR('l', "");
  EXPECT_EQ(output(), "Nie ulitowałeś się dostatecznie.\n");
}

TEST_F(CombatActions, LifeSacrificeAndLifeStream) {
  slot(1, "poświęcenie życia"_w, SURE, 0, 'p');
  slot(2, "strumień życia"_w, SURE, 60, 's');
  G1.MANA = 180;
  queue(Draw::RANDOM, 9, {3});
  PROFF2::KLAWISZWAR('p', "");
  EXPECT_EQ(G1.HP, 75);     // 100 - trunc(100 / 4)
  EXPECT_EQ(G1.MANA, 200);  // 180 + 30, held at 200
  EXPECT_EQ(output(), "Poświęcasz trochę życia, by otrzymać przypływ magicznych mocy!\n");
  G1.HP = 3;
  PROFF2::KLAWISZWAR('s', "");
  EXPECT_EQ(G1.HP, 100);
  EXPECT_EQ(G1.MANA, 0);
  EXPECT_EQ(output(), "Moc energii życiowej wzbiera w twym umęczonym ciele.\n");
  G1.UMI[1].PROC = NEVER;
  PROFF2::KLAWISZWAR('p', "");
  EXPECT_EQ(output(), "Zaczynają Ci się iskrzyć ręce.\n");
}

TEST_F(CombatActions, FrenzyAndRisk) {
  slot(1, "szał bitewny"_w, SURE, 0, 's');
  slot(2, "ryzyko", SURE, 100, 'r');
  PROFF2::KLAWISZWAR('s', "");
  EXPECT_TRUE(BOOLE[97]);
  PROFF2::KLAWISZWAR('s', "");
  EXPECT_EQ(output(), "Wpadasz w szał!!!!\nSzał opanował Cię dostatecznie!!\n");
  PROFF2::KLAWISZWAR('r', "");
  EXPECT_EQ(boar_hp(), 150 - 2500);
  EXPECT_EQ(G1.MANA, 0);
  EXPECT_EQ(output(), "TWOJA MAGICZNA SIŁA TOTALNIE DRUZGOCE PRZECIWNIKA!\n");
}

TEST_F(CombatActions, FinishingBlow) {
  slot(1, "dobicie", SURE, 0, 'd');
  PROFF2::KLAWISZWAR('d', "");
  MOBS::MODHPMOB(30, -140);  // 10 left: its level, not below it
  PROFF2::KLAWISZWAR('d', "");
  EXPECT_EQ(output(), "Dzik nie jest jeszcze wystarczająco osłabiony.\nDzik nie jest jeszcze wystarczająco osłabiony.\n");
  MOBS::MODHPMOB(30, -1);
  G1.UMI[1].PROC = NEVER;
  PROFF2::KLAWISZWAR('d', "");
  EXPECT_EQ(output(), "Twoje dobicie nie sięga dzika.\n");
  G1.UMI[1].PROC = SURE;
  PROFF2::KLAWISZWAR('d', "");
  EXPECT_EQ(output(), "Rzeźnickim ciosem dobijasz dzika.\n");
  EXPECT_EQ(boar_hp(), 9 - 1000);
}

TEST_F(CombatActions, GaleBlowsTheTargetAway) {
  slot(1, "wicher", SURE, 20, 'w');
  PROFF2::KLAWISZWAR('w', "");
  EXPECT_EQ(output(), "Silny wiatr porywa dzika!\nDzik odchodzi stąd na wschód.\n");
  EXPECT_EQ(MOBY[30].LOKACMOB, kEast);  // the only way out
  EXPECT_EQ(WALKAA[1].ACY, -1);
  EXPECT_EQ(WALKAA[2].ANY, -1);
  EXPECT_EQ(MLANY, 0);
  // With no target left, an aimed action does nothing.
  slot(2, "kula ognia", SURE, 15, 'k');
  PROFF2::KLAWISZWAR('k', "");
  EXPECT_EQ(output(), "");
}

TEST_F(CombatActions, Disarming) {
  PROFF2::KLAWISZWAR('r', "");  // no hot key yet
  slot(1, "rozbrojenie", SURE, 0, 'r');
  PROFF2::KLAWISZWAR('r', "");
  EXPECT_EQ(output(), "Dzik nie jest uzbrojony!\n");
  MOBY[30].COMA1 = SWORD;
  G1.UMI[1].CZY = false;  // tried, but it cannot succeed
  PROFF2::KLAWISZWAR('r', "");
  EXPECT_EQ(output(), "Nie udaje Ci się rozbroić dzika!\n");
  G1.UMI[1].CZY = true;
  PROFF2::KLAWISZWAR('r', "");
  EXPECT_EQ(output(), "Rozbrajasz dzika.\n");
  EXPECT_EQ(MOBY[30].COMA1, 0);
  EXPECT_EQ(on_ground(SWORD), 1);
}

// A thrown sword: off the worn list (its bonus with it), onto the target's
// hit points and the ground, and the next fitting sword into the hand.
TEST_F(CombatActions, ThrowingASword) {
  slot(1, "rzut mieczem", SURE, 0, 'r');
  PROFF2::KLAWISZWAR('r', "");
  EXPECT_EQ(output(), "Nie masz w ręku miecza!\n");
  KAVPN2::DOSTAJESZPRZEDMIOT(SHORT_SWORD, 1, G1.NASOBIE);
  KAVPN2::DOSTAJESZPRZEDMIOT(LONG_SWORD, 1, G1.PRZYSOBIE);  // above the player's level
  KAVPN2::DOSTAJESZPRZEDMIOT(SWORD, 1, G1.PRZYSOBIE);
  EXPECT_EQ(G1.MODDAM, 15);
  queue(Draw::RAND, 7, {3});
  PROFF2::KLAWISZWAR('r', "");
  EXPECT_EQ(output(), "Ciśnięty krotki miecz lekko rani dzika.\nMiecz ląduje w twej dłoni.\n");
  EXPECT_EQ(boar_hp(), 145);
  EXPECT_EQ(on_ground(SHORT_SWORD), 1);
  EXPECT_EQ(G1.MODDAM, 30);
  EXPECT_EQ(KAVPN2::ILEPRZEDM(SWORD, G1.NASOBIE), 1);
  EXPECT_EQ(KAVPN2::ILEPRZEDM(SWORD, G1.PRZYSOBIE), 0);
  // A miss (the seventh part of the throws that succeed) lands east, where
  // the square has an exit; nothing fitting is left to take up.
  queue(Draw::RAND, 7, {0});
  queue(Draw::RAND, 4, {0});
  PROFF2::KLAWISZWAR('r', "");
  EXPECT_EQ(output(), "Ciśnięty miecz chybia dzika.\nNie masz więcej odpowiednich mieczy!\n");
  EXPECT_EQ(on_ground(SWORD, kEast), 1);
  EXPECT_EQ(boar_hp(), 145);
  EXPECT_EQ(G1.MODDAM, 10);
}

// A failed roll always misses; west of here there is no exit, so the
// weapon falls on the player's square.
TEST_F(CombatActions, AMissWithoutAnExitThatWay) {
  slot(1, "rzut toporem", NEVER, 0, 'r');
  KAVPN2::DOSTAJESZPRZEDMIOT(AXE, 1, G1.NASOBIE);
  queue(Draw::RAND, 4, {1});
  PROFF2::KLAWISZWAR('r', "");
  EXPECT_EQ(output(), "Ciśnięty topor chybia dzika.\nNie masz więcej odpowiednich toporów!\n");
  EXPECT_EQ(on_ground(AXE), 1);
  slot(2, "rzut dzidą"_w, SURE, 0, 'd');
  slot(3, "rzut sztyletem", SURE, 0, 's');
  PROFF2::KLAWISZWAR('d', "");
  PROFF2::KLAWISZWAR('s', "");
  EXPECT_EQ(output(), "Nie masz w ręku dzidy!\nNie masz w ręku żadnego sztyletu!\n");
}

// A hot key of a spell that is no combat action casts it as "czaruj" does.
TEST_F(CombatActions, OtherSpellsAreCast) {
  TCZAR shield;
  shield.NUMER = 11;
  shield.OKRES = 20;
  shield.NAZWA = "tarcza wiary";
  shield.CZARIN = "Otacza cię blask."_w;
  COMMON::CIAGTOTMODYF("+5a", shield.MODYF);
  write(effects::CATALOGUE, effects::encode_record(shield));
  slot(1, "tarcza wiary", SURE, 15, 't');
  PROFF2::KLAWISZWAR('t', "");
  EXPECT_EQ(output(), "Otacza cię blask.\n");
  EXPECT_TRUE(KAVPN2::CZYCZAR(0, 11));
  EXPECT_EQ(G1.MANA, 185);
  // Mana below nothing at the end of an action is nothing.
  G1.MANA = -4;
  PROFF2::KLAWISZWAR(' ', "");
  EXPECT_EQ(G1.MANA, 0);
}

}  // namespace
