/*
 * Checks how creature records are stored, looked up, declared and brought back to life. Two files
 * feed the tests: a static one, read through MOBS::DAWAJMOB and its cache, and a state file, which
 * MOBS::DEKLARMOBY copies into MOBY. A test writes the files, calls the engine, then compares the
 * records, the alive flags in G1.BOOLE_MOBY and the exact text from output(). MOBY, MOBQ, MOBLOK
 * and G1 are globals shared with the engine, so a test has to set what it depends on before the
 * call. The daily return also hangs on the random generator, which is reseeded to replay known
 * draws.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "creatures/questslots.h"
#include "creatures/registry.h"
#include "creatures/seeing.h"
#include "creatures/fixture.h"
#include "state/prompt_state.h"
#include "text/random.h"

namespace {

using creaturetest::CreatureTest;
using creaturetest::mob;
using creaturetest::state;

// Returns a.size() when no byte differs, so a field the codec failed to write would show up as an
// offset past the record. The loop is bounded by a alone: b must be at least as long.
std::size_t first_difference(const std::vector<Byte>& a, const std::vector<Byte>& b) {
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i]) return i;
  return a.size();
}

// Finds where a field lies by encoding a default record and one with only that field changed. In
// little-endian order the low byte comes first, and both 1 and -1 alter it, so the first
// difference is the start of the field.
template <class T, class F>
std::size_t offset_of(F set) {
  T v{};
  set(v);
  return first_difference(codec::encode(T{}), codec::encode(v));
}

TEST(CreatureRecords, LayoutOfTheStaticAndStateRecords) {
  EXPECT_EQ(offset_of<TSMOB>([](TSMOB& m) { m.NUMER = 1; }), 0u);
  EXPECT_EQ(offset_of<TSMOB>([](TSMOB& m) { m.REPUT = -1; }), 2u);
  EXPECT_EQ(offset_of<TSMOB>([](TSMOB& m) { m.RASA = 1; }), 3u);
  EXPECT_EQ(offset_of<TSMOB>([](TSMOB& m) { m.MORALE = -1; }), 4u);
  EXPECT_EQ(offset_of<TSMOB>([](TSMOB& m) { m.PARAM[1] = 1; }), 5u);
  EXPECT_EQ(offset_of<TSMOB>([](TSMOB& m) { m.PARAM[10] = 1; }), 14u);
  EXPECT_EQ(offset_of<TMOBIK>([](TMOBIK& k) { k.NIECHEC = 1; }), 0u);
  EXPECT_EQ(offset_of<TMOBIK>([](TMOBIK& k) { k.LEVELM = 1; }), 4u);
  EXPECT_EQ(offset_of<TMOBIK>([](TMOBIK& k) { k.COMA1 = 1; }), 8u);
  EXPECT_EQ(offset_of<TMOBIK>([](TMOBIK& k) { k.LOKACMOB.X = 1; }), 12u);
  EXPECT_EQ(offset_of<TMOBIK>([](TMOBIK& k) { k.LOKACMOB.Z = 1; }), 16u);
  // Signed fields are stored in two's complement, little-endian.
  const std::vector<Byte> bytes = codec::encode(state(-2, {1, 2, 3}, -8000, 1105));
  // Worked through: -8000 is 0xFFFFE0C0, stored C0 E0 FF FF; the level -2 is FE FF FF FF; 1105 is
  // 0x451, stored 51 04 0 0; the three coordinates take two bytes each. That makes 18 bytes a
  // record.
  EXPECT_EQ(bytes, (std::vector<Byte>{0xC0, 0xE0, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0x51, 0x04, 0, 0, 1, 0, 2, 0, 3, 0}));
}

// ---- the static record lookup ---------------------------------------------

TEST_F(CreatureTest, StaticRecordIsReadByNumberAndCached) {
  write_static({{7, mob(7, {4, 13}, -3, 11, 5)}});
  TSMOB m{};
  ASSERT_TRUE(MOBS::DAWAJMOB(7, m));
  EXPECT_EQ(m, mob(7, {4, 13}, -3, 11, 5));
  // The file does not change while the game runs: a repeated request is
  // answered from the cache even when the file has been replaced.
  write_static({{7, mob(7, {6})}});
  ASSERT_TRUE(MOBS::DAWAJMOB(7, m));
  EXPECT_EQ(m, mob(7, {4, 13}, -3, 11, 5));
  // Asking for creature 8 displaces creature 7 from the cache, so the next request for 7 reads the
  // replaced file and finds code 6.
  ASSERT_TRUE(MOBS::DAWAJMOB(8, m));
  ASSERT_TRUE(MOBS::DAWAJMOB(7, m));
  EXPECT_EQ(m, mob(7, {6}));
  EXPECT_EQ(output(), "");
}

TEST_F(CreatureTest, QuestSlotsAndTheCreaturesHereAnswerWithoutTheFile) {
  // No dat/mobyinit.dat at all: neither lookup may open it.
  MOBQ[240].INF = mob(240, {12});
  // 240 and 279 are the two ends of the quest slots, so both limits of the range are tried.
  MOBQ[279].INF = mob(279, {45});
  TSMOB m{};
  ASSERT_TRUE(MOBS::DAWAJMOB(240, m));
  EXPECT_EQ(m, mob(240, {12}));
  ASSERT_TRUE(MOBS::DAWAJMOB(279, m));
  EXPECT_EQ(m, mob(279, {45}));

  MOBLOK.MOBYTS[9].NUMER = 33;
  MOBLOK.MOBYTS[9].TM = mob(33, {5});
  ASSERT_TRUE(MOBS::DAWAJMOB(33, m));
  EXPECT_EQ(m, mob(33, {5}));
  // Creature 34 is neither a quest slot nor on the square, so this lookup does need the file. It
  // proves that the answers above came from memory.
  EXPECT_THROW(MOBS::DAWAJMOB(34, m), codec::DamagedData) << "a missing file ends the program";
}

TEST_F(CreatureTest, NumbersOutsideTheRegistryAreRefusedAndLeaveTheRecord) {
  write_static({}, 20);  // a short file: creatures 21.. have no record
  // Two ways to be refused: 0 and 1501 lie outside 1..1500, while 21 and 1500 are valid numbers
  // that a file of 20 records does not reach.
  for (Word n : std::initializer_list<Word>{0, 1501, 21, 1500}) {
    TSMOB m = mob(99, {1, 2});
    EXPECT_FALSE(MOBS::DAWAJMOB(n, m)) << n;
    EXPECT_EQ(m, mob(99, {1, 2})) << n;
    EXPECT_EQ(output(), "Błąd - żądanie nieistniejącego mobka: " + std::to_string(n) + "\n");
  }
  // The last record of the short file is still readable, which fixes the limit at 20 and not one
  // below.
  TSMOB m{};
  EXPECT_TRUE(MOBS::DAWAJMOB(20, m));
  EXPECT_EQ(m.NUMER, 20);
}

TEST_F(CreatureTest, ARecordNamingAnotherNumberIsTheCreatureOfItsPlace) {
  TSMOB stray = mob(9, {4});  // record 5 of the file says it is creature 9
  write_static({{5, stray}, {9, mob(9, {6})}});
  TSMOB m{};
  ASSERT_TRUE(MOBS::DAWAJMOB(5, m));
  // The lookup puts the number of the place into NUMER, while the rest of the stray record, code 4
  // included, is kept.
  EXPECT_EQ(m.NUMER, 5);
  EXPECT_TRUE(PROFF2::CZY2(4, m));
  // The cache must not answer creature 9 with the record of place 5.
  ASSERT_TRUE(MOBS::DAWAJMOB(9, m));
  EXPECT_EQ(m, mob(9, {6}));
}

TEST_F(CreatureTest, AttributeTestsAndGender) {
  // The zeros between 7 and 66 are empty entries. They must not end the search, or the code in the
  // tenth entry would be missed.
  write_static({{3, mob(3, {0, 0, 7, 0, 0, 0, 0, 0, 0, 66})}, {4, mob(4)}});
  EXPECT_TRUE(PROFF2::CZY(MOBCODE::UKRYTY, 3));
  EXPECT_TRUE(PROFF2::CZY(MOBCODE::SKRYPT_SMIERCI, 3)) << "the last of the ten entries";
  EXPECT_FALSE(PROFF2::CZY(MOBCODE::NIEWIDZIALNY, 3));
  EXPECT_FALSE(PROFF2::CZY(MOBCODE::UKRYTY, 4));
  EXPECT_FALSE(PROFF2::CZY(MOBCODE::UKRYTY, 0)) << "an unknown creature holds no code";
  EXPECT_EQ(output(), "Błąd - żądanie nieistniejącego mobka: 0\n");

  // Code 45 gives 1, code 46 gives 2, neither gives 0. When both are present the later entry
  // decides: {45, 46} yields 2 and {46, 9, 45} yields 1, also across a gap of zeros.
  struct Case {
    std::vector<Byte> codes;  // storage of its own, not a view of the braced list
    Byte plec;
  } cases[] = {{{}, 0}, {{45}, 1}, {{46}, 2}, {{4, 45, 13}, 1}, {{45, 46}, 2}, {{46, 9, 45}, 1},
               {{45, 0, 0, 0, 0, 0, 0, 0, 0, 46}, 2}, {{46, 0, 0, 0, 0, 0, 0, 0, 0, 45}, 1}};
  for (const auto& c : cases) EXPECT_EQ(PROFF2::GET_PLEC(mob(1, c.codes)), c.plec);
}

TEST_F(CreatureTest, CreatureInfoFields) {
  // Fields 1, 2 and 3 read the reputation -7, the race 36 and the morale 3. Fields 6 to 29 ask for
  // code field - 5 and answer with the field's own number if the creature holds it: field 19 asks
  // for code 14 and gives 19.
  write_static({{12, mob(12, {1, 24, 14}, -7, 36, 3)}});
  struct Case {
    Byte field;
    LongInt value;
  } cases[] = {
      {0, 0},  {1, -7}, {2, 36}, {3, 3}, {4, 3}, {5, 3},
      {6, 6},    // code 1
      {7, 0},    // code 2 absent
      {19, 19},  // code 14
      {29, 29},  // code 24, the last field
      {30, 0},   {255, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(KAVPN2::MOBINFO(12, c.field), c.value) << int(c.field);
}

// ---- declarations ---------------------------------------------------------

class Declaration : public CreatureTest {
 protected:
  void SetUp() override {
    CreatureTest::SetUp();
    write_static({});
    G1.LOKAC = kPlayer;
    // Gives each creature two states that cannot be confused: level 99 in memory, levels 1..50 in
    // the file. The creature's number goes into COMA1, so a record copied to the wrong place would
    // not compare equal either.
    for (Word n = 1; n <= MOBY_MAX; ++n) {
      MOBY[n] = state(99, {9, 9, 9});
      declared_[n] = state(static_cast<LongInt>(n % 50 + 1), {1, 2, 3}, 0, n);
    }
  }
  // Writes the state file anew on each call, so changes to declared_ take effect only if made
  // before it.
  void declare(LongInt od, LongInt doo, bool force) {
    write_state(declared_);
    MOBS::DEKLARMOBY(od, doo, force);
  }
  bool was_declared(Word n) const { return MOBY[n] == declared_.at(n); }

  static constexpr TLOKWSP kPlayer{5, 5, 5};
  std::map<Word, TMOBIK> declared_;
};

TEST_F(Declaration, EveryCreatureButTheKeptOnesGetsItsDeclaredState) {
  declared_[10].LOKACMOB = kPlayer;  // declared on the player's own square
  G1.LEVEL = 4;
  PAQ = 7;
  // A range of 0, 0 stands for the whole registry. With force off and the player at level 4, the
  // creatures left alone are 78, the quest slots 240..279, 44 and 189, and number 10, whose
  // declared place is the player's square.
  declare(0, 0, false);
  EXPECT_EQ(PAQ, 1);
  struct Case {
    Word n;
    bool declared;
  } cases[] = {{1, true},    {77, true},   {78, false},  {79, true},   {239, true},
               {240, false}, {260, false}, {279, false}, {280, true},  {44, false},
               {189, false}, {10, false},  {1500, true}, {43, true}};
  for (const auto& c : cases) EXPECT_EQ(was_declared(c.n), c.declared) << c.n;
  EXPECT_EQ(MOBY[10], state(99, {9, 9, 9})) << "left as it was, not moved";
  EXPECT_EQ(output(), "");
}

TEST_F(Declaration, CreaturesOfTheEarlyLevelsAreKeptOnlyWithoutForceBelowLevelFive) {
  struct Case {
    Byte level;
    bool force;
    bool declared;
  } cases[] = {{1, false, false}, {4, false, false}, {5, false, true}, {4, true, true}, {0, true, true}};
  for (const auto& c : cases) {
    // An earlier case may have declared these two, so the marker state is put back before each
    // case; otherwise a kept creature would look declared.
    for (Word n : std::initializer_list<Word>{44, 189}) MOBY[n] = state(99, {9, 9, 9});
    G1.LEVEL = c.level;
    declare(0, 0, c.force);
    EXPECT_EQ(was_declared(44), c.declared) << int(c.level) << " " << c.force;
    EXPECT_EQ(was_declared(189), c.declared) << int(c.level) << " " << c.force;
    EXPECT_FALSE(was_declared(78)) << "creature 78 is never declared";
  }
}

TEST_F(Declaration, TheAliveFlagsAreNotTouched) {
  G1.BOOLE_MOBY[11] = false;
  G1.BOOLE_MOBY[12] = true;
  // Declaring replaces the record in MOBY only. Life and death are held apart in G1.BOOLE_MOBY, so
  // creature 11 gets its level and place back and is still dead.
  declare(0, 0, true);
  EXPECT_TRUE(was_declared(11));
  EXPECT_FALSE(G1.BOOLE_MOBY[11]) << "a dead creature stays dead";
  EXPECT_TRUE(G1.BOOLE_MOBY[12]);
}

TEST_F(Declaration, ARangeDeclaresOnlyItsCreatures) {
  declare(100, 102, true);
  for (Word n : std::initializer_list<Word>{100, 101, 102}) EXPECT_TRUE(was_declared(n)) << n;
  for (Word n : std::initializer_list<Word>{1, 99, 103, 1500}) EXPECT_FALSE(was_declared(n)) << n;
  // Both ends of a range belong to it, and a range whose end comes before its start declares
  // nothing. Only 0, 0 widens to everyone.
  declare(300, 299, true);
  EXPECT_FALSE(was_declared(299));
  EXPECT_FALSE(was_declared(300));
}

TEST_F(Declaration, AShortStateFileIsReportedAndNotReadPast) {
  // Calls write_state directly, since declare() would write the whole file again.
  write_state(declared_, 1000);
  MOBS::DEKLARMOBY(0, 0, true);
  EXPECT_TRUE(was_declared(1000));
  EXPECT_FALSE(was_declared(1001));
  EXPECT_EQ(MOBY[1500], state(99, {9, 9, 9}));
  EXPECT_EQ(output(), "Blad: (DM) dat/mobydekl.dat: 1000 rekordow, brak mobkow 1001..1500.\n");
  // A range the file holds is declared without a word.
  MOBS::DEKLARMOBY(5, 6, true);
  EXPECT_EQ(output(), "");
  // A trailing part of a record is reported and not read.
  std::vector<Byte> bytes = creaturetest::image(declared_);
  // With 18 bytes a record, cutting 5 leaves 1499 whole records and 13 bytes over, the two figures
  // the message must give.
  bytes.erase(bytes.end() - 5, bytes.end());  // a part of the last record
  dir.write(creatures::STATE_FILE, bytes);
  MOBY[1500] = state(99, {9, 9, 9});
  MOBS::DEKLARMOBY(0, 0, true);
  EXPECT_FALSE(was_declared(1500));
  EXPECT_TRUE(was_declared(1499));
  EXPECT_EQ(output(), "Blad: (DM) dat/mobydekl.dat: 1499 rekordow i 13 bajtow, brak mobkow 1500..1500.\n");
}

TEST_F(Declaration, FaultsOfTheStaticFileAreReportedWhenDeclaring) {
  std::map<Word, TSMOB> recs;
  recs[12] = mob(13);
  recs[30] = mob(1);
  recs[31] = TSMOB{};  // a number no creature uses: not a fault
  write_static(recs);
  declare(0, 0, true);
  // Records 12 and 30 are the two faults counted; the message names the first one only. A fault is
  // reported but does not stop the declaration, as creature 1500 shows.
  EXPECT_EQ(output(), "Blad: (DM) dat/mobyinit.dat: rekord mobka 12 nosi numer 13 (takich: 2).\n");
  EXPECT_TRUE(was_declared(1500));

  write_static({}, 1200);
  declare(0, 0, true);
  EXPECT_EQ(output(), "Blad: (DM) dat/mobyinit.dat: 1200 rekordow, brak mobkow 1201..1500.\n");
  // The lookup of a creature the short file lacks is refused, not read past.
  TSMOB m{};
  EXPECT_FALSE(MOBS::DAWAJMOB(1300, m));
  EXPECT_EQ(output(), "Błąd - żądanie nieistniejącego mobka: 1300\n");
}

TEST_F(Declaration, MissingFilesEndTheProgram) {
  EXPECT_THROW(MOBS::DEKLARMOBY(0, 0, true), codec::DamagedData) << "no dat/mobydekl.dat";
  std::remove(creatures::STATIC_FILE);
  write_state(declared_);
  EXPECT_THROW(MOBS::DEKLARMOBY(0, 0, true), codec::DamagedData) << "no dat/mobyinit.dat";
}

// ---- the daily return -----------------------------------------------------

// A seed whose first three draws of Random(30) satisfy `want`, and the draw
// that follows them.
LongWord seed_where(const std::function<bool(LongWord, LongWord, LongWord)>& want) {
  // Tries seeds in turn until the first three draws suit the case. The generator is left three
  // draws on, so a caller must seed it again with the result before using it.
  for (LongWord seed = 1; seed < 100000; ++seed) {
    SetRandSeed(seed);
    LongWord a = Random(30), b = Random(30), c = Random(30);
    if (want(a, b, c)) return seed;
  }
  ADD_FAILURE() << "no seed found";
  return 0;
}

TEST_F(CreatureTest, DailyReturnTriesTheRulesInOrder) {
  using D = LongWord;
  // The order is code 19 (a draw of 1), code 18 (a draw below 7), then the common rule (a draw
  // below 17), which code 17 switches off. A return by the first two keeps the grudge, a common
  // one clears it to 0, so the grudge tells which rule acted.
  struct Case {
    const char* what;
    std::vector<Byte> codes;  // storage of its own, not a view of the braced list
    std::function<bool(D, D, D)> draws;
    bool alive;
    bool grudge_kept;
    int draws_made;
  } cases[] = {
      {"1 in 30", {19}, [](D a, D, D) { return a == 1; }, true, true, 1},
      {"1 in 30 failed, common", {19}, [](D a, D b, D) { return a != 1 && b < 17; }, true, false, 2},
      {"7 in 30", {18}, [](D a, D, D) { return a < 7; }, true, true, 1},
      {"7 in 30 failed, common failed", {18}, [](D a, D b, D) { return a >= 7 && b >= 17; }, false, true, 2},
      {"both failed, common", {18, 19}, [](D a, D b, D c) { return a != 1 && b >= 7 && c < 17; }, true, false, 3},
      {"both failed, no common", {17, 18, 19}, [](D a, D b, D) { return a != 1 && b >= 7; }, false, true, 2},
      {"common", {}, [](D a, D, D) { return a < 17; }, true, false, 1},
      {"common failed", {}, [](D a, D, D) { return a >= 17; }, false, true, 1},
      {"no return", {17}, [](D, D, D) { return true; }, false, true, 0},
  };
  for (const auto& c : cases) {
    write_static({{50, mob(50, c.codes)}});
    // The cases rewrite record 50, and a cached copy would answer with the codes of the case
    // before.
    creatures::reset_cache();
    // With everyone else alive, creature 50 is the only one to draw, so the count of draws is its
    // own.
    for (auto& b : G1.BOOLE_MOBY) b = true;
    G1.BOOLE_MOBY[50] = false;
    MOBY[50] = state(3, {4, 4, 4}, -5);
    const LongWord seed = seed_where(c.draws);
    SetRandSeed(seed);
    // after[k] is the value that comes next once k draws are spent. If RESPAWN made two draws, the
    // next Random(30) must equal after[2].
    D after[4];
    for (D& d : after) d = Random(30);
    SetRandSeed(seed);
    MOBS::RESPAWN();
    EXPECT_EQ(G1.BOOLE_MOBY[50], c.alive) << c.what;
    EXPECT_EQ(MOBY[50].NIECHEC, c.grudge_kept ? -5 : 0) << c.what;
    EXPECT_EQ(Random(30), after[c.draws_made]) << c.what << ": draws made";
  }
}

TEST_F(CreatureTest, DailyReturnSkipsTheLivingAndTheUnplaced) {
  write_static({{1, mob(1, {18, 19})}, {2, mob(2)}});
  for (auto& b : G1.BOOLE_MOBY) b = true;
  G1.BOOLE_MOBY[1] = false;  // dead, never placed in the world
  MOBY[2] = state(3, {4, 4, 4}, -5);  // alive: its grudge stays
  // For a placed creature with these codes the three rules would fail together with chance 29/30 x
  // 23/30 x 13/30, about 0.32. Two hundred seeds without a return therefore cannot be luck.
  for (LongWord seed = 1; seed <= 200; ++seed) {
    SetRandSeed(seed);
    MOBS::RESPAWN();
    ASSERT_FALSE(G1.BOOLE_MOBY[1]) << seed;
    ASSERT_EQ(MOBY[2].NIECHEC, -5);
  }
}

TEST_F(CreatureTest, DailyReturnReadsNoMoreThanTheFileHolds) {
  write_static({}, 30);
  for (auto& b : G1.BOOLE_MOBY) b = false;
  // All are dead and placed, so for creatures 31 and up the lack of a static record is the only
  // thing that keeps them from returning.
  for (Word n = 1; n <= MOBY_MAX; ++n) MOBY[n] = state(1, {1, 1, 1});
  MOBS::RESPAWN();
  int back = 0;
  for (Word n = 31; n <= MOBY_MAX; ++n) back += G1.BOOLE_MOBY[n];
  EXPECT_EQ(back, 0);
}

TEST_F(CreatureTest, UpdateSetsOneCreature) {
  // After the number come the three coordinates, the grudge, the level and COMA1, an order unlike
  // that of state().
  MOBS::UPDATEMOB(17, 1, 2, 3, -8000, 12, 500);
  EXPECT_EQ(MOBY[17], state(12, {1, 2, 3}, -8000, 500));
  MOBS::UPDATEMOB(0, 1, 2, 3, 1, 1, 1);     // nothing to update
  MOBS::UPDATEMOB(1501, 1, 2, 3, 1, 1, 1);
  EXPECT_EQ(MOBY[1], TMOBIK{});
}

// ---- quest slot lookups and seeing ----------------------------------------

TEST_F(CreatureTest, QuestSlotLookupsByNameAndIdentifier) {
  MOBQ[241].IMIE = "Podróżnik";
  MOBQ[241].ID = "bt:p4";
  MOBQ[245].IMIE = "Kupiec";
  MOBQ[245].ID = "bt:p4";
  // A slot counts as used by its name, not its identifier, and slot 242 has no name.
  MOBQ[242].ID = "stary";  // a freed slot's leftover identifier: not in use
  EXPECT_EQ(MOBS::DAJNUMERMOBQ("bt:p4"), 241) << "the lower slot of two";
  EXPECT_EQ(MOBS::DAJNUMERMOBQ("stary"), 0);
  EXPECT_EQ(MOBS::DAJNUMERMOBQ("bt:p"), 0) << "exact, not by prefix";
  EXPECT_TRUE(MOBS::CZYJEST("Kupiec"));
  EXPECT_FALSE(MOBS::CZYJEST("kupiec")) << "exact bytes";
  EXPECT_FALSE(MOBS::CZYJEST("")) << "free slots have no name";
}

// The two senses are matched one by one: wn answers n, wu answers u. A watched one with both
// traits is seen only by a watcher with both senses, so {true, false, true, true} is not seen.
TEST(Seeing, WatcherSeesWhatItsSensesReach) {
  struct Case {
    bool wn, wu, n, u, seen;
  } cases[] = {
      {false, false, false, false, true}, {false, false, true, false, false}, {true, false, true, false, true},
      {false, false, false, true, false}, {false, true, false, true, true},   {true, false, true, true, false},
      {false, true, true, true, false},   {true, true, true, true, true},
  };
  for (const auto& c : cases) EXPECT_EQ(PROFF2::CZYWIDZ(c.wn, c.wu, c.n, c.u), c.seen);
}

}  // namespace
