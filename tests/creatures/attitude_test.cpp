/*
 * Checks how creatures feel about the player and what they do about it: attacking, joining a
 * fight, waking a sleeper and arresting. TARVIK::WYLICZAGRESJE and TARVIK::WYLICZNIECHEC turn
 * alignment, race and reputation into a number, where a low value means hostility.
 * MOBS::CHECKAGRESYW goes through the creatures in MOBLOK, so describe() has to fill that table
 * first, and it may go on to a fight or to MOBS::ARESZT. An arrest moves the player to the cell
 * and starts quest 90, whose count holds the days left. Keyboard input is scripted, and running
 * out of it ends the program, which the cases catch.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "creatures/alive_fixture.h"
#include "creatures/arealist.h"
#include "creatures/attitude.h"
#include "creatures/seeing.h"
#include "platform/keys.h"
#include "scripts/actions.h"
#include "scripts/quests.h"
#include "state/flags.h"
#include "support/data_dir.h"
#include "state/quests.h"
#include "text/qlist.h"

namespace {

using alivetest::AliveTest;
using creaturetest::mob;
using namespace MOBCODE;

class Attitude : public AliveTest {};

TEST_F(Attitude, AggressionReferenceValues) {
  struct Case {
    const char* what;
    LongInt player_morale;
    Byte player_race;
    ShortInt player_reput;
    TSMOB m;
    LongInt niechec;
    LongInt aggression;
  } cases[] = {
      {"opposed alignments", 600, 1, 0, mob(1, {}, 0, 1, -70), 0, -7101},
      {"opposed, the adjustment once", 600, 1, 0, mob(1, {}, 0, 1, -70), 50, -7051},
      {"both evil", -600, 1, 0, mob(1, {}, 0, 1, -75), 0, -3500 + 1000},
      {"dwarf facing an elf", 0, 2, 0, mob(1, {}, 0, 4), 100, -2500 + 2 * 100},
      {"elf facing a dwarf", 0, 4, 0, mob(1, {}, 0, 2), 0, -2500},
      {"dwarf facing a dwarf", 0, 2, 0, mob(1, {}, 0, 2), 0, 1500},
      {"hobbit facing an elf", 0, 3, 0, mob(1, {}, 0, 4), 0, -1000},
      {"dwarf facing a troll", 0, 2, 0, mob(1, {}, 0, 11), 0, 3000},
      {"the clamp and the second adjustment", 0, 1, 0, mob(1, {}, -75, 11), 6000, 16000},
      {"a criminal player", 0, 1, -100, mob(1, {}, 20, 1), 0, 1000 - 120 * 40},
      {"the lower clamp", 0, 1, -125, mob(1, {}, 125, 1), -3000, -10000 - 3000},
  };
  // The adjustment NIECHEC counts once before the clamp to -10000..10000 and once after it. In the
  // last case 1000 - 250 x 40 = -9000, less 3000 is clamped to -10000, and less 3000 again gives
  // -13000. Opposed alignments skip the second addition: -7101 + 50 = -7051.
  for (const Case& c : cases) {
    G1.MORALE = c.player_morale;
    G1.RASA = c.player_race;
    G1.REPUT = c.player_reput;
    // The adjustment is read from the registry by creature number, not from the record passed in.
    // All cases use creature 1.
    MOBY[1].NIECHEC = c.niechec;
    EXPECT_EQ(TARVIK::WYLICZAGRESJE(c.m), c.aggression) << c.what;
  }
}

TEST_F(Attitude, DislikeReferenceValues) {
  struct Case {
    const char* what;
    LongInt player_morale;
    ShortInt player_reput;
    TSMOB m;
    LongInt niechec;
    LongInt dislike;
  } cases[] = {
      {"exempt", -900, -100, mob(1, {BEZ_NIECHECI}, -100, 1, 100), -5000, 0},
      {"opposed alignments", 600, 0, mob(1, {}, 0, 1, -70), 77, -7101},
      {"a neutral creature, a good player", 63, 0, mob(1, {}, 0, 1, 0), 0, 2000 + 1000},
      {"both good", 600, 10, mob(1, {}, 0, 1, 75), 0, 4100 + 1000 + 500},
      {"a troll is disliked", 0, 4, mob(1, {}, 0, 11), 0, 1000 - 2000 + 200},
      {"both of bad repute", 0, -60, mob(1, {}, -60, 1), 5, 1000 + 3000 + 5},
  };
  G1.RASA = 1;
  // Unlike aggression, the adjustment counts at most once here: 1000 + 3000 + 5. Opposed
  // alignments give -7101 whatever it is, and BEZ_NIECHECI gives 0 even with -5000. The player's
  // reputation weighs 50 a point: 10 gives 500, 4 gives 200.
  for (const Case& c : cases) {
    G1.MORALE = c.player_morale;
    G1.REPUT = c.player_reput;
    MOBY[1].NIECHEC = c.niechec;
    EXPECT_EQ(TARVIK::WYLICZNIECHEC(c.m), c.dislike) << c.what;
  }
}

class Reactions : public AliveTest {
 protected:
  void SetUp() override {
    AliveTest::SetUp();
    // A fixed race keeps the race part of the attitude the same; it is set after the base class
    // has prepared the state.
    G1.RASA = 1;
  }
  void TearDown() override {
    // The quest list is global, so it is emptied before the base class cleans up, and no quest
    // reaches the next case.
    QLISTTAB::INIT_L(QUESTT);
    AliveTest::TearDown();
  }
  // The creatures here act; a fight one starts runs until the input ends.
  std::string attack() {
    // With no input a started fight ends at its first prompt by leaving the program. That cuts it
    // short, so the fight flag and the fight table are cleared by hand before the next call.
    platform::keys::script("");
    testsupport::exit_code_of([] { MOBS::CHECKAGRESYW(); });
    BOOLE[FLAG::WALKA] = 0;
    WALKAA = Arr<TWALKA, 1, 20>{};
    return output();
  }
  // The watch house and the cell the arrest takes the player to, the scripts
  // it runs (script 34 takes a tenth off) and the jail quest.
  void jail() {
    // The places, scripts and quest are files the arrest reads while it runs, so they must be
    // written before a guard can act on a bad reputation.
    area({"(279,358,13)", "000000 L d3", "Strażnica"_w, "-", ""}, "miasto.are");
    area({"(277,360,12)", "000000 L d2", "Cela", "-", ""}, "underdes.are");
    file("skr/skr032.skr", {"032;", "!spr.!.", "Gwizdek!", "/"});
    file("skr/skr034.skr", {"034;", "!spr.!.", "@10", "/"});
    file("quest/q0090.qst", {"0090;areszt", "!spr.b.1", "/"});
    file("dat/tn.dat", {"rozkazy:", "north", "south", "east", "west", "up", "down", "spójrz"_w, "rozkazy::", "",
                        "koniec pliku!"});
    BOOLE[FLAG::DALEJ] = 1;
    QLISTTAB::INIT_L(QUESTT);
  }
  // Has to agree with the coordinates of the cell that jail() writes.
  static constexpr TLOKWSP kCell{277, 360, 12};
  // The creatures here as a description leaves them.
  void describe() {
    // The registry is committed before CHECKMOB fills the emptied MOBLOK from it. The text this
    // prints is dropped, so a case sees reactions alone.
    commit();
    MOBS::CLEARMOBLOK(MOBLOK);
    MOBS::CHECKMOB();
    output();
  }
};

// An attack starts a fight, which ends here with the input.
TEST_F(Reactions, TheFirstHostileCreatureAttacks) {
  creature(1, "kupiec", {}, kHere);
  creature(2, "dzik", {AGRESYWNY}, kHere);
  creature(3, "wilk", {AGRESYWNY}, kHere);
  describe();
  // The merchant is passed over and the boar attacks. The wolf stays out, as one call starts one
  // fight.
  EXPECT_EQ(attack(), "Dzik rzuca się na Ciebie!!!\nZaczynasz walkę z dzik-n.\n");
  BOOLE[32] = 1;  // sneaking: nobody sees him
  EXPECT_EQ(attack(), "");
  BOOLE[32] = 0;
  G1.HP = -1;  // killed in this unit: his death comes first
  EXPECT_EQ(attack(), "");
}

TEST_F(Reactions, NightBeastsAndAlignment) {
  creature(1, "nietoperz", {WROGI_NOCA}, kHere);
  describe();
  G1.CZAS = 2000;
  EXPECT_EQ(attack(), "");
  // 4001 and 599 lie on either side of midnight, so the night is a range that wraps around the end
  // of the day.
  for (Word czas : std::initializer_list<Word>{4001, 599}) {
    G1.CZAS = czas;
    EXPECT_EQ(attack().find("Nietoperz rzuca się na Ciebie!!!\n"), 0u) << czas;
  }
  G1.CZAS = 600;
  G1.MORALE = 600;  // a good player meets an evil creature
  statics_[1].MORALE = -70;
  // The creatures here are listed again so that they carry the changed alignment. 600 against -70
  // is the pair that gives -7101 in the aggression table.
  describe();
  EXPECT_EQ(attack().find("Nietoperz rzuca się na Ciebie!!!\n"), 0u);
}

// In a fight the player strikes creature 9, which strikes him.
TEST_F(Reactions, InAFightAlliesAndEnemiesJoin) {
  creature(1, "chochlik", {PRZYZWANY}, kHere, 0, 40, -100);  // low aggression, summoned
  creature(2, "dzik", {AGRESYWNY}, kHere);
  creature(9, "wilk", {AGRESYWNY}, TLOKWSP{1, 1, 1});
  describe();
  BOOLE[FLAG::WALKA] = 1;
  // An entry names who strikes, whom he strikes and whether he is on the player's side; 0 stands
  // for the player. Creature 9 is somewhere else, so it takes part through the table alone.
  WALKAA[1] = TWALKA{0, 9, true};
  WALKAA[2] = TWALKA{9, 0, false};
  MOBS::CHECKAGRESYW();
  // Newcomers are entered from the end of the table, 20 and then 19, one for each call. The
  // summoned creature sides with the player against 9.
  EXPECT_EQ(WALKAA[20].ACY, 1);
  EXPECT_TRUE(WALKAA[20].ACYFRIEND);
  EXPECT_EQ(WALKAA[20].ANY, 9);
  MOBS::CHECKAGRESYW();
  EXPECT_EQ(WALKAA[19].ACY, 2);
  EXPECT_FALSE(WALKAA[19].ACYFRIEND);
  EXPECT_EQ(output(), "") << "no new fight inside a fight";
  MOBS::CHECKAGRESYW();
  EXPECT_EQ(WALKAA[18].ACY, 0) << "those fighting already are passed over";
}

// The guard takes sides by the reputation of the player's opponent; a fight
// table whose pair names no creature (0 or -1) leaves him waiting.
TEST_F(Reactions, AGuardTakesSides) {
  creature(1, "strażnik"_w, {STRAZNIK}, kHere, 0, 1, 30);
  creature(2, "bandyta", {}, TLOKWSP{1, 1, 1}, 0, 1, -30);
  creature(3, "mieszczanin", {}, TLOKWSP{1, 1, 1}, 0, 1, 10);
  describe();
  BOOLE[FLAG::WALKA] = 1;
  // Looking up the opponent's reputation with 0 or -1 would index the registry outside its
  // creatures, so the guard must check the number first.
  for (LongInt target : {0, -1}) {
    WALKAA[1] = TWALKA{0, target, true};
    MOBS::CHECKAGRESYW();
  }
  WALKAA[1] = TWALKA{};
  MOBS::CHECKAGRESYW();
  for (const TWALKA& w : WALKAA) EXPECT_NE(w.ACY, 1);
  EXPECT_EQ(output(), "");
  WALKAA[1] = TWALKA{0, 2, true};
  WALKAA[2] = TWALKA{2, 0, false};
  MOBS::CHECKAGRESYW();
  EXPECT_EQ(WALKAA[20].ACY, 1);
  EXPECT_TRUE(WALKAA[20].ACYFRIEND);
  EXPECT_EQ(G1A.WIEZ_WALK, 0);
  // The guard already stands in the table and would be passed over, so it is emptied before the
  // second opponent.
  WALKAA = Arr<TWALKA, 1, 20>{};
  WALKAA[1] = TWALKA{0, 3, true};
  WALKAA[2] = TWALKA{3, 0, false};
  MOBS::CHECKAGRESYW();
  EXPECT_EQ(WALKAA[20].ACY, 1);
  // The townsman's reputation is 10 and the bandit's is -30, so this time the guard turns on the
  // player, and the brawl is counted for a later arrest.
  EXPECT_FALSE(WALKAA[20].ACYFRIEND);
  EXPECT_EQ(G1A.WIEZ_WALK, 1) << "a brawl in town";
}

TEST_F(Reactions, AGuardWakesASleeperAndMayArrestHim) {
  creature(1, "strażnik"_w, {STRAZNIK}, kHere);
  describe();
  jail();
  BOOLE[FLAG::SPI] = 1;
  G1.REPUT = -10;
  MOBS::CHECKAGRESYW();
  EXPECT_EQ(output(), "Ktoś cię budzi.\nStrażnik mówi: \"Tutaj nie wolno spać.\n");
  EXPECT_EQ(BOOLE[FLAG::SPI], 0);
  EXPECT_EQ(G1A.WIEZ_SPAN, 1);
  // Being woken costs 3 points of reputation.
  EXPECT_EQ(G1.REPUT, -13);

  // Woken and arrested in the same pass.
  BOOLE[FLAG::SPI] = 1;
  // -112 - 3 = -115, exactly the limit for an arrest. The loss must therefore be applied before
  // the reputation is tested.
  G1.REPUT = -112;
  platform::keys::script("a\n");
  MOBS::CHECKAGRESYW();
  const std::string said = output();
  EXPECT_EQ(said.find("Ktoś cię budzi."), 0u);
  EXPECT_NE(said.find("\"Jesteś aresztowany!!\""), std::string::npos);
  EXPECT_NE(said.find("- 2 prób spania na terenie miasta\n"), std::string::npos);
  EXPECT_EQ(G1A.WIEZ_SPAN, 0) << "the counters are cleared by the arrest";
  EXPECT_EQ(G1.LOKAC, kCell);
}

TEST_F(Reactions, ArrestByReputation) {
  creature(1, "strażnik"_w, {STRAZNIK}, kHere);
  describe();
  jail();
  struct Case {
    ShortInt reput;
    bool arrested;
  } cases[] = {{-114, false}, {-115, true}, {-125, true}, {0, false}};
  for (const Case& c : cases) {
    G1.REPUT = c.reput;
    // An arrest moves the player to another area, so place and area are put back for every case.
    G1.LOKAC = kHere;
    G1.PLIKAREA = "t.are";
    platform::keys::script("a\n");
    EXPECT_EQ(MOBS::ARESZT(), c.arrested ? 1 : 0) << c.reput;
    EXPECT_EQ(output().find("\"Jesteś aresztowany!!\" Dajesz się aresztować czy wszczynasz walkę? a/w\n") == 0,
              c.arrested);
    EXPECT_EQ(G1.LOKAC == kCell, c.arrested);
  }
}

// Giving in: the watch house, the charges, the sentence and the same cut by
// the percentage script 34 gives; the cell, and quest 90 holding the days.
TEST_F(Reactions, GivingIn) {
  creature(1, "strażnik"_w, {STRAZNIK}, kHere);
  describe();
  jail();
  G1.REPUT = -120;
  G1A.WIEZ_WALK = 1;
  G1A.WIEZ_OPOROW = 2;
  // The first three lines are refused, the capital "A" included, and the prompt reads on until
  // "a".
  platform::keys::script("x\n\nA\na\n");  // only a line beginning with "a" or "w" answers
  EXPECT_EQ(MOBS::ARESZT(), 1);
  const std::string said = output();
  EXPECT_NE(said.find("Strażnica\n-\n-\n\"Zostajesz oskarżony o: \"\n- 1 burd na terenie miasta\n"
                      "- 2 stawiań oporu przy aresztowaniu\n--\n\"Zostajesz skazany na "),
            std::string::npos)
      << said;
  // A charge whose counter is 0 is left out of the list.
  EXPECT_EQ(said.find("walk ze strażnikami"), std::string::npos);
  std::vector<int> sentences;
  // The first number found is the full sentence and the second the reduced one. 11 is the length
  // of "skazany na ".
  for (std::size_t at = 0; (at = said.find("skazany na ", at)) != std::string::npos; at += 11)
    sentences.push_back(std::stoi(said.substr(at + 11)));
  ASSERT_EQ(sentences.size(), 2u);
  EXPECT_GE(sentences[0], 20);  // 10 + 2 x 5, and a draw of 0..4
  EXPECT_LE(sentences[0], 24);
  EXPECT_EQ(sentences[1], sentences[0] - 2);  // a tenth of 20..24, rounded
  EXPECT_NE(said.find("Cela"), std::string::npos);
  EXPECT_EQ(G1.LOKAC, kCell);
  EXPECT_EQ(G1.PLIKAREA.str(), "underdes.are");
  ASSERT_EQ(QUESTT.I_LAST, 1);
  EXPECT_EQ(QUESTT.ELEMENT[1]->CIAG.str(), "0090;areszt");
  // The quest counts the reduced sentence.
  EXPECT_EQ(QUESTT.ELEMENT[1]->COUNT, sentences[1]);
  EXPECT_EQ(G1A.WIEZ_WALK, 0);
  EXPECT_EQ(G1A.WIEZ_OPOROW, 0);
}

TEST_F(Reactions, ResistingMakesTheGuardAttack) {
  creature(1, "strażnik"_w, {STRAZNIK}, kHere);
  describe();
  jail();
  G1.REPUT = -115;
  platform::keys::script("w\n");
  // attack() can't be used here, since it would replace the scripted "w" with empty input. The
  // fight that follows still runs until the input ends.
  testsupport::exit_code_of([] { MOBS::CHECKAGRESYW(); });
  const std::string said = output();
  EXPECT_NE(said.find("a/w\nw\nGwizdek!\nStrażnik rzuca się na Ciebie!!!\nZaczynasz walkę"), std::string::npos)
      << said;
  // Resisting lowers the guard's adjustment far enough to make him hostile within the same pass.
  EXPECT_LE(MOBY[1].NIECHEC, -8000);
  EXPECT_EQ(G1A.WIEZ_OPOROW, 1);
  EXPECT_EQ(G1A.WIEZ_WALKS, 2) << "the resistance, and the fight with a guard";
}

TEST_F(Reactions, TheArrestPromptEndsWithTheInput) {
  creature(1, "strażnik"_w, {STRAZNIK}, kHere);
  describe();
  G1.REPUT = -115;
  // "nie" is no answer, so the prompt asks again and meets the end of the input. It must end the
  // program with code 0 and not ask for ever.
  platform::keys::script("nie\n");
  EXPECT_EQ(testsupport::exit_code_of([] { MOBS::ARESZT(); }), 0);
}

// The demo world's jail quest: a day of the sentence ends at each midnight,
// and with none left the prisoner in his cell is let out.
TEST_F(Reactions, TheDemoJailQuestServesTheSentence) {
  namespace fs = std::filesystem;
  const fs::path quest = fs::path(MURGWAL_GAME_DIR) / "quest" / "q0090.qst";
  ASSERT_TRUE(fs::exists(quest)) << "the demo world is not built in " << MURGWAL_GAME_DIR;
  fs::create_directories("quest");
  fs::copy_file(quest, "quest/q0090.qst", fs::copy_options::overwrite_existing);
  QLISTTAB::INIT_L(QUESTT);
  G1.LOKAC = kCell;
  G1.BOOLE_DRZWI[81] = true;
  G1.REPUT = -120;
  // The quest has to be on the list before its count can be set; the next line gives it two days.
  QUESTS::INITQUEST("0090;areszt");
  MAIN::ZROB("~zrob.l.2;0090");
  auto unit_at = [](Word czas) {
    G1.CZAS = czas;
    MAIN::SPRQUEST();
  };
  unit_at(2000);
  EXPECT_EQ(BOOLE[795], 1) << "in jail";
  // Midnight passes once here, at 0. Neither 4320 before it nor 1 after it may count as a further
  // day, so 2 becomes 1.
  for (Word czas : std::initializer_list<Word>{2001, 4320, 0, 1, 2000}) unit_at(czas);
  ASSERT_EQ(QUESTT.I_LAST, 1);
  EXPECT_EQ(QUESTT.ELEMENT[1]->COUNT, 1) << "one day served";
  output();
  // The second midnight uses up the last day, and the same pass removes the quest, opens the door
  // and raises the reputation.
  unit_at(0);
  EXPECT_NE(output().find("Odsiedziałeś swoje."), std::string::npos);
  EXPECT_EQ(QUESTT.I_LAST, 0);
  EXPECT_EQ(BOOLE[795], 0);
  EXPECT_FALSE(G1.BOOLE_DRZWI[81]) << "the cell is open";
  EXPECT_EQ(G1.REPUT, -100);
}

TEST(Sentence, CutByScript34) {
  struct Case {
    Word days, percent, left;
  } cases[] = {{40, 10, 36}, {40, 0, 40}, {40, 100, 0}, {40, 250, 0}, {5, 10, 5}, {15, 10, 13}, {0, 50, 0}};
  // The part taken off is rounded, a half going to the even number: a tenth of 5 is 0.5 and takes
  // 0, a tenth of 15 is 1.5 and takes 2. More than 100 percent leaves 0, where an unsigned
  // subtraction would wrap.
  for (const Case& c : cases)
    EXPECT_EQ(creatures::cut_sentence(c.days, c.percent), c.left) << c.days << " " << c.percent;
}

}  // namespace
