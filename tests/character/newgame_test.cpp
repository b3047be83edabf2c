/*
 * Checks how a new character is made and how an old record is brought up to date. SET_STATS rolls
 * the attributes from race and profession and derives the maxima, and USTAWTGRACZ then fills in
 * the starting values and copies those maxima into the current points, so it has to run second.
 * The draws are random, so the tests repeat a roll at many seconds of the virtual clock and accept
 * each allowed result. UPDATETGRACZ is tried on records with different version texts.
 */
#include "character/newgame.h"

#include <gtest/gtest.h>

#include <set>

#include "fixture.h"

namespace {

using chartest::CharacterTest;

class NewGame : public CharacterTest {
 protected:
  // Rolls a character at `seconds` after midnight on the virtual clock.
  static TGRACZ rolled(Byte rasa, Byte profesja, std::uint32_t seconds, TGRACZ t = {}) {
    // The time is set before the roll so that each call starts from a known second. The record
    // comes in by value, so a caller can reuse its starting attributes.
    platform::clock::set_virtual(
        true, {static_cast<int>(seconds / 3600), static_cast<int>(seconds / 60 % 60),
               static_cast<int>(seconds % 60), 0});
    t.RASA = rasa;
    t.PROFESJA = profesja;
    TARVIK::SET_STATS(t);
    return t;
  }
};

// Expected values for one race. The attributes are bases to which a draw may add 1, except
// charyzma, which is exact. The ages are written as the range of the draw plus a fixed part, so 3
// + 16 to 9 + 16 means 19 to 25 years.
struct Race {
  Byte rasa;
  int sila, inteligencja, zrecznosc, madrosc, kondycja, charyzma;
  int wiek_min, wiek_max, smierc_min, smierc_max;  // in years
};

// Profession 0 adds nothing, so the race's base and the 0-or-1 draws show.
TEST_F(NewGame, RaceBaseAttributesAndAges) {
  const Race races[] = {
      {1, 17, 12, 13, 15, 12, 12, 3 + 16, 9 + 16, 2 + 65, 24 + 65},
      {2, 19, 8, 12, 10, 15, 8, 5 + 40, 60 + 40, 2 + 200, 30 + 200},
      {3, 14, 11, 18, 14, 10, 16, 5 + 20, 35 + 20, 2 + 70, 18 + 70},
      {4, 15, 13, 15, 13, 11, 13, 3 + 30, 45 + 30, 2 + 200, 30 + 200},
  };
  for (const Race& r : races) {
    std::set<int> sila_seen;
    for (std::uint32_t t = 0; t < 40; ++t) {
      SCOPED_TRACE("race " + std::to_string(r.rasa) + " at second " + std::to_string(t));
      TGRACZ g = rolled(r.rasa, 0, 36000 + t * 7);
      auto base_or_one_more = [](int v, int base) { return v == base || v == base + 1; };
      EXPECT_TRUE(base_or_one_more(g.SILA, r.sila)) << int(g.SILA);
      EXPECT_TRUE(base_or_one_more(g.INTELIGENCJA, r.inteligencja)) << int(g.INTELIGENCJA);
      EXPECT_TRUE(base_or_one_more(g.ZRECZNOSC, r.zrecznosc)) << int(g.ZRECZNOSC);
      EXPECT_TRUE(base_or_one_more(g.MADROSC, r.madrosc)) << int(g.MADROSC);
      EXPECT_TRUE(base_or_one_more(g.KONDYCJA, r.kondycja)) << int(g.KONDYCJA);
      EXPECT_EQ(g.CHARYZMA, r.charyzma);
      // Ages are stored in days of a 300-day year and rolled in whole years, so 19 years is 5700
      // and the remainder is 0.
      EXPECT_EQ(g.WIEK % 300, 0);
      EXPECT_GE(g.WIEK / 300, r.wiek_min);
      EXPECT_LE(g.WIEK / 300, r.wiek_max);
      EXPECT_EQ(g.DZIENSMIERCI % 300, 0);
      EXPECT_GE(g.DZIENSMIERCI / 300, r.smierc_min);
      EXPECT_LE(g.DZIENSMIERCI / 300, r.smierc_max);
      sila_seen.insert(g.SILA);
    }
    // Without this check a bonus stuck at 0 or at 1 would pass all the comparisons above.
    EXPECT_EQ(sila_seen.size(), 2u) << "both draws of the strength bonus occur";
  }
}

TEST_F(NewGame, DwarfWarriorReferenceValues) {
  for (std::uint32_t t = 0; t < 30; ++t) {
    TGRACZ g = rolled(2, 7, 50000 + t * 13);
    // Race 2 starts from 19 strength and 15 condition, and profession 7 adds 2 to both. The
    // separate 0-or-1 draws then give 21 or 22 and 17 or 18.
    EXPECT_TRUE(g.SILA == 21 || g.SILA == 22) << int(g.SILA);
    EXPECT_TRUE(g.KONDYCJA == 17 || g.KONDYCJA == 18) << int(g.KONDYCJA);
    // The maxima follow from the final attributes, after bonus and draw: 1.5 times condition for
    // hit points (25.5 becomes 26), 8 times condition for movement, 2500 times strength for the
    // load and 8 times intelligence for mana.
    EXPECT_EQ(g.HPS, g.KONDYCJA == 17 ? 26 : 27);
    EXPECT_EQ(g.MVS, g.KONDYCJA == 17 ? 136 : 144);
    EXPECT_EQ(g.UDZWIGS, g.SILA == 21 ? 52500 : 55000);
    EXPECT_EQ(g.MANAS, 8 * g.INTELIGENCJA);
    EXPECT_EQ(g.HPMODER, g.KONDYCJA);
    EXPECT_EQ(g.MANAMODER, g.INTELIGENCJA);
    EXPECT_EQ(g.MVMODER, g.KONDYCJA);
  }
}

// A race outside 1..4 keeps the attributes given, so the profession's bonus
// and the derived maxima can be seen on chosen values.
TEST_F(NewGame, ProfessionBonusOnKeptAttributes) {
  struct Bonus {
    Byte prof;
    int sila, inteligencja, zrecznosc, madrosc, kondycja;
  };
  const Bonus bonuses[] = {
      {1, 0, 2, 0, 2, 0}, {2, 0, 2, 0, 0, 2}, {3, 0, 0, 2, 0, 2},  {4, 0, 2, 0, 2, 0},
      {5, 0, 2, 0, 2, 0}, {6, 2, 0, 0, 0, 2}, {7, 2, 0, 0, 0, 2},  {8, 0, 1, 2, 0, 1},
      {9, 0, 0, 2, 0, 2}, {0, 0, 0, 0, 0, 0}, {10, 0, 0, 0, 0, 0},
  };
  for (const Bonus& b : bonuses)
    for (std::uint32_t t = 0; t < 12; ++t) {
      SCOPED_TRACE("profession " + std::to_string(b.prof) + " at second " + std::to_string(t));
      TGRACZ start{};
      // Each attribute starts at a different value, so a bonus added to the wrong one shows up.
      start.SILA = 10;
      start.INTELIGENCJA = 20;
      start.ZRECZNOSC = 30;
      start.MADROSC = 40;
      start.KONDYCJA = 50;
      start.CHARYZMA = 60;
      start.WIEK = 1234;
      start.DZIENSMIERCI = 5678;
      TGRACZ g = rolled(0, b.prof, 40000u + b.prof * 100u + t * 11, start);
      // What is left after the starting value and the profession's bonus is the random draw, which
      // may only be 0 or 1.
      auto extra = [](int now, int before, int bonus) { return now - before - bonus; };
      for (int e : {extra(g.SILA, 10, b.sila), extra(g.INTELIGENCJA, 20, b.inteligencja),
                    extra(g.ZRECZNOSC, 30, b.zrecznosc), extra(g.MADROSC, 40, b.madrosc),
                    extra(g.KONDYCJA, 50, b.kondycja)})
        EXPECT_TRUE(e == 0 || e == 1) << e;
      EXPECT_EQ(g.CHARYZMA, 60);
      EXPECT_EQ(g.WIEK, 1234);
      EXPECT_EQ(g.DZIENSMIERCI, 5678);
    }
}

// Maximum hit points: 1.5 x condition to the nearest, ties to the even one.
TEST_F(NewGame, HitPointsRoundHalfToEven) {
  // Only odd conditions give a tie: 11 gives 16.5 and rounds down to 16, while 13 gives 19.5 and
  // rounds up to 20. The table runs to 19 because a start of 18 can still gain 1.
  const std::pair<int, int> expected[] = {{10, 15}, {11, 16}, {12, 18}, {13, 20}, {14, 21},
                                          {15, 22}, {16, 24}, {17, 26}, {18, 27}, {19, 28}};
  std::set<int> checked;
  for (int k = 10; k <= 18; ++k) {
    for (std::uint32_t t = 0; t < 12; ++t) {
      TGRACZ start{};
      start.KONDYCJA = static_cast<Byte>(k);
      TGRACZ g = rolled(0, 0, 30000 + t * 17 + static_cast<std::uint32_t>(k), start);
      for (auto [kondycja, hps] : expected) {
        if (g.KONDYCJA != kondycja) continue;
        EXPECT_EQ(g.HPS, hps) << "KONDYCJA " << kondycja;
        checked.insert(kondycja);
      }
    }
  }
  // The draw decides which conditions turn up, so this makes sure the tie cases were really
  // reached.
  for (int k : {11, 13, 15, 17}) EXPECT_TRUE(checked.count(k)) << k;
}

TEST_F(NewGame, NewGameDefaults) {
  TGRACZ& g = G1;
  // These stand in for what SET_STATS would have left. USTAWTGRACZ builds on them: HP starts at
  // 26, and a strength of 21 gives a load limit of 52500.
  g.HPS = 26;
  g.MANAS = 64;
  g.MVS = 136;
  g.SILA = 21;
  // Leftovers that a new game clears.
  g.CZARKI[3] = {7, 5, 2};
  g.BOOLE_QUESTY_ZNALEZIONE[17] = true;
  g.BOOLE_QUESTY_WYKONANE[200] = true;
  g.PASKI = "hmv";
  g.QUESTBT.RQ = 3;
  g.QUESTBT.ILECZASU = 99;
  g.QUESTBT.OBJSEEK = 12;
  TARVIK::USTAWTGRACZ(g);

  // The fixture zeroes BOOLE, so a 1 here can only come from USTAWTGRACZ.
  for (int f : {23, 47, 46, 34}) EXPECT_EQ(BOOLE[f], 1) << "flag " << f;
  EXPECT_EQ(g.ILOSC_ZYC, 8);
  EXPECT_EQ(g.CMOWY, 10);
  EXPECT_EQ(g.CWALKI, 100);
  EXPECT_EQ(g.DZIEN, 1);
  EXPECT_EQ(g.CZAS, 1259);
  EXPECT_EQ(g.TRENS, 4);
  EXPECT_EQ(g.PRAK, 6);
  EXPECT_EQ(g.MODDAM, 1);
  EXPECT_EQ(g.MORALE, 80);
  EXPECT_EQ(g.REPUT, 5);
  EXPECT_EQ(g.KOSZTMANY, 1000);
  EXPECT_EQ(g.WSP_MAG_DAM, 100);
  EXPECT_EQ(g.HP, 26.0);
  EXPECT_EQ(g.MANA, 64.0);
  EXPECT_EQ(g.MV, 136.0);
  EXPECT_EQ(g.PRSTR, "{k:11}<#hhp #mm #vmv #fexp>");
  EXPECT_EQ(g.NR_WERSJI, 76);
  EXPECT_TRUE(g.PASKI.empty());
  EXPECT_EQ(g.UDZWIG, 900);
  EXPECT_EQ(g.UDZWIGS, 52500);
  EXPECT_EQ(g.LEVEL, 0);

  // PRZYSOBIE begins with one entry, at index 1: 90 pieces of object 500. SUMA counts the pieces,
  // not the entries.
  EXPECT_EQ(g.PRZYSOBIE.LAST, 1);
  EXPECT_EQ(g.PRZYSOBIE.OBJ[1].NUMER, 500);
  EXPECT_EQ(g.PRZYSOBIE.OBJ[1].ILOSC, 90);
  EXPECT_EQ(g.PRZYSOBIE.SUMA, 90);
  EXPECT_EQ(g.PRZYSOBIE.CZYP, 0);
  EXPECT_EQ(g.NASOBIE.CZYP, 1);
  EXPECT_EQ(g.NASOBIE.SUMA, 0);

  EXPECT_EQ(g.QUESTBT.RQ, 0);
  EXPECT_EQ(g.QUESTBT.ILECZASU, 0);
  // This member must end up true while the numbers beside it go to 0, so zeroing the whole quest
  // record would not be enough.
  EXPECT_TRUE(g.QUESTBT.CZYDOSTANIESZ);
  EXPECT_EQ(g.QUESTBT.OBJSEEK, 0);
  for (const auto& c : g.CZARKI) EXPECT_EQ(c, TCZARSLOT{});
  for (bool b : g.BOOLE_QUESTY_ZNALEZIONE) EXPECT_FALSE(b);
  for (bool b : g.BOOLE_QUESTY_WYKONANE) EXPECT_FALSE(b);
}

TEST_F(NewGame, RolledCharacterStartsAtItsMaxima) {
  G1.RASA = 4;
  G1.PROFESJA = 4;
  TARVIK::SET_STATS(G1);
  TARVIK::USTAWTGRACZ(G1);
  EXPECT_EQ(G1.HP, G1.HPS);
  EXPECT_EQ(G1.MANA, G1.MANAS);
  EXPECT_EQ(G1.MV, G1.MVS);
  EXPECT_EQ(G1.UDZWIGS, 2500 * G1.SILA);
}

TEST_F(NewGame, CharismaUpgradeOfOldRecords) {
  // Race 4 gets 14 here, while the race table above expects 13 from SET_STATS, so the two sets of
  // values cannot be merged.
  const std::pair<Byte, Byte> charyzma[] = {{1, 12}, {2, 8}, {3, 16}, {4, 14}};
  for (auto [rasa, expected] : charyzma) {
    TGRACZ t{};
    t.RASA = rasa;
    t.CHARYZMA = 3;
    t.WERSJA = "1.2d";
    TARVIK::UPDATETGRACZ(t);
    EXPECT_EQ(t.CHARYZMA, expected) << "race " << int(rasa);
  }
  // The version text has to equal "1.2d" exactly. A shorter, longer, newer or empty one leaves the
  // whole record alone.
  for (const char* wersja : {"1.3", "1.2", "", "1.2dx"}) {
    TGRACZ t{};
    t.RASA = 1;
    t.CHARYZMA = 3;
    t.WERSJA = wersja;
    TGRACZ before = t;
    TARVIK::UPDATETGRACZ(t);
    EXPECT_EQ(t, before) << wersja;
  }
  TGRACZ odd{};
  // A race outside 1..4 has no value to take, so the old charisma stays even with the matching
  // version.
  odd.RASA = 9;
  odd.CHARYZMA = 3;
  odd.WERSJA = "1.2d";
  TARVIK::UPDATETGRACZ(odd);
  EXPECT_EQ(odd.CHARYZMA, 3);
}

// This number is separate from NR_WERSJI, which USTAWTGRACZ sets to 76.
TEST_F(NewGame, VersionNumber) { EXPECT_EQ(TARVIK::AKTWERSJA(), 13); }

}  // namespace
