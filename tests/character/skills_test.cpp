/*
 * Checks the player's skills and spells: loading them from the profession's file, unlocking by
 * level, rolling, looking up, granting and listing. DEKLARUM fills the slots of G1.UMI, TRUEUM or
 * GAINUM marks them known, and SPRUMI or UMI then rolls, which can spend mana and improve the
 * skill. A roll draws from a generator seeded with the clock's seconds, so the tests choose the
 * outcome by setting the virtual time. There are 80 slots, but unlocking, rolling and the list use
 * only the first 60.
 */
#include "character/skills.h"

#include <gtest/gtest.h>

#include "codec/cp1250.h"
#include "codec/le.h"
#include "fixture.h"

namespace {

using chartest::CharacterTest;
using chartest::skill;

class Skills : public CharacterTest {
 protected:
  // Stores the record as it is, so the skill stays locked unless CZY has been set.
  void give(int slot, const TUMI& u) { G1.UMI[slot] = u; }
  void known(int slot, const char* name, Byte proc, bool czar = false, LongInt mana = 0) {
    TUMI u = skill(name, 0, proc, czar, mana);
    // Marks the skill known directly, so a test can roll it without going through TRUEUM.
    u.CZY = true;
    G1.UMI[slot] = u;
  }
  // A virtual time at which the next roll draws at least `low`.
  static std::uint32_t time_with_roll_at_least(LongWord low) {
    // The search has no upper bound, so `low` must not exceed 99. Each try also moves the virtual
    // clock, which is left at the second that is returned.
    for (std::uint32_t s = 20000;; ++s)
      if (next_roll_at(s) >= low) return s;
  }
};

// ---- loading ----------------------------------------------------------------

TEST(SkillRecord, CodecScramblesTheName) {
  TUMI u = skill("kula ognia", 3, 20, true, 300, 'k');
  u.CZY = true;
  std::vector<Byte> image = skills::encode_record(u);
  ASSERT_EQ(image.size(), 42u);
  EXPECT_EQ(image[0], 3);
  EXPECT_EQ(image[1], 20);
  // A length byte at 2 is followed by room for 30 characters, which puts the two flags at 33 and
  // 34. The cost starts at 36 with its low byte first: 300 is 44 + 256 * 1.
  EXPECT_EQ(image[2], 10);
  EXPECT_NE(std::string(image.begin() + 3, image.begin() + 13), "kula ognia");
  EXPECT_EQ(image[33], 1);
  EXPECT_EQ(image[34], 1);
  EXPECT_EQ(image[36] + 256 * image[37], 300);
  EXPECT_EQ(image[40], 'k');
  EXPECT_EQ(skills::decode_record(image), u);
}


TEST_F(Skills, LoadsTheProfessionFileAndUnscramblesNames) {
  std::vector<TUMI> file = {skill("walka wręcz"_w.c_str(), 0, 40),
                            skill("kula ognia", 3, 20, true, 12, 'k'), skill("", 0, 0)};
  write_file("dat/prof4.dat", skill_file(file));
  G1.PROFESJA = 4;
  G1.UMI[4] = skill("zostaje", 1, 1);
  // Loading a profession also empties the effect slots, so an effect placed here has to be gone
  // afterwards.
  G1.CZARKI[2] = {9, 30, 1};
  PROFF2::DEKLARUM();
  EXPECT_EQ(G1.UMI[1], file[0]);
  EXPECT_EQ(G1.UMI[2], file[1]);
  EXPECT_EQ(G1.UMI[3], file[2]);
  EXPECT_EQ(G1.UMI[4].NAZWA, "zostaje") << "slots after the last record keep what they held";
  EXPECT_EQ(G1.CZARKI[2].NUMER, 0);
  EXPECT_EQ(G1.CZARKI[2].TRWANIE, 0);
}

TEST_F(Skills, LoaderStopsAtEightyRecords) {
  std::vector<TUMI> file;
  // Five records more than there are slots. The surplus is ignored without an error, and slot 80
  // still gets its own record.
  for (int i = 1; i <= 85; ++i)
    file.push_back(skill(("umiejetnosc " + std::to_string(i)).c_str(), 0, 5));
  write_file("dat/prof2.dat", skill_file(file));
  G1.PROFESJA = 2;
  EXPECT_NO_THROW(PROFF2::DEKLARUM());
  EXPECT_EQ(G1.UMI[1].NAZWA, "umiejetnosc 1");
  EXPECT_EQ(G1.UMI[80].NAZWA, "umiejetnosc 80");
}

TEST_F(Skills, ProfessionOutsideOneToNineIsRefused) {
  // Files for 0 and 10 really exist here, so the refusal has to come from the number itself and
  // not from a file that cannot be opened.
  write_file("dat/prof0.dat", skill_file({skill("z zerowego pliku", 0, 50)}));
  write_file("dat/prof10.dat", skill_file({skill("z dziesiatego pliku", 0, 50)}));
  for (Byte prof : {Byte{0}, Byte{10}, Byte{255}}) {
    G1.PROFESJA = prof;
    G1.UMI[1] = skill("stara", 2, 33);
    G1.CZARKI[1] = {5, 10, 1};
    TGRACZ before = G1;
    PROFF2::DEKLARUM();
    // The refusal comes before anything is cleared: both the old skill and the active effect stay.
    EXPECT_EQ(G1, before) << int(prof);
    EXPECT_EQ(output(), "Blad - nieznana profesja: " + std::to_string(prof) + "\n");
  }
}

TEST_F(Skills, UnreadableOrDamagedFileEndsTheGameAndChangesNothing) {
  G1.PROFESJA = 3;
  G1.UMI[1] = skill("stara", 2, 33);
  TGRACZ before = G1;
  EXPECT_THROW(PROFF2::DEKLARUM(), codec::DamagedData) << "missing file";
  EXPECT_EQ(G1, before);

  std::vector<Byte> bytes = skill_file({skill("a", 0, 1), skill("b", 0, 2)});
  std::vector<Byte> cut(bytes.begin(), bytes.end() - 1);
  write_file("dat/prof3.dat", cut);
  EXPECT_THROW(PROFF2::DEKLARUM(), codec::DamagedData) << "a partial record";
  EXPECT_EQ(G1, before);

  // The first record is still good here. As G1 must not change, the whole file has to be decoded
  // before any slot is written.
  bytes[42 + 2] = 31;  // the second name's length byte above its 30
  write_file("dat/prof3.dat", bytes);
  EXPECT_THROW(PROFF2::DEKLARUM(), codec::DamagedData) << "a wild string length";
  EXPECT_EQ(G1, before);
}

// ---- unlocking --------------------------------------------------------------

TEST_F(Skills, UnlockingByLevelAlsoRelocks) {
  give(1, skill("a", 0, 10));
  give(2, skill("b", 5, 10));
  give(3, skill("c", 6, 10));
  give(4, skill("", 0, 10));
  TUMI high = skill("d", 0, 10);
  give(61, high);
  G1.UMI[3].CZY = true;
  // At level 5, requirements of 0 and 5 unlock and 6 does not. Slot 3 was marked known beforehand
  // to show that the pass also takes knowledge away.
  PROFF2::TRUEUM(G1, 5);
  EXPECT_TRUE(G1.UMI[1].CZY);
  EXPECT_TRUE(G1.UMI[2].CZY);
  EXPECT_FALSE(G1.UMI[3].CZY) << "above the level: locked again";
  EXPECT_FALSE(G1.UMI[4].CZY) << "a free slot is never known";
  EXPECT_FALSE(G1.UMI[61].CZY) << "slots past 60 do not unlock";
}

// ---- the roll ---------------------------------------------------------------

TEST_F(Skills, UnknownSkillRollsNothing) {
  give(1, skill("skradanie", 0, 100));  // declared but locked
  G1.MANA = 50;
  // Both start as true, so the false values below must have been written by the call.
  bool czymasz = true, czywyszlo = true;
  // An unknown skill still returns true. In these tests false comes back only when there is too
  // little mana, and whether the roll succeeded is told by the last argument.
  EXPECT_TRUE(PROFF2::SPRUMI("skradanie", czymasz, czywyszlo));
  EXPECT_FALSE(czymasz);
  EXPECT_FALSE(czywyszlo);
  EXPECT_TRUE(PROFF2::SPRUMI("Skradanie", czymasz, czywyszlo));
  EXPECT_FALSE(czymasz) << "names compare byte for byte";
  EXPECT_EQ(output(), "");
  EXPECT_EQ(G1.UMI[1].PROC, 100);
}

TEST_F(Skills, SpellManaCost) {
  struct Case {
    LongInt manareq, koszt;
    bool success;
    Real cost;
  };
  // A failure costs a third of the stored cost, in whole points and unscaled.
  const Case cases[] = {{30, 1000, true, 30}, {30, 1000, false, 10}, {30, 500, true, 15},
                        {30, 500, false, 10}, {31, 1000, false, 10}, {31, 500, true, 15.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.manareq) + " at " + std::to_string(c.koszt) +
                 (c.success ? " success" : " failure"));
    // 100 % always succeeds; 0 % fails on any roll but 0.
    known(1, "kula ognia", c.success ? 100 : 0, true, c.manareq);
    G1.MANA = 100;
    G1.KOSZTMANY = c.koszt;
    // The -7 is a marker. MANALOSTREQ receives the unscaled cost on a success and must keep the
    // marker after a failure.
    PROFF2::MANALOSTREQ = -7;
    next_roll_at(time_with_roll_at_least(1));
    bool czymasz = false, czywyszlo = false;
    EXPECT_TRUE(PROFF2::SPRUMI("kula ognia", czymasz, czywyszlo));
    EXPECT_TRUE(czymasz);
    EXPECT_EQ(czywyszlo, c.success);
    EXPECT_EQ(G1.MANA, 100 - c.cost);
    EXPECT_EQ(PROFF2::MANALOSTREQ, c.success ? c.manareq : -7);
  }
}

TEST_F(Skills, SpellWithoutEnoughManaIsRefused) {
  known(1, "kula ognia", 100, true, 30);
  G1.MANA = 29;
  G1.KOSZTMANY = 500;  // a success would cost only 14.5
  PROFF2::MANALOSTREQ = -7;
  bool czymasz = false, czywyszlo = true;
  // The check compares mana with the full MANAREQ of 30, before the scaling and before any roll,
  // so nothing is spent and PROC keeps its 100.
  EXPECT_FALSE(PROFF2::SPRUMI("kula ognia", czymasz, czywyszlo));
  EXPECT_TRUE(czymasz);
  EXPECT_FALSE(czywyszlo);
  EXPECT_EQ(output(), "Nie starcza ci many.\n");
  EXPECT_EQ(G1.MANA, 29);
  EXPECT_EQ(G1.UMI[1].PROC, 100) << "a refused spell is not capped";
  EXPECT_EQ(PROFF2::MANALOSTREQ, -7);
}

TEST_F(Skills, SkillAboveCapIsCutAtItsFirstRoll) {
  // A skill may be stored above the cap of 95. It is cut down without a message when it is first
  // rolled.
  known(1, "walka", 100);
  EXPECT_TRUE(PROFF2::UMI(0, "walka"));
  EXPECT_EQ(G1.UMI[1].PROC, 95);
  EXPECT_EQ(output(), "");
}

TEST_F(Skills, RollerIsAlwaysThePlayer) {
  known(1, "kula ognia", 100, true, 30);
  G1.MANA = 40;
  G1.KOSZTMANY = 1000;
  // The first argument is 17, yet the player's own skill is rolled and his mana falls from 40 to
  // 10.
  EXPECT_TRUE(PROFF2::UMI(17, "kula ognia"));
  EXPECT_EQ(G1.MANA, 10);
}

TEST_F(Skills, SkillAtCapNeverImproves) {
  G1.INTELIGENCJA = 255;
  for (std::uint32_t s = 0; s < 300; ++s) {
    known(1, "walka", 95);
    next_roll_at(30000 + s);
    PROFF2::UMI(0, "walka");
    ASSERT_EQ(G1.UMI[1].PROC, 95) << "at second " << s;
  }
  EXPECT_EQ(output(), "");
}

// Improvement needs a successful roll of 0..4 (and a second draw above
// PROC + 100); it adds 1 or 2 and says so.
TEST_F(Skills, ImprovementOnlyOnLowSuccessfulRolls) {
  G1.INTELIGENCJA = 100;
  int improved = 0, cheaper = 0;
  for (std::uint32_t s = 0; s < 1500; ++s) {
    // Skill and mana are put back on each pass, because an improvement or a spent cost would carry
    // over into the next roll.
    known(1, "kula ognia", 10, true, 5);
    G1.MANA = 100;
    LongWord roll = next_roll_at(40000 + s);
    PROFF2::UMI(0, "kula ognia");
    int delta = G1.UMI[1].PROC - 10;
    std::string said = output();
    if (delta == 0) {
      EXPECT_EQ(said, "") << s;
      EXPECT_EQ(G1.UMI[1].MANAREQ, 5);
      continue;
    }
    ++improved;
    // At 10 % rolls up to 10 succeed, but only 0..4 can improve the skill, so a success alone is
    // not enough.
    EXPECT_LT(roll, 5u) << s;
    EXPECT_TRUE(delta == 1 || delta == 2) << delta;
    EXPECT_EQ(said, "Jesteś coraz lepszy w posługiwaniu się umiejetnością kula ognia !\n");
    if (G1.UMI[1].MANAREQ == 4) ++cheaper;
  }
  EXPECT_GT(improved, 0);
  EXPECT_GT(cheaper, 0) << "an improvement sometimes lowers the cost";
}

// A roll made in the middle of a line (a creature's blow, after its name)
// does not split it: the improvement is said after the line's end.
TEST_F(Skills, ImprovementWaitsForTheLineBeingWritten) {
  G1.INTELIGENCJA = 100;
  int improved = 0;
  for (std::uint32_t s = 0; s < 1500; ++s) {
    known(1, "parowanie", 10);
    next_roll_at(40000 + s);
    // PISZ leaves the line open and PISZLN ends it. The roll in between may improve the skill, and
    // its message has to wait for that end.
    TARVIK::PISZ("Dzika ");
    PROFF2::UMI(0, "parowanie");
    TARVIK::PISZLN("uderzenie tnie Ciebie!");
    const std::string said = output();
    if (G1.UMI[1].PROC == 10) {
      EXPECT_EQ(said, "Dzika uderzenie tnie Ciebie!\n") << s;
      continue;
    }
    ++improved;
    EXPECT_EQ(said, "Dzika uderzenie tnie Ciebie!\nJesteś coraz lepszy w posługiwaniu się umiejetnością parowanie !\n") << s;
  }
  EXPECT_GT(improved, 0);
}

// A cost at 0 stays at 0: a spell never gives mana back, and a plain skill
// never gets a cost that would make it pass for a spell.
TEST_F(Skills, ImprovementNeverMakesACostNegative) {
  G1.INTELIGENCJA = 255;
  for (std::uint32_t s = 0; s < 1500; ++s) {
    known(1, "darmowy czar", 10, true, 0);
    known(2, "plywanie", 10, false, 0);
    G1.MANA = 10;
    next_roll_at(50000 + s);
    PROFF2::UMI(0, "darmowy czar");
    // The time is set again so that the plain skill gets the same draw as the spell did.
    next_roll_at(50000 + s);
    PROFF2::UMI(0, "plywanie");
    ASSERT_EQ(G1.UMI[1].MANAREQ, 0) << s;
    ASSERT_EQ(G1.UMI[2].MANAREQ, 0) << s;
    ASSERT_LE(G1.MANA, 10.0);
  }
}

// ---- lookups ----------------------------------------------------------------

TEST_F(Skills, LookupsAndTheirSlotRanges) {
  // Three slots share one name so that the lookups can be told apart: the locked one must be
  // skipped, GETUMI takes the first known slot (22) and GETPROCENTUMI the last (33).
  give(1, skill("tropienie", 0, 11));  // locked
  known(2, "tropienie", 22);
  known(3, "tropienie", 33);
  known(70, "lot", 44);
  EXPECT_TRUE(PROFF2::CZYMASZUMI("tropienie"));
  EXPECT_TRUE(PROFF2::CZYMASZUMI("lot")) << "known in slots past 60";
  EXPECT_FALSE(PROFF2::CZYMASZUMI("nic"));

  TUMI out = skill("nietkniety", 9, 9);
  EXPECT_TRUE(PROFF2::GETUMI("tropienie", out));
  EXPECT_EQ(out.PROC, 22) << "the first known slot";
  TUMI untouched = skill("nietkniety", 9, 9);
  // On failure the output record is left as it was, so the caller has to look at the return value
  // before using it.
  EXPECT_FALSE(PROFF2::GETUMI("nic", untouched));
  EXPECT_EQ(untouched, skill("nietkniety", 9, 9));

  EXPECT_EQ(PROFF2::GETPROCENTUMI("tropienie"), 33) << "the last known slot";
  EXPECT_EQ(PROFF2::GETPROCENTUMI("lot"), 0) << "only slots 1..60";

  bool czymasz = true, czywyszlo = true;
  PROFF2::SPRUMI("lot", czymasz, czywyszlo);
  EXPECT_FALSE(czymasz) << "slots past 60 never roll";
}

// ---- script grants ----------------------------------------------------------

TEST_F(Skills, GrantOfAKnownSkill) {
  known(1, "a", 30, true, 7);
  // For a skill already known, the 50 and the 3 are not taken over. At 30 % nothing happens at
  // all.
  PROFF2::GAINUM("a", 50, 3);
  EXPECT_EQ(G1.UMI[1].PROC, 30) << "at 25 % or more nothing changes";
  EXPECT_EQ(G1.UMI[1].MANAREQ, 7);

  for (std::uint32_t s = 0; s < 40; ++s) {
    next_roll_at(1000 + s * 3);
    known(1, "a", 10, true, 1);
    PROFF2::GAINUM("a", 50, 3);
    // Below 25 % the grant adds 2 to 5 points, so 10 becomes 12..15 and not the 50 passed in.
    EXPECT_GE(G1.UMI[1].PROC, 12);
    EXPECT_LE(G1.UMI[1].PROC, 15);
    EXPECT_GE(G1.UMI[1].MANAREQ, 0) << "the cost falls by 0..2, never below 0";
    EXPECT_LE(G1.UMI[1].MANAREQ, 1);
  }
}

TEST_F(Skills, GrantUnlocksADeclaredSkill) {
  G1.LEVEL = 7;
  give(1, skill("a", 12, 20));
  PROFF2::GAINUM("a", 50, 3);
  EXPECT_TRUE(G1.UMI[1].CZY);
  // The required level drops from 12 to the player's 7. Left at 12, the next TRUEUM pass would
  // lock the skill again.
  EXPECT_EQ(G1.UMI[1].LEV, 7);
  // Unlocking adds 6 to 11 points to the declared 20, and again the 50 passed in is not used.
  EXPECT_GE(G1.UMI[1].PROC, 26);
  EXPECT_LE(G1.UMI[1].PROC, 31);
  PROFF2::TRUEUM(G1, G1.LEVEL);
  EXPECT_TRUE(G1.UMI[1].CZY) << "stays known through later unlocking passes";
}

TEST_F(Skills, GrantOfANewSkillTakesTheFirstFreeSlot) {
  std::vector<TUMI> file;
  for (int i = 1; i <= 45; ++i) file.push_back(skill(("s" + std::to_string(i)).c_str(), 0, 5));
  write_file("dat/prof1.dat", skill_file(file));
  G1.PROFESJA = 1;
  PROFF2::DEKLARUM();
  G1.LEVEL = 2;
  // Slots 1..45 hold the profession's skills, so the new one goes to 46, and this time percentage
  // and cost are taken as passed. A cost above 0 makes it a spell, while the grant with cost 0
  // further down makes a plain skill.
  PROFF2::GAINUM("nowy czar", 40, 9);
  const TUMI& u = G1.UMI[46];
  EXPECT_EQ(u.NAZWA, "nowy czar");
  EXPECT_EQ(u.LEV, 2);
  EXPECT_EQ(u.PROC, 40);
  EXPECT_TRUE(u.CZY);
  EXPECT_TRUE(u.CZAR);
  EXPECT_EQ(u.MANAREQ, 9);
  G1.MANA = 100;
  bool czymasz = false, czywyszlo = false;
  PROFF2::SPRUMI("nowy czar", czymasz, czywyszlo);
  EXPECT_TRUE(czymasz) << "slot 46 rolls";

  PROFF2::GAINUM("plywanie", 15, 0);
  EXPECT_FALSE(G1.UMI[47].CZAR);
  EXPECT_EQ(G1.UMI[47].MANAREQ, 0);
}

TEST_F(Skills, GrantPastSixtyIsKnownButNeverRolls) {
  for (int i = 1; i <= 60; ++i) give(i, skill(("s" + std::to_string(i)).c_str(), 0, 5));
  PROFF2::GAINUM("wysoki", 40, 0);
  // The first free slot is 61, which the lookup searches but the roll does not.
  EXPECT_EQ(G1.UMI[61].NAZWA, "wysoki");
  EXPECT_TRUE(PROFF2::CZYMASZUMI("wysoki"));
  bool czymasz = true, czywyszlo = true;
  PROFF2::SPRUMI("wysoki", czymasz, czywyszlo);
  EXPECT_FALSE(czymasz);
}

TEST_F(Skills, GrantWithNoRoomChangesNothing) {
  for (int i = 1; i <= 80; ++i) give(i, skill(("s" + std::to_string(i)).c_str(), 0, 5));
  TGRACZ before = G1;
  PROFF2::GAINUM("jeszcze jedna", 40, 0);
  EXPECT_EQ(G1, before);
}

TEST_F(Skills, GrantOfALongNameFindsItsSlotAgain) {
  const std::string name = "bardzo dluga nazwa umiejetnosci ponad limit";
  PROFF2::GAINUM(name, 10, 0);
  // The name is stored cut to 30 characters, so the search has to compare the cut form. With the
  // full name the second grant would find no match and fill slot 2.
  PROFF2::GAINUM(name, 10, 0);
  EXPECT_EQ(G1.UMI[1].NAZWA, name.substr(0, 30));
  EXPECT_TRUE(G1.UMI[2].NAZWA.empty()) << "the second grant improves the first slot";
  EXPECT_GT(G1.UMI[1].PROC, 10);
}

// ---- the skill list ---------------------------------------------------------

TEST_F(Skills, ListByLevelThenSlotTwoToALine) {
  TUMI a = skill("walka", 3, 45);
  TUMI b = skill("skradanie", 0, 7);
  TUMI c = skill("kula ognia", 3, 100);
  TUMI hidden = skill("ukryta", 1, 50);
  for (TUMI* u : {&a, &b, &c}) u->CZY = true;
  give(1, a);
  give(2, b);
  give(3, c);
  give(4, hidden);  // not known
  known(61, "poza lista", 50);
  PROFF2::LISTUMWAR();
  auto entry = [](const std::string& name, const std::string& digits) {
    // An entry is 36 columns plus the percent sign, with the spaces between name and digits. For
    // "skradanie" and "7" that is 9 + 26 + 1.
    return name + std::string(36 - name.size() - digits.size(), ' ') + digits + "%";
  };
  // Level 0 comes before level 3, and skills of equal level follow their slot order. The locked
  // skill and the known one in slot 61 are left out.
  EXPECT_EQ(output(), entry("skradanie", "7") + "  " + entry("walka", "45") + "\n" +
                          entry("kula ognia", "100") + "\n");
}

TEST_F(Skills, DeveloperDetailsInTheList) {
  BOOLE[56] = 1;
  TUMI u = skill("kula", 2, 9, true, 12, 'k');
  u.CZY = true;
  give(1, u);
  PROFF2::LISTUMWAR();
  // The padding counts only the name (4) and the digits (1), not the inserted details, so such an
  // entry is wider than 36 columns. A line naming the fields closes the list.
  EXPECT_EQ(output(), "kula2/12/TRUE/k" + std::string(36 - 4 - 1, ' ') + "9%\n" +
                          "nazwa/poziom/manareq/czar?/klawisz\n");
}

TEST_F(Skills, RefusalLines) {
  // NOMANA prints the same line that SPRUMI gives when it refuses a spell.
  PROFF2::NOMANA();
  PROFF2::NOLICZBA();
  PROFF2::NOCASH();
  PROFF2::NOMV();
  EXPECT_EQ(output(),
            "Nie starcza ci many.\nTo nie jest liczba.\nNie masz wystarczającej ilości "
            "pieniędzy.\nJestes za bardzo zmachany.\n");
}

// ---- the odds of a roll ------------------------------------------------------

// A skill of 50 % succeeds about half the time over rolls made in different
// seconds (51 chances in 100: a roll of 0..50). Within one second the roll
// is the same: it draws from a generator seeded with the clock's seconds.
TEST_F(Skills, RollOfFiftyPercentSucceedsHalfTheTime) {
  G1.INTELIGENCJA = 0;
  const int tries = 2000;
  int won = 0;
  for (int i = 0; i < tries; ++i) {
    known(1, "walka", 50);  // an improvement would move the odds
    const bool first = PROFF2::UMI(0, "walka");
    if (first) ++won;
    known(1, "walka", 50);
    EXPECT_EQ(PROFF2::UMI(0, "walka"), first) << "a second roll in the same second, at try " << i;
    // Moves the virtual clock on by one second, which gives the next try a new seed. Without it
    // every try would repeat the same roll.
    platform::clock::delay(1000);
  }
  output();
  // About 1020 successes are expected in 2000 tries, and the bounds allow 920 to 1120.
  EXPECT_GE(won, tries * 46 / 100) << won << " of " << tries;
  EXPECT_LE(won, tries * 56 / 100) << won << " of " << tries;
}

}  // namespace
