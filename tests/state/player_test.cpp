/*
 * Pins the byte layout of the player record and some world records, so that moving or resizing a
 * checked field fails with a number. The first test changes one field at a time and finds where
 * the image begins to differ, the second sends a filled record through encode and decode, and the
 * third checks record sizes and what a quest keeps. The tests share no state.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "state/player.h"
#include "state/quests.h"
#include "state/world.h"

namespace {

// Offset of the first byte at which two images differ.
std::size_t first_difference(const std::vector<Byte>& a, const std::vector<Byte>& b) {
  // Only the length of a bounds the loop, so b must be at least as long.
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i]) return i;
  // Equal images give the length, 8112 for the player record. No offset expected below has that
  // value, so a field missing from the encoding fails its check.
  return a.size();
}

TEST(PlayerRecord, LayoutMatchesTheSaveFormat) {
  TGRACZ zero{};
  std::vector<Byte> base = codec::encode(zero);
  ASSERT_EQ(base.size(), 8112u);

  // Each call starts from a fresh record, so just one field differs from base and the result is
  // the first byte that field changes.
  auto offset_of = [&](auto set) {
    TGRACZ g{};
    set(g);
    return first_difference(base, codec::encode(g));
  };
  EXPECT_EQ(offset_of([](TGRACZ& g) { g.NR_WERSJI = 76; }), 0u);
  EXPECT_EQ(offset_of([](TGRACZ& g) { g.WERSJA = "1.3"; }), 153u);
  // 1.0 is 3FF0000000000000 in hexadecimal; stored low byte first, it begins with six zero bytes.
  EXPECT_EQ(offset_of([](TGRACZ& g) { g.HP = 1.0; }), 202u + 6);  // a double's high bytes
  EXPECT_EQ(offset_of([](TGRACZ& g) { g.IMIE = "A"; }), 250u);
  EXPECT_EQ(offset_of([](TGRACZ& g) { g.PROFESJA = 1; }), 281u);
  EXPECT_EQ(offset_of([](TGRACZ& g) { g.LIGHT = 1; }), 296u);
  EXPECT_EQ(offset_of([](TGRACZ& g) { g.LOKAC.X = 1; }), 312u);
  EXPECT_EQ(offset_of([](TGRACZ& g) { g.PRZYSOBIE.OBJ[1].NUMER = 1; }), 318u);
  EXPECT_EQ(offset_of([](TGRACZ& g) { g.NASOBIE.SUMA = 1; }), 682u + 362);
  EXPECT_EQ(offset_of([](TGRACZ& g) { g.CWALKI = 1; }), 1046u);
  EXPECT_EQ(offset_of([](TGRACZ& g) { g.PLEC = 1; }), 1068u);
  EXPECT_EQ(offset_of([](TGRACZ& g) { g.REPUT = 1; }), 1074u);
  EXPECT_EQ(offset_of([](TGRACZ& g) { g.PLIKAREA = "a"; }), 1084u);
  EXPECT_EQ(offset_of([](TGRACZ& g) { g.TRYB = 5; }), 1100u);
  EXPECT_EQ(offset_of([](TGRACZ& g) { g.UMI[1].LEV = 1; }), 1102u);
  // Indexes count from 1 and an element takes 42 bytes: UMI[2] starts at 1102 + 42 = 1144, and
  // MANAREQ lies 36 bytes into it, at 1180.
  EXPECT_EQ(offset_of([](TGRACZ& g) { g.UMI[2].MANAREQ = 1; }), 1102u + 42 + 36);
  EXPECT_EQ(offset_of([](TGRACZ& g) { g.CZARKI[1].NUMER = 1; }), 4462u);
  EXPECT_EQ(offset_of([](TGRACZ& g) { g.MINEXP = 1; }), 5062u);
  EXPECT_EQ(offset_of([](TGRACZ& g) { g.PASKI = "a"; }), 5070u);
  EXPECT_EQ(offset_of([](TGRACZ& g) { g.QUESTBT.ILECZASU = 1; }), 5076u);
  EXPECT_EQ(offset_of([](TGRACZ& g) { g.QUESTBT.LOKACQ3.X = 1; }), 5076u + 18);
  EXPECT_EQ(offset_of([](TGRACZ& g) { g.KOSZTMANY = 1; }), 5140u);
  EXPECT_EQ(offset_of([](TGRACZ& g) { g.BOOLE_QUESTY_ZNALEZIONE[1] = true; }), 5152u);
  EXPECT_EQ(offset_of([](TGRACZ& g) { g.BOOLE_QUESTY_WYKONANE[1] = true; }), 5352u);
  EXPECT_EQ(offset_of([](TGRACZ& g) { g.BOOLE_MOBY[1] = true; }), 5552u);
  EXPECT_EQ(offset_of([](TGRACZ& g) { g.BOOLE_DRZWI[1] = true; }), 7052u);
  EXPECT_EQ(offset_of([](TGRACZ& g) { g.TRYB_TEXT = 1; }), 7552u);
  EXPECT_EQ(offset_of([](TGRACZ& g) { g.WIEZ_MORDERSTW = 1; }), 7554u);
  EXPECT_EQ(offset_of([](TGRACZ& g) { g.ILOSC_ZYC = 1; }), 7564u);
  EXPECT_EQ(offset_of([](TGRACZ& g) { g.DUMMYW[1] = 1; }), 7570u);
  EXPECT_EQ(offset_of([](TGRACZ& g) { g.DUMMYI[1] = 1; }), 7580u);
  EXPECT_EQ(offset_of([](TGRACZ& g) { g.DUMMYSTR1 = "a"; }), 7600u);
  EXPECT_EQ(offset_of([](TGRACZ& g) { g.LOKMODYF[1].PARAM = 1; }), 7856u + 4);
  EXPECT_EQ(offset_of([](TGRACZ& g) { g.UDZWIG = 1; }), 7916u);
  EXPECT_EQ(offset_of([](TGRACZ& g) { g.DUMMYSTR2 = "a"; }), 7920u);
}

TEST(PlayerRecord, EncodeThenDecodeGivesTheSameRecord) {
  TGRACZ g{};
  g.NR_WERSJI = 76;
  g.PRSTR = "{k:11}<#hhp #mm #vmv #fexp>";
  g.HP = 20.5;
  g.IMIE = "Jan";
  g.REPUT = -5;
  // The last element, since 1102 + 80 * 42 = 4462 is where CZARKI begins; a codec loop that
  // stopped one short would lose it.
  g.UMI[80].NAZWA = "walka";
  g.UMI[80].KEY = 'k';
  g.CZARKI[50].TRWANIE = -2;
  g.BOOLE_DRZWI[500] = true;
  g.LOKMODYF[10].OILE = -7;
  g.UDZWIG = 900;
  std::vector<Byte> img = codec::encode(g);
  EXPECT_EQ(codec::decode<TGRACZ>(img), g);
}

TEST(WorldRecords, SizesAndQuestImage) {
  EXPECT_EQ(codec::size_of<TPOJEMNIK>(), 402u);
  EXPECT_EQ(codec::size_of<TLOKOBJLIST>(), 376u);
  EXPECT_EQ(codec::size_of<TQUESTSPR>(), 20u);
  EXPECT_EQ(codec::size_of<TQUEST>(), 582u);
  TQUEST q;
  q.CIAG = "0036;start";
  q.IFY[1].STRIN = PStr<50>("tekst");
  q.IFY[1].NUMER = -3;
  std::vector<Byte> img = codec::encode(q);
  // the text reference is written as zeros
  for (int i = 78 + 16; i < 78 + 20 - 2; ++i) EXPECT_EQ(img[static_cast<std::size_t>(i)], 0);
  // The image holds no text behind the reference, so STRIN comes back without a value, while NUMER
  // is stored itself and survives.
  TQUEST back = codec::decode<TQUEST>(img);
  EXPECT_EQ(back.CIAG, "0036;start");
  EXPECT_EQ(back.IFY[1].NUMER, -3);
  EXPECT_FALSE(back.IFY[1].STRIN.has_value());
}

}  // namespace
