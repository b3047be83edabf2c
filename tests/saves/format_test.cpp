// The save file's layout, read back byte by byte, and the round trip of a
// game with every block filled.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "saves/save_fixture.h"

namespace {

using savetest::SaveGame;

constexpr std::size_t kQuest = 582, kContainer = 402, kPile = 376;

// Little-endian reads straight from the file, without the codec.
Word word_at(const std::vector<Byte>& f, std::size_t at) { return static_cast<Word>(f.at(at) | f.at(at + 1) << 8); }
LongInt long_at(const std::vector<Byte>& f, std::size_t at) {
  LongWord v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | f.at(at + static_cast<std::size_t>(i));
  return static_cast<LongInt>(v);
}
double real_at(const std::vector<Byte>& f, std::size_t at) {
  double d;
  std::memcpy(&d, f.data() + at, 8);  // the file's double, as the platform stores it (little-endian)
  return d;
}
std::string str_at(const std::vector<Byte>& f, std::size_t at) {
  return std::string(reinterpret_cast<const char*>(f.data() + at + 1), f.at(at));
}

// A game with something in every block. With `conditions` the quests carry
// compiled conditions, which a load clears.
void fill(bool conditions) {
  G1.IMIE = "Jan";
  G1.RASA = 1;
  G1.PROFESJA = 7;
  G1.LEVEL = 3;
  G1.LOKAC = TLOKWSP{285, 338, 13};
  G1.PLIKAREA = "miasto.are";
  G1.CZAS = 1264;
  G1.DZIEN = 12;
  G1.HP = 17.25;
  G1.PRSTR = "{k:11}<#hhp #mm #vmv #fexp>";
  G1.PRZYSOBIE.OBJ[1] = {500, 90};
  G1.PRZYSOBIE.OBJ[2] = {30, 2};
  G1.PRZYSOBIE.LAST = 2;
  G1.PRZYSOBIE.SUMA = 92;
  G1.NASOBIE.OBJ[1] = {553, 1};
  G1.NASOBIE.LAST = 1;
  G1.NASOBIE.CZYP = 1;
  G1.UMI[80].NAZWA = "sztylet mrozu";
  G1.CZARKI[50] = {140, 300, 2};
  G1.BOOLE_MOBY[1500] = true;
  G1.BOOLE_DRZWI[500] = true;
  G1.DUMMYSTR2 = "koniec";
  for (int i = 1; i <= 100; ++i) {
    TSHOP& s = SHOP[i];
    s.MOBIK = static_cast<Word>(i);
    s.TYP = static_cast<Byte>(i % 7);
    s.CZYRES = i % 2 == 0;
    s.LIST.OBJ[1] = {static_cast<Word>(100 + i), i};
    s.LIST.LAST = 1;
    s.LIST.SUMA = static_cast<Word>(i);
  }
  for (int i = 1; i <= 40; ++i) MMM[i] = MOBIK2{i * 1.5, 0, 0, i * 30, i % 3 == 0};
  for (int n = 1; n <= 1500; ++n)
    MOBY[n] = TMOBIK{-n, n % 60, n % 5 ? 0 : n,
                     TLOKWSP{static_cast<Word>(n), static_cast<Word>(n + 1), static_cast<Word>(n % 20)}};
  for (int q = 240; q <= 279; ++q) {
    MOBQ[q].IMIE = "stwor " + std::to_string(q);
    MOBQ[q].ZMATRYCY = static_cast<Word>(q - 200);
    MOBQ[q].ID = "q" + std::to_string(q);
    MOBQ[q].INF.NUMER = static_cast<Word>(q);
    MOBQ[q].INF.RASA = 3;
    MOBQ[q].INF.MORALE = -4;
    MOBQ[q].INF.PARAM[2] = 5;
  }
  for (int a = 1; a <= 40; ++a) {
    ALIAS[a].CO = "a" + std::to_string(a);
    ALIAS[a].DALEJ = "north;south;";
  }
  for (int f = 1; f <= 3000; ++f) BOOLE[f] = f % 3 == 0;
  BOOLE[6] = 3;
  for (int i = 0; i <= 9; ++i) ROZKHIST.ROZKAZY[i] = "rozkaz " + std::to_string(i);
  ROZKHIST.AKT = 4;

  const char* labels[] = {"0036;start", "0012;w", "0050;kmr"};
  for (int k = 0; k < 3; ++k) {
    TQUEST q;
    q.CIAG = labels[k];
    q.COUNT = k == 2 ? 100000 : -7 * k;
    q.KIERLICZ = k != 1;
    q.CZYC = k == 0;
    q.REJESTRED = true;
    q.ILEIF = 2;
    q.IFY[1] = TQUESTSPR{static_cast<ShortInt>(conditions ? 2 : 0), 120, 2, -1, PStr<50>("33dzi"),
                         static_cast<Byte>(conditions ? 2 : 0)};
    q.IFY[2] = TQUESTSPR{static_cast<ShortInt>(conditions ? -5 : 0), k, 0, 0, std::nullopt, 0};
    q.IFY[25].WARTOSC3 = 77;
    ASSERT_TRUE(QLISTTAB::INSERT_L(q, QLISTTAB::ENDL(QUESTT), QUESTT));
  }
  L_TPOJ_POSITION pp = QLIST::TPOJ_FIRST(SWIAT.POJEMNIKI);
  for (int k = 0; k < 3; ++k) {
    TPOJEMNIK c;
    c.NAZWA = std::string("\x9a\x81") + "skrzynia" + std::to_string(k);  // kept scrambled
    c.WSP = TLOKWSP{static_cast<Word>(400 + k), 105, 60};
    c.OL.OBJ[1] = {static_cast<Word>(716 + k), 3};
    c.OL.OBJ[60] = {1211, 1};
    c.OL.LAST = 60;
    QLIST::TPOJ_INSERT_L(c, pp, SWIAT.POJEMNIKI);
    pp = QLIST::TPOJ_NEXT(pp, SWIAT.POJEMNIKI);
  }
  L_TLOKOBJ_POSITION lp = QLIST::TLOKOBJ_FIRST(SWIAT.LOKOBJE);
  for (int k = 0; k < 2; ++k) {
    TLOKOBJLIST p;
    p.WSP = TLOKWSP{static_cast<Word>(290 + k), 163, 10};
    p.OL.OBJ[1] = {1217, 1 + k};
    p.OL.LAST = 1;
    p.OL.SUMA = static_cast<Word>(1 + k);
    p.WOLNOKASOWAC = k == 0;
    p.TIMER = 5 + k;
    QLIST::TLOKOBJ_INSERT_L(p, lp, SWIAT.LOKOBJE);
    lp = QLIST::TLOKOBJ_NEXT(lp, SWIAT.LOKOBJE);
  }
}

std::size_t containers_at(const std::vector<Byte>& f) { return saves::FIXED_SIZE + 2 + word_at(f, saves::FIXED_SIZE) * kQuest; }
std::size_t piles_at(const std::vector<Byte>& f) {
  std::size_t at = containers_at(f);
  return at + 2 + word_at(f, at) * kContainer;
}

// What a load followed by a save makes of a file, worked out on the bytes:
// each quest's conditions lose their code and chain index, the containers
// and the piles come in the reverse order.
std::vector<Byte> loaded_and_saved(std::vector<Byte> f) {
  for (std::size_t q = 0; q < word_at(f, saves::FIXED_SIZE); ++q)
    for (std::size_t c = 0; c < 25; ++c) {
      const std::size_t at = saves::FIXED_SIZE + 2 + q * kQuest + 78 + c * 20;
      f[at] = 0;       // NUMER
      f[at + 18] = 0;  // NEXT
    }
  auto reverse_records = [&](std::size_t at, std::size_t size) {
    const std::size_t n = word_at(f, at);
    auto record = [&](std::size_t k) { return f.begin() + static_cast<std::ptrdiff_t>(at + 2 + k * size); };
    for (std::size_t i = 0; i < n / 2; ++i) std::swap_ranges(record(i), record(i + 1), record(n - 1 - i));
  };
  reverse_records(containers_at(f), kContainer);
  reverse_records(piles_at(f), kPile);
  return f;
}

TEST_F(SaveGame, ANewGameWritesTheFixedPartAndThreeEmptyLists) {
  EXPECT_EQ(saves::FIXED_SIZE, 83408u);
  G1.IMIE = "Jan";
  ASSERT_TRUE(MAIN::SAVE());
  const auto f = file(1);
  ASSERT_EQ(f.size(), 83414u);
  EXPECT_EQ(word_at(f, 83408), 0);
  EXPECT_EQ(word_at(f, 83410), 0);
  EXPECT_EQ(word_at(f, 83412), 0);
  EXPECT_EQ(text.take(), "");  // the writer prints nothing on success
}

TEST_F(SaveGame, BlocksLieWhereTheFormatPutsThem) {
  fill(true);
  ASSERT_TRUE(MAIN::SAVE());
  const auto f = file(1);
  ASSERT_EQ(f.size(), 83408u + 2 + 3 * kQuest + 2 + 3 * kContainer + 2 + 2 * kPile);

  // The player record, stamped with the version.
  EXPECT_EQ(word_at(f, 0), 76);
  EXPECT_EQ(str_at(f, 153), "1.3");
  EXPECT_EQ(str_at(f, 250), "Jan");
  EXPECT_EQ(f[281], 7);
  EXPECT_EQ(f[310], 3);
  EXPECT_EQ(word_at(f, 312), 285);
  EXPECT_EQ(word_at(f, 316), 13);
  EXPECT_EQ(word_at(f, 318), 500);  // PRZYSOBIE.OBJ[1]
  EXPECT_EQ(long_at(f, 320), 90);
  EXPECT_EQ(f[318 + 360], 2);
  EXPECT_EQ(word_at(f, 682), 553);  // NASOBIE
  EXPECT_EQ(word_at(f, 1050), 1264);
  EXPECT_EQ(str_at(f, 1084), "miasto.are");
  EXPECT_EQ(str_at(f, 1102 + 79 * 42 + 2), "sztylet mrozu");
  EXPECT_EQ(long_at(f, 4462 + 49 * 12), 140);
  EXPECT_EQ(f[5552 + 1499], 1);
  EXPECT_EQ(f[7052 + 499], 1);
  EXPECT_EQ(str_at(f, 7920), "koniec");

  // Shops: the stock, the trader, the type, the turnover flag.
  EXPECT_EQ(word_at(f, 8112), 101);
  EXPECT_EQ(word_at(f, 8112 + 364), 1);
  EXPECT_EQ(word_at(f, 8112 + 99 * 368 + 364), 100);
  EXPECT_EQ(f[8112 + 99 * 368 + 366], 100 % 7);
  EXPECT_EQ(f[8112 + 99 * 368 + 367], 1);

  EXPECT_EQ(real_at(f, 44912), 1.5);
  EXPECT_EQ(long_at(f, 44912 + 39 * 24 + 12), 1200);
  EXPECT_EQ(f[44912 + 2 * 24 + 16], 1);  // MMM[3].REMOVAL

  EXPECT_EQ(long_at(f, 45872), -1);
  EXPECT_EQ(long_at(f, 45872 + 1499 * 18 + 4), 1500 % 60);
  EXPECT_EQ(word_at(f, 45872 + 1499 * 18 + 12), 1500);

  EXPECT_EQ(str_at(f, 72872), "stwor 240");
  EXPECT_EQ(word_at(f, 72872 + 30), 40);
  EXPECT_EQ(str_at(f, 72872 + 32), "q240");
  EXPECT_EQ(word_at(f, 72872 + 39 * 54 + 38), 279);

  EXPECT_EQ(str_at(f, 75032), "a1");
  EXPECT_EQ(str_at(f, 75032 + 39 * 112 + 11), "north;south;");

  EXPECT_EQ(f[79512], 0);
  EXPECT_EQ(f[79512 + 2], 1);  // flag 3
  EXPECT_EQ(f[79512 + 5], 3);  // flag 6 holds the light level
  EXPECT_EQ(f[79512 + 2999], 1);

  EXPECT_EQ(str_at(f, 82512), "rozkaz 0");
  EXPECT_EQ(str_at(f, 82512 + 9 * 81), "rozkaz 9");
  EXPECT_EQ(f[82512 + 891], 4);

  // The quests in list order; the text reference is written as zeros.
  EXPECT_EQ(word_at(f, 83408), 3);
  EXPECT_EQ(str_at(f, 83410), "0036;start");
  EXPECT_EQ(str_at(f, 83410 + 2 * kQuest), "0050;kmr");
  EXPECT_EQ(long_at(f, 83410 + 2 * kQuest + 72), 100000);
  const std::size_t ify = 83410 + 78;
  EXPECT_EQ(f[ify], 2);
  EXPECT_EQ(long_at(f, ify + 2), 120);
  EXPECT_EQ(long_at(f, ify + 10), -1);
  EXPECT_EQ(long_at(f, ify + 14), 0);
  EXPECT_EQ(f[ify + 18], 2);
  EXPECT_EQ(long_at(f, ify + 24 * 20 + 10), 77);
  EXPECT_EQ(f[83410 + 578], 2);  // ILEIF
  EXPECT_EQ(f[83410 + 580], 1);  // REJESTRED

  const std::size_t c = containers_at(f);
  EXPECT_EQ(word_at(f, c), 3);
  EXPECT_EQ(str_at(f, c + 2), "\x9a\x81skrzynia0");
  EXPECT_EQ(word_at(f, c + 2 + 32), 400);
  EXPECT_EQ(word_at(f, c + 2 + 2 * kContainer + 32), 402);
  EXPECT_EQ(f[c + 2 + 38 + 360], 60);

  const std::size_t p = piles_at(f);
  EXPECT_EQ(word_at(f, p), 2);
  EXPECT_EQ(word_at(f, p + 2), 290);
  EXPECT_EQ(f[p + 2 + 370], 1);
  EXPECT_EQ(long_at(f, p + 2 + kPile + 372), 6);
  EXPECT_EQ(p + 2 + 2 * kPile, f.size());
}

// Save, load, save: the same bytes but for the cleared conditions and the
// reversed world lists; a second round reverses the lists back.
TEST_F(SaveGame, RoundTripOfAFullGame) {
  fill(true);
  ASSERT_TRUE(MAIN::SAVE());
  const auto first = file(1);
  blank();

  bool failed = false;
  MAIN::LOAD(1, failed);
  ASSERT_FALSE(failed);
  EXPECT_EQ(SLOT, 1);
  ASSERT_TRUE(MAIN::SAVE());
  const auto second = file(1);
  EXPECT_TRUE(second == loaded_and_saved(first));

  blank();
  MAIN::LOAD(1, failed);
  ASSERT_FALSE(failed);
  ASSERT_TRUE(MAIN::SAVE());
  EXPECT_TRUE(file(1) == loaded_and_saved(loaded_and_saved(first)));
  EXPECT_EQ(text.take(), "");
}

TEST_F(SaveGame, SaveLoadTwiceGivesBackTheFirstFile) {
  fill(false);
  ASSERT_TRUE(MAIN::SAVE());
  const auto first = file(1);
  for (int round = 0; round < 2; ++round) {
    blank();
    bool failed = false;
    MAIN::LOAD(1, failed);
    ASSERT_FALSE(failed);
    ASSERT_TRUE(MAIN::SAVE());
  }
  EXPECT_TRUE(file(1) == first);
}

// A loaded game: the quests in their saved order with their conditions to
// be compiled afresh, the world lists reversed, everything else as saved.
TEST_F(SaveGame, WhatALoadPutsInMemory) {
  fill(true);
  const auto saved = now();
  ASSERT_TRUE(MAIN::SAVE());
  blank();
  bool failed = false;
  MAIN::LOAD(1, failed);
  ASSERT_FALSE(failed);
  const auto loaded = now();

  saves::Fixed expected = saved->fixed;
  expected.G1.NR_WERSJI = 76;
  expected.G1.WERSJA = "1.3";
  EXPECT_TRUE(loaded->fixed == expected);

  ASSERT_EQ(loaded->quests.size(), 3u);
  for (std::size_t k = 0; k < 3; ++k) {
    const TQUEST& q = loaded->quests[k];
    EXPECT_EQ(q.CIAG, saved->quests[k].CIAG);
    EXPECT_EQ(q.COUNT, saved->quests[k].COUNT);
    for (const TQUESTSPR& s : q.IFY) {
      EXPECT_EQ(s.NUMER, 0);
      EXPECT_EQ(s.NEXT, 0);
      EXPECT_FALSE(s.STRIN.has_value());
    }
    EXPECT_EQ(q.IFY[1].WARTOSC1, 120);
    EXPECT_EQ(q.IFY[25].WARTOSC3, 77);
  }
  auto containers = saved->containers;
  auto piles = saved->piles;
  std::reverse(containers.begin(), containers.end());
  std::reverse(piles.begin(), piles.end());
  EXPECT_TRUE(loaded->containers == containers);
  EXPECT_TRUE(loaded->piles == piles);
}

// A stored shop without a trader leaves the shop declared at start-up.
TEST_F(SaveGame, ShopsWithoutATraderKeepTheDeclaredOnes) {
  fill(false);
  SHOP[5] = TSHOP{};
  ASSERT_TRUE(MAIN::SAVE());
  TSHOP declared;
  declared.MOBIK = 0;
  declared.TYP = 9;
  declared.LIST.OBJ[1] = {88, 4};
  declared.LIST.LAST = 1;
  blank();
  SHOP[5] = declared;
  SHOP[6] = declared;
  bool failed = false;
  MAIN::LOAD(1, failed);
  ASSERT_FALSE(failed);
  EXPECT_TRUE(SHOP[5] == declared);
  EXPECT_EQ(SHOP[6].MOBIK, 6);
}

// Saves of version 61 knew 52 shops; four of the later ones are kept as
// declared and the rest are emptied.
TEST_F(SaveGame, ShopsOfAVersion61Save) {
  fill(false);
  auto image = now();
  TSHOP declared;
  declared.TYP = 9;
  blank();
  for (auto& s : SHOP) s = declared;
  saves::commit(*image, saves::Commit::FROM_FILE, 61);
  EXPECT_EQ(SHOP[52].MOBIK, 52);
  for (int i = 53; i <= 56; ++i) EXPECT_TRUE(SHOP[i] == declared) << i;
  for (int i = 57; i <= 100; ++i) EXPECT_TRUE(SHOP[i] == TSHOP{}) << i;
}

// Damage of every kind the checks catch: the size against the counts, the
// string length bytes, the list counts, the quest limit, indexes.
TEST_F(SaveGame, DamagedFilesAreRefusedByTheDecoder) {
  fill(false);
  ASSERT_TRUE(MAIN::SAVE());
  const auto good = file(1);
  const std::size_t p = piles_at(good);
  struct Case {
    const char* what;
    std::vector<Byte> bytes;
  };
  auto with = [&](std::size_t at, Byte b) {
    auto f = good;
    f.at(at) = b;
    return f;
  };
  auto cut_to = [&](std::size_t n) {
    return std::vector<Byte>(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n));
  };
  auto longer = good;
  longer.push_back(0);
  // 41 quests, the file as long as the count says.
  auto many = cut_to(83408);
  many.push_back(41);
  many.push_back(0);
  for (int q = 0; q < 41; ++q) many.insert(many.end(), good.begin() + 83410, good.begin() + 83410 + kQuest);
  many.insert(many.end(), 4, 0);
  const Case cases[] = {
      {"truncated by a byte", cut_to(good.size() - 1)},
      {"only the player record", cut_to(8112)},
      {"only the fixed part", cut_to(83408)},
      {"empty", {}},
      {"a byte too many", longer},
      {"name length above 30", with(250, 31)},
      {"alias name length above 10", with(75032, 11)},
      {"history line length above 80", with(82512, 81)},
      {"history position 10", with(82512 + 891, 10)},
      {"item list of 61 entries", with(p + 2 + 6 + 360, 61)},
      {"pile count one too many", with(p, 3)},
      {"wound record of a creature above 1500", with(44912 + 12 + 1, 0x06)},
      {"41 quests", many},
  };
  saves::Image image;
  for (const Case& c : cases) EXPECT_THROW(saves::decode(c.bytes, image), codec::DamagedData) << c.what;
  EXPECT_NO_THROW(saves::decode(good, image));
}

}  // namespace
