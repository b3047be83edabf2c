/*
 * Checks how quest creatures are made from a line of text, found by identifier and removed again.
 * A line has four parts split by semicolons: an identifier, a creature name or template number, a
 * position, and a level. Creation fills the lowest free slot from 240 up, and the tests then read
 * the result out of the shared globals: slot record, world state, alive flag and the two lists.
 * Removal has to undo each of those, because the next creation reuses the slot.
 */
#include <gtest/gtest.h>

#include "character/effects.h"
#include "creatures/arealist.h"
#include "creatures/questslots.h"
#include "../scripts/fixture.h"

namespace {

using scripttest::kHere;

struct QuestSlots : scripttest::ScriptTest {
  QuestSlots() {
    effect_catalogue({156});
    named_creatures({{"podróżnik"_w, 1, {14, 46}},
                     {"niedźwiedź"_w, 35, {12, 15, 46}},
                     {"kamień"_w, 9, {47}, 7}});
    // Creature 123, a template: its record, its weapon and its name.
    std::vector<Byte> init;
    // Records are found by position, so all 1500 are written and only number 123 carries data.
    for (Word n = 1; n <= 1500; ++n) {
      TSMOB s;
      s.NUMER = n;
      if (n == 123) {
        s.RASA = 3;
        s.REPUT = -20;
        s.PARAM[1] = 7;
        s.PARAM[2] = 46;
      }
      codec::encode(init, s);
    }
    dir.write("dat/mobyinit.dat", init);
    dir.write_btf("dat/moby.dat", {"123", "kieszonkowiec", "kieszonkowca", "kieszonkowcowi", "kieszonkowca",
                                   "kieszonkowcem", "0;", "0;", "Kieszonkowiec.", "Opis.", "", "koniec pliku!"});
    // The weapon is part of the world state and not of the static record, so the template gets it
    // here; the creature made from 123 is expected to hold the same 12.
    MOBY[123].COMA1 = 12;
    G1.LEVEL = 2;
  }
  // LAST is one past the final entry, so the search stops before it.
  static bool listed(Word n) {
    for (Word i = 1; i < MOBYWK.LAST; ++i)
      if (MOBYWK.MOBY[i] == n) return true;
    return false;
  }
};

TEST_F(QuestSlots, ANamedTravellerOnThePlayersSquare) {
  // Position (0,0,0) means the player's square, so the creature also enters the list of those
  // present, not just the area list.
  MOBS::INITMOBQ("bt:p4;podróżnik;(0,0,0);7"_w);
  const Word k = MOBS::DAJNUMERMOBQ("bt:p4");
  ASSERT_EQ(k, 240);
  EXPECT_EQ(MOBQ[k].IMIE.str(), "podróżnik"_w);
  EXPECT_EQ(MOBQ[k].ZMATRYCY, 0);
  EXPECT_EQ(MOBQ[k].INF.NUMER, 240);
  EXPECT_EQ(MOBQ[k].INF.RASA, 1);
  EXPECT_EQ(MOBY[k].LEVELM, 7);
  EXPECT_EQ(MOBY[k].LOKACMOB, kHere);
  EXPECT_EQ(MOBY[k].NIECHEC, 0);
  EXPECT_TRUE(G1.BOOLE_MOBY[k]);
  EXPECT_TRUE(MOBS::CZYJESTMOBLOK(MOBLOK, k));
  EXPECT_TRUE(listed(k));
  EXPECT_TRUE(MOBS::CZYJEST("podróżnik"_w));
}

TEST_F(QuestSlots, LevelsCountFromThePlayersOrStandAlone) {
  struct Case {
    const char* field;
    // With the player at level 2, a signed field is added to it: +3 gives 5, while -3 would give
    // -1 and is raised to 1. An unsigned 9 stands as it is; zero, empty and unreadable fields end
    // as 1.
    LongInt level;
  } cases[] = {{"-3", 1}, {"+3", 5}, {"-1", 1}, {"9", 9}, {"0", 1}, {"", 1}, {"abc", 1}};
  Word slot = MOBQ_FIRST;
  for (const Case& c : cases) {
    MOBS::INITMOBQ(std::string("t;podróżnik;(1,2,3);"_w) + c.field);
    EXPECT_EQ(MOBY[slot].LEVELM, c.level) << c.field;
    EXPECT_EQ(MOBY[slot].LOKACMOB, (TLOKWSP{1, 2, 3}));
    ++slot;
  }
  // Not on the player's square: only in the area list.
  EXPECT_FALSE(MOBS::CZYJESTMOBLOK(MOBLOK, MOBQ_FIRST));
  EXPECT_TRUE(listed(MOBQ_FIRST));
  // A level beyond any creature's is refused, the slot left free.
  output();
  MOBS::INITMOBQ("big;podróżnik;(1,2,3);5000"_w);
  EXPECT_NE(output().find("poza zakresem"), std::string::npos);
  EXPECT_EQ(MOBS::DAJNUMERMOBQ("big"), 0);
}

TEST_F(QuestSlots, ASummonStandsForItsEffect) {
  // The digits in the identifier mp156 name the effect that creation switches on.
  MOBS::INITMOBQ("mp156;niedźwiedź;(0,0,0);33"_w);
  EXPECT_TRUE(KAVPN2::CZYCZAR(0, 156));
  MOBS::KILLMOBQ("mp156");
  EXPECT_FALSE(KAVPN2::CZYCZAR(0, 156));
  EXPECT_EQ(MOBS::DAJNUMERMOBQ("mp156"), 0);
  // A record without the summoned code keeps the effect when it goes.
  MOBS::INITMOBQ("mp156;kamień;(0,0,0);1"_w);
  EXPECT_TRUE(KAVPN2::CZYCZAR(0, 156));
  MOBS::KILLMOBQ("mp156");
  EXPECT_TRUE(KAVPN2::CZYCZAR(0, 156));
}

TEST_F(QuestSlots, ATemplateLendsItsRecordWeaponAndName) {
  MOBS::INITMOBQ("zlo;123;(5,5,5);4");
  const RTYYT& q = MOBQ[240];
  EXPECT_EQ(q.IMIE.str(), "kieszonkowiec");
  EXPECT_EQ(q.ZMATRYCY, 123);
  EXPECT_EQ(q.INF.NUMER, 240);
  EXPECT_EQ(q.INF.RASA, 3);
  EXPECT_EQ(q.INF.REPUT, -20);
  EXPECT_EQ(q.INF.PARAM[1], 7);
  EXPECT_EQ(MOBY[240].COMA1, 12);
  // A template that is no creature, or a quest slot, makes nothing.
  output();
  // Zero and 1501 lie outside the registry's 1..1500, and 250 is itself one of the slots 240..279.
  for (const char* line : {"a;0;(0,0,0);1", "b;1501;(0,0,0);1", "c;250;(0,0,0);1"}) {
    MOBS::INITMOBQ(line);
    EXPECT_NE(output().find("nie ma wzoru"), std::string::npos) << line;
  }
  EXPECT_TRUE(MOBQ[241].IMIE.empty());
}

TEST_F(QuestSlots, TheLowerOfTwoSlotsWithOneIdAnswersAndGoes) {
  MOBS::INITMOBQ("dwa;podróżnik;(1,1,1);1"_w);
  MOBS::INITMOBQ("dwa;niedźwiedź;(2,2,2);1"_w);
  EXPECT_EQ(MOBS::DAJNUMERMOBQ("dwa"), 240);
  MOBS::KILLMOBQ("dwa");
  EXPECT_EQ(MOBS::DAJNUMERMOBQ("dwa"), 241);
  EXPECT_TRUE(MOBQ[240].IMIE.empty());
  MOBS::KILLMOBQ("nikt");  // no slot carries it: nothing changes
  EXPECT_EQ(MOBS::DAJNUMERMOBQ("dwa"), 241);
}

TEST_F(QuestSlots, ACreationWithEveryTakenSlotIsRefused) {
  // p0 takes 240 and p39 takes 279, which uses up the forty slots.
  for (int i = 0; i < 40; ++i) MOBS::INITMOBQ("p" + std::to_string(i) + ";podróżnik"_w + ";(0,0,0);1");
  EXPECT_EQ(MOBS::DAJNUMERMOBQ("p39"), MOBQ_LAST);
  output();
  MOBS::INITMOBQ("p40;podróżnik;(0,0,0);1"_w);
  EXPECT_NE(output().find("wszystkie miejsca są zajęte"), std::string::npos);
  EXPECT_EQ(MOBS::DAJNUMERMOBQ("p40"), 0);
  EXPECT_EQ(MOBLOK.ILE, 15);  // the square's list was full long before
}

TEST_F(QuestSlots, AnUnknownNameLeavesTheSlotEmpty) {
  // A creature is made and removed first, so that slot 240 would show leftovers if the failed
  // creation kept them.
  MOBS::INITMOBQ("stary;niedźwiedź;(0,0,0);8"_w);
  MOBS::KILLMOBQ("stary");
  output();
  MOBS::INITMOBQ("nowy;smok;(0,0,0);8");
  EXPECT_NE(output().find("nie ma stworzenia \"smok\""), std::string::npos);
  EXPECT_EQ(MOBS::DAJNUMERMOBQ("nowy"), 0);
  EXPECT_TRUE(MOBQ[240].IMIE.empty());
  EXPECT_EQ(MOBQ[240].INF.RASA, 0);  // nothing of the creature before
  EXPECT_FALSE(G1.BOOLE_MOBY[240]);
}

TEST_F(QuestSlots, RemovalFreesTheSlotItsListsAndItsWounds) {
  MOBS::INITMOBQ("ranny;niedźwiedź;(0,0,0);10"_w);
  MOBS::MODHPMOB(240, -50);
  ASSERT_LT(MOBS::DAJHAPMOBA(240), 150);
  MOBS::KILLMOBQ("ranny");
  EXPECT_TRUE(MOBQ[240].ID.empty());
  EXPECT_FALSE(G1.BOOLE_MOBY[240]);
  EXPECT_EQ(MOBY[240].LEVELM, 0);
  EXPECT_EQ(MOBY[240].LOKACMOB, TLOKWSP{});
  EXPECT_EQ(MOBQ[240].INF.RASA, 0);
  EXPECT_EQ(MOBQ[240].INF.PARAM, (Arr<Byte, 1, 10>{}));
  EXPECT_EQ(MOBQ[240].INF.NUMER, 240);
  EXPECT_FALSE(MOBS::CZYJESTMOBLOK(MOBLOK, 240));
  EXPECT_FALSE(listed(240));
  // Wounds are stored by creature number, so an entry left behind would pass to the next creature
  // given 240.
  for (const MOBIK2& m : MMM) EXPECT_NE(m.MOBNR, 240);
  // The next creature in the slot starts unhurt.
  MOBS::INITMOBQ("zdrowy;niedźwiedź;(0,0,0);10"_w);
  EXPECT_EQ(MOBS::DAJHAPMOBA(240), 150);
}

}  // namespace
