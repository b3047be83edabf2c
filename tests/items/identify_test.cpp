// Typed item names, identification, the appraiser, examining, sacrifice and
// a corpse's loot.
#include <gtest/gtest.h>

#include <functional>

#include "character/skills.h"
#include "codec/cp1250.h"
#include "items/hand_fixture.h"
#include "items/identify.h"
#include "items/money.h"
#include "state/flags.h"
#include "text/random.h"

namespace {

using namespace handtest;
using Entries = std::vector<std::pair<Word, LongInt>>;

// Adds what identification depends on besides the item: a skill the player knows, a creature on a
// square, and a catalogue with one record altered. The commands tested here take no arguments and
// read the words left by typed(), which therefore stay in force over several calls.
class Identify : public InHand {
 protected:
  // Creature 5 is global and would outlive the test, so it is blanked here, and the cached records
  // read from this test's files are dropped.
  ~Identify() override {
    MOBY[5] = TMOBIK{};
    creatures::reset_cache();
  }
  static void knows(const std::string& skill) {
    // Takes the first entry without a name; if none is free, nothing is added.
    for (auto& u : G1.UMI) {
      if (!u.NAZWA.empty()) continue;
      u.NAZWA = skill;
      u.CZY = true;
      u.PROC = 100;  // the roll (0..99) never beats it
      return;
    }
  }
  // Creature 5 with the given attribute codes, standing on square `where`.
  void creature(std::initializer_list<Byte> codes, const TLOKWSP& where, bool alive = true) {
    std::vector<Byte> init;
    // Ten records are written and just the fifth gets the codes, stored from PARAM[1] on. Position
    // and life are kept apart from the record, in MOBY and G1.BOOLE_MOBY.
    for (Word n = 1; n <= 10; ++n) {
      TSMOB s;
      s.NUMER = n;
      int k = 1;
      if (n == 5)
        for (Byte c : codes) s.PARAM[k++] = c;
      codec::encode(init, s);
    }
    dir.write(creatures::STATIC_FILE, init);
    creatures::reset_cache();
    MOBY[5].LOKACMOB = where;
    G1.BOOLE_MOBY[5] = alive;
  }
  // The catalogue with one item changed.
  static void change(Word nr, const std::function<void(TOBJ&)>& f) {
    // Starts from a new catalogue() each time, so an earlier change is lost: a dagger given level
    // 5 by one call is back to its plain level when the next call sets just the price.
    std::vector<TOBJ> c = catalogue();
    f(c[nr - 1]);
    itemtest::write_catalogue(c);
    items::reset_cache();
  }
};

TEST_F(Identify, NamesResolveByPrefixWordAndOrdinal) {
  for (Word nr : {SWORD, SHORT_SWORD, TWO_HANDED, QUOTED_HELMET, MEDAL}) carry(nr);
  struct Case {
    std::string typed;
    Word found;
    std::string after;  // the text once resolved: the full name on the wanted match
  } cases[] = {
      {"mie", SWORD, "miecz"},
      {"2.mie", SHORT_SWORD, "mieczyk"},
      {"3.mie", TWO_HANDED, "miecz dwuręczny"_w},
      {"4.mie", TWO_HANDED, "4.mie"},  // more than the matches: the last, the text as typed
      {"MIECZ DW", TWO_HANDED, "miecz dwuręczny"_w},
      {"dwur", TWO_HANDED, "miecz dwuręczny"_w},   // a word of the name
      {"m dwu", TWO_HANDED, "miecz dwuręczny"_w},  // word by word
      {"hełm \"grom\"", QUOTED_HELMET, "hełm \"Grom\""_w},
      {"helm grom", QUOTED_HELMET, "hełm \"Grom\""_w},
      {"medalion św. jana", MEDAL, "medalion św. Jana"_w},  // a dot that is no ordinal
      {"1.medalion sw. j", MEDAL, "medalion św. Jana"_w},
      {"topór", 0, "topór"},
  };
  for (const Case& c : cases) {
    // STRTONR rewrites the text it is given, so it works on a copy. The order in which the items
    // were carried decides the ordinals: sword, short sword, two-handed sword.
    std::string s = c.typed;
    EXPECT_EQ(KAVPN2::STRTONR(s, G1.PRZYSOBIE), c.found) << c.typed;
    EXPECT_EQ(s, c.after) << c.typed;
  }
  // Two swords: the second is "2.mie", and "3.mie" falls back on it as typed.
  TOBJLIST two{};
  COMMON::ADDOBJ(SWORD, 1, two);
  COMMON::ADDOBJ(SHORT_SWORD, 1, two);
  std::string s = "2.mie";
  EXPECT_EQ(KAVPN2::STRTONR(s, two), SHORT_SWORD);
  EXPECT_EQ(s, "mieczyk");
  s = "3.mie";
  EXPECT_EQ(KAVPN2::STRTONR(s, two), SHORT_SWORD);
  EXPECT_EQ(s, "3.mie");
}

TEST_F(Identify, TheShortFormMarksUpWhatTheItemChanges) {
  struct Case {
    Word item;
    std::string form;
  } cases[] = {
      {AXE, " (maks. hp {k:15}+5{k:7}, sił. {k:15}+1{k:7})"_w},
      {CURSED_RING, " (panc. {k:15}-2{k:7})"},
      {ARROWS, " (obr. strzel. {k:15}+3{k:7})"},
      {BOOK, " ({k:7})"},
      {ROBE, " ( Czar: {k:15}ochrona{k:7}, Usuwa: {k:15}ślepota{k:7})"_w},
  };
  for (const Case& c : cases) {
    // The old text is there to show that the form replaces it and is not added to it. An item
    // without modifiers still gets its brackets and closing colour code.
    std::string s = "old";
    KAVPN2::IDENT(c.item, true, s);
    EXPECT_EQ(s, c.form) << c.item;
  }
  EXPECT_EQ(output(), "") << "the quiet form prints nothing";
}

TEST_F(Identify, TheLongFormIsPrinted) {
  std::string s;
  KAVPN2::IDENT(AXE, false, s);
  EXPECT_EQ(output(),
            "Topór jest typu topór.\n"
            "Przedmiot ten jest wart 500 złotych monet, waży 2.50 kg,\n"
            "zaś Ty możesz go używać od 10 poziomu.\n"
            "Wpływa na maksymalne hp o 5.\n"
            "Wpływa na siłę o 1.\n");
  KAVPN2::IDENT(ROBE, false, s);
  EXPECT_EQ(output(),
            "Szata jest typu ubranie.\n"
            "Przedmiot ten jest wart 90 złotych monet, waży 1.20 kg,\n"
            "zaś Ty możesz go używać od 0 poziomu.\n"
            "Jest w nim zaklęty czar: ochrona\n"
            "Usuwa czar: ślepota\n");
  // The curse and the light are told without a line end.
  KAVPN2::IDENT(CURSED_RING, false, s);
  EXPECT_NE(output().find("Wpływa na klasę pancerza o -2.\nJest przeklęty"), std::string::npos);
  KAVPN2::IDENT(TORCH, false, s);
  EXPECT_NE(output().find("poziomu.\nŚwieci"), std::string::npos);
  // 70000 does not fit a 16-bit Word, where it would turn into 4464; the message must show the
  // full number, and the returned text is emptied.
  KAVPN2::IDENT(70000, false, s);
  EXPECT_EQ(output(), "Blad - zadanie nieistniejacego przedmiotu: 70000\n");
  EXPECT_EQ(s, "");
}

TEST_F(Identify, TheAppraiserHereIdentifiesForAFee) {
  carry(AXE);
  carry(COIN, 200);
  typed("identyfikuj", "topór");
  KAVPN2::OBCZAJOBJ();
  EXPECT_EQ(output(), "Zielonego pojęcia nie masz co to jest.\n");

  // An appraiser on another square or a dead one is as good as none: the answer is the same and no
  // fee is taken, since all 200 coins are still there for the call that succeeds.
  creature({14, 44}, {1, 1, 1});  // elsewhere
  KAVPN2::OBCZAJOBJ();
  EXPECT_EQ(output(), "Zielonego pojęcia nie masz co to jest.\n");
  creature({14, 44}, G1.LOKAC, false);  // dead
  KAVPN2::OBCZAJOBJ();
  EXPECT_EQ(output(), "Zielonego pojęcia nie masz co to jest.\n");

  creature({14, 44}, G1.LOKAC);
  KAVPN2::OBCZAJOBJ();
  EXPECT_EQ(output().rfind("Topór jest typu topór.\n", 0), 0u);
  EXPECT_EQ(TARVIK::ILEG(), 80) << "level 10: 2 x 10 + 100";
  // The fee is 120, so 200 - 120 = 80 no longer pays for a second look, and a refusal costs
  // nothing.
  KAVPN2::OBCZAJOBJ();
  EXPECT_EQ(output(), "Nie masz wystarczającej ilości pieniędzy.\n");
  EXPECT_EQ(TARVIK::ILEG(), 80);
  typed("identyfikuj", "miecz");
  KAVPN2::OBCZAJOBJ();
  EXPECT_EQ(output(), "Nie masz takiego przedmiotu.\n");
}

TEST_F(Identify, ExaminingNeedsTheKnowledgeOfTheItemsKind) {
  carry(SWORD);
  carry(BOOK);
  typed("zbadaj", "miecz");
  KAVPN2::ZBADAJOBJ();
  EXPECT_EQ(output(), "") << "a skill the player lacks fails silently";
  knows("znajomość mieczy"_w);
  KAVPN2::ZBADAJOBJ();
  EXPECT_EQ(output().rfind("Miecz jest typu miecz.\n", 0), 0u);
  // This flag overrules the skill that worked a moment ago.
  BOOLE[13] = 1;  // nothing can be identified here
  KAVPN2::ZBADAJOBJ();
  EXPECT_EQ(output(), "Zielonego pojęcia nie masz co to jest.\n");
  BOOLE[13] = 0;
  typed("zbadaj", "księga");
  KAVPN2::ZBADAJOBJ();
  EXPECT_EQ(output(), "Zielonego pojęcia nie masz co to jest.\n");
  typed("zbadaj", "topór");
  KAVPN2::ZBADAJOBJ();
  EXPECT_EQ(output(), "") << "an item not carried: nothing";
}

TEST_F(Identify, SacrificeRewardsNeverPassThePriceNorFallBelowNothing) {
  typed("poświęć"_w, "chleb");
  KAVPN2::POSWIEC();
  EXPECT_EQ(output(), "Nie masz czegoś takiego.\n");

  // Level 0: one coin. The ground here comes first.
  carry(BREAD);
  // One loaf lies here and one is carried. The sacrifice takes the one on the ground, so the pack
  // keeps its own.
  lay(BREAD);
  KAVPN2::POSWIEC();
  std::string out = output();
  EXPECT_NE(out.find("chleb"), std::string::npos);
  EXPECT_NE(out.find("Bogowie ofiarowują Ci 1 złotych monet.\n"), std::string::npos) << out;
  EXPECT_EQ(LOKOBJ.OL.LAST, 0);
  EXPECT_EQ(KAVPN2::ILEPRZEDM(BREAD, G1.PRZYSOBIE), 1);
  EXPECT_EQ(TARVIK::ILEG(), 1);

  change(DAGGER, [](TOBJ& o) {
    o.LEVEL = 5;
    o.CENA = 4;
  });
  for (int i = 0; i < 10; ++i) {
    // Emptying the pack removes the coins of the previous round too, so ILEG counts a single
    // reward, held between 1 and the price of 4.
    G1.PRZYSOBIE = TOBJLIST{};
    carry(DAGGER);
    typed("poświęć"_w, "sztylet");
    KAVPN2::POSWIEC();
    output();
    EXPECT_LE(TARVIK::ILEG(), 4);
    EXPECT_GE(TARVIK::ILEG(), 1);
    EXPECT_EQ(KAVPN2::ILEPRZEDM(DAGGER, G1.PRZYSOBIE), 0);
  }
  // The words typed in the loop still name the dagger. A price of -50 caps the reward at 0, and
  // the item is used up all the same.
  change(DAGGER, [](TOBJ& o) { o.CENA = -50; });
  G1.PRZYSOBIE = TOBJLIST{};
  carry(DAGGER);
  KAVPN2::POSWIEC();
  EXPECT_NE(output().find("Bogowie ofiarowują Ci 0 złotych monet.\n"), std::string::npos);
  EXPECT_EQ(G1.PRZYSOBIE.LAST, 0) << "no coins, and none wrapped round to thousands";

  carry(CURSED_RING);
  typed("poświęć"_w, "czarny");
  KAVPN2::POSWIEC();
  EXPECT_EQ(output(), "Nie możesz tego odłożyć.\n");
  EXPECT_EQ(KAVPN2::ILEPRZEDM(CURSED_RING, G1.PRZYSOBIE), 1);
}

// The ritual and the reward come from the item's weight by a generator of
// their own: the game's generator, its seed and its last draw go on as if
// nothing had been sacrificed, so that what the game draws next is not the
// same after every sacrifice.
TEST_F(Identify, SacrificeLeavesTheGameGeneratorAlone) {
  change(DAGGER, [](TOBJ& o) {
    o.LEVEL = 50;
    o.CENA = 1000;
  });
  for (LongWord seed : {1u, 99u, 123456u}) {
    SetRandSeed(seed);
    // The 7 is a marker: it must still be there after the sacrifice. The two draws are noted
    // first, then the seed is set back, so that the same two numbers must follow the sacrifice;
    // one draw from the game's generator in between would shift them.
    COMMON::LASTRAND = 7;
    const LongWord a = Random(1000000), b = Random(1000000);
    SetRandSeed(seed);
    G1.PRZYSOBIE = TOBJLIST{};
    carry(DAGGER);
    typed("poświęć"_w, "sztylet");
    KAVPN2::POSWIEC();
    EXPECT_NE(output().find("Bogowie ofiarowują Ci"), std::string::npos);
    EXPECT_EQ(RandSeed, seed);
    EXPECT_EQ(COMMON::LASTRAND, 7);
    EXPECT_EQ(Random(1000000), a) << seed;
    EXPECT_EQ(Random(1000000), b) << seed;
  }
  COMMON::LASTRAND = 0;
}

TEST_F(Identify, CorpseLootSkipsCountsAndNeedsSkinningForTrophies) {
  // Of these fields just the first leaves anything: 7:3 is passed over, 35 is a trophy that needs
  // the skill, and 99999 lies beyond the catalogue. The result is one entry of arrows with one
  // piece, although 12 is written twice.
  KAVPN2::ZMOBA("12;7:3;35;99999;12", true);
  EXPECT_EQ(entries(LOKOBJ.OL), (Entries{{ARROWS, 1}})) << "without the skill no trophy";
  EXPECT_EQ(output(), "");

  knows("oprawianie");
  LOKOBJ = TLOKOBJLIST{};
  QLIST::TLOKOBJ_INIT_L(SWIAT.LOKOBJE);
  LOKOBJ.WSP = G1.LOKAC;
  KAVPN2::ZMOBA("12;7:3;35;", true);
  EXPECT_EQ(entries(LOKOBJ.OL), (Entries{{ARROWS, 1}, {PELT, 1}}));

  BOOLE[23] = 1;  // auto-loot
  // The second argument says whether loot may go to the pack, and it outweighs the auto-loot flag.
  // This call prints nothing, so the lines checked below come from the next one alone.
  KAVPN2::ZMOBA("12;35;", false);
  EXPECT_EQ(G1.PRZYSOBIE.LAST, 0) << "loot that may not go to the pack lies on the ground";
  KAVPN2::ZMOBA("12;35;", true);
  EXPECT_EQ(output(), "Wyciągasz ze zwłok strzały.\nWyciągasz ze zwłok wilcza skóra.\n");
  EXPECT_EQ(entries(G1.PRZYSOBIE), (Entries{{ARROWS, 1}, {PELT, 1}}));
}

}  // namespace
