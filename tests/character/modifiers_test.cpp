/*
 * Checks modifier lists from their text form to their effect on the player. The first tests turn
 * texts such as "+5h-2a" into pairs of amount and code and look amounts up again, without a
 * player. The later ones load a sample record into G1, apply a list with CZYTMOD(true, ...),
 * revert it with CZYTMOD(false, ...) and compare the record. Codes that switch effects need a
 * catalogue entry, which the fixture writes for effect 7.
 */
#include "character/modifiers.h"

#include <gtest/gtest.h>

#include <functional>

#include "character/effects.h"
#include "codec/cp1250.h"
#include "fixture.h"

namespace {

using chartest::CharacterTest;

// Slot 4 is filled beforehand, so a comparison with list() fails if parsing leaves old pairs
// behind the new ones.
TMODYF parsed(const std::string& text) {
  TMODYF m;
  m[4] = {99, 9};  // leftovers are cleared
  COMMON::CIAGTOTMODYF(text, m);
  return m;
}

// Slots count from 1 and the unused ones keep their default, so two lists compare equal only if
// their tails are empty too. There is room for ten pairs and no check here.
TMODYF list(std::initializer_list<TMODYF_PAIR> pairs) {
  TMODYF m;
  int i = 1;
  for (const auto& p : pairs) m[i++] = p;
  return m;
}

TEST(ModifierText, PairsOfSignDigitsAndLetter) {
  EXPECT_EQ(parsed("+5h-2a+1l"), list({{5, 2}, {-2, 5}, {1, 21}}));
  EXPECT_EQ(parsed("+0h"), list({{0, 2}}));
  EXPECT_EQ(parsed(""), list({}));
  // The first eight digits are kept, giving 12345678, and the ninth is skipped without ending the
  // pair: the letter s still sets code 18.
  EXPECT_EQ(parsed("+123456789s"), list({{12345678, 18}})) << "digits past eight are dropped";
  EXPECT_EQ(parsed("+3q"), list({{3, 0}})) << "a letter that is no code";
  EXPECT_EQ(parsed("-5h 3a"), list({{-5, 2}, {-3, 5}})) << "no sign: the previous one holds";
  EXPECT_EQ(parsed("+7"), list({{7, 0}})) << "text ending before the letter";
}

// A letter's code is its position in this string, counted from 1, and case matters: m is 1 but M
// is 6, b is 20 but B is 9.
TEST(ModifierText, EveryLetterHasItsCode) {
  const std::string letters = "mhrdaMHRBGSPNJiwzscblDZpo@Ctvxy";
  for (std::size_t i = 0; i < letters.size(); ++i) {
    EXPECT_EQ(parsed(std::string("+1") + letters[i])[1].PARAM, i + 1) << letters[i];
    EXPECT_EQ(COMMON::KODMODYF(letters[i]), i + 1);
  }
}

// A list holds ten pairs: the text of an eleventh is never stored anywhere.
TEST(ModifierText, StopsAfterTenPairs) {
  std::string text;
  for (int i = 1; i <= 12; ++i) text += "+" + std::to_string(i) + "h";
  // The number sits behind the list, so that a pair written past the tenth slot would show as a
  // changed 4242.
  struct Guarded {
    TMODYF m;
    LongInt after = 4242;
  } g;
  EXPECT_NO_THROW(COMMON::CIAGTOTMODYF(text, g.m));
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(g.m[i], (TMODYF_PAIR{i, 2}));
  EXPECT_EQ(g.after, 4242);
}

// Amounts of a repeated code are not summed: code 2 stands here with 5 and -4, and the answer is
// -4, not 1. A code missing from the list gives 0, the same as a pair with amount 0.
TEST(ModifierText, AmountOfTheLastPairWithACode) {
  TMODYF m = list({{5, 2}, {3, 1}, {-4, 2}});
  EXPECT_EQ(COMMON::ILEWTMODYF(2, m), -4);
  EXPECT_EQ(COMMON::ILEWTMODYF(1, m), 3);
  EXPECT_EQ(COMMON::ILEWTMODYF(7, m), 0);
}

class Modifiers : public CharacterTest {
 protected:
  void SetUp() override {
    // The base setup has to run first, since it moves into the temporary directory where the
    // catalogue is then written.
    CharacterTest::SetUp();
    TCZAR timed{};
    timed.NUMER = 7;
    timed.OKRES = 10;
    timed.NAZWA = "siła olbrzyma"_w;
    timed.CZARIN = "Rośniesz."_w;
    timed.CZAROUT = "Malejesz.";
    // While it lasts, the effect adds 3 to SILA (code 18) and takes 2 from AC (code 5).
    timed.MODYF = list({{3, 18}, {-2, 5}});
    write_file(effects::CATALOGUE, catalogue({timed}));
  }

  // A record with every field the codes reach set, some near their wrap.
  static TGRACZ sample() {
    TGRACZ g{};
    g.MANAS = 40;
    g.HPS = 26;
    // Seven below the largest LongInt, so the amount 300 already wraps it, just as an INTELIGENCJA
    // of 250 wraps past 255.
    g.MVS = 2147483640;
    g.MODDAM = 1;
    g.AC = -3;
    // This and the HP below are exact in binary, so adding and subtracting whole amounts can
    // restore them to the last bit.
    g.MANA = 12.5;
    g.HP = 20.25;
    g.MV = 100;
    g.LICZG = 10;
    g.LICZS = 20;
    g.LICZP = 30;
    g.MANAMODER = 11;
    g.HPMODER = 12;
    g.INTELIGENCJA = 250;
    g.MADROSC = 3;
    g.ZRECZNOSC = 14;
    g.SILA = 21;
    g.KONDYCJA = 17;
    g.LIGHT = 0;
    g.MVMODER = 17;
    g.TERMOD = 4;
    g.KOSZTMANY = 1000;
    g.WSP_MAG_DAM = 100;
    g.TRYB = 5;
    return g;
  }
};

// Applying then reverting any list restores the record exactly: every
// code, with amounts that wrap bytes and longints and with effects switched
// on and off.
TEST_F(Modifiers, RevertRestoresTheRecordForEveryCode) {
  for (Byte code = 0; code <= 40; ++code) {
    if (code == 26 || code == 28) continue;  // a script; a value set, not added
    for (LongInt oile : {1, -1, 7, 300, -100000, 2147483647}) {
      // An effect given by "-n" on revert stays: only "+n" comes back round.
      if ((code == 9 || code == 20 || code == 29) && oile != 7) continue;
      SCOPED_TRACE("code " + std::to_string(code) + " amount " + std::to_string(oile));
      G1 = sample();
      // The encoded bytes take in the whole record, so a change to a field the code should not
      // touch is caught as well.
      const std::vector<Byte> before = codec::encode(G1);
      // The second pair makes the call go on past the tested one; with code 2 both pairs fall on
      // the same field.
      TMODYF m = list({{oile, code}, {2, 2}});
      KAVPN2::CZYTMOD(true, m);
      KAVPN2::CZYTMOD(false, m);
      EXPECT_EQ(codec::encode(G1), before);
    }
  }
  output();
}

TEST_F(Modifiers, EachCodeChangesItsValue) {
  struct Case {
    Byte code;
    // Returning double lets byte, integer and real fields share one comparison.
    std::function<double(const TGRACZ&)> get;
  };
  const Case cases[] = {
      {1, [](const TGRACZ& g) { return g.MANAS; }},
      {2, [](const TGRACZ& g) { return g.HPS; }},
      {3, [](const TGRACZ& g) { return g.MVS; }},
      {4, [](const TGRACZ& g) { return g.MODDAM; }},
      {5, [](const TGRACZ& g) { return g.AC; }},
      {6, [](const TGRACZ& g) { return g.MANA; }},
      {7, [](const TGRACZ& g) { return g.HP; }},
      {8, [](const TGRACZ& g) { return g.MV; }},
      {10, [](const TGRACZ& g) { return g.LICZG; }},
      {11, [](const TGRACZ& g) { return g.LICZS; }},
      {12, [](const TGRACZ& g) { return g.LICZP; }},
      {13, [](const TGRACZ& g) { return g.MANAMODER; }},
      {14, [](const TGRACZ& g) { return g.HPMODER; }},
      {15, [](const TGRACZ& g) { return g.INTELIGENCJA; }},
      {16, [](const TGRACZ& g) { return g.MADROSC; }},
      {17, [](const TGRACZ& g) { return g.ZRECZNOSC; }},
      {18, [](const TGRACZ& g) { return g.SILA; }},
      {19, [](const TGRACZ& g) { return g.KONDYCJA; }},
      {21, [](const TGRACZ& g) { return g.LIGHT; }},
      {27, [](const TGRACZ& g) { return g.MVMODER; }},
      {30, [](const TGRACZ& g) { return g.KOSZTMANY; }},
      {31, [](const TGRACZ& g) { return g.WSP_MAG_DAM; }},
  };
  for (const Case& c : cases) {
    G1 = sample();
    G1.INTELIGENCJA = 20;
    G1.MVS = 100;
    const double before = c.get(G1);
    KAVPN2::CZYTMOD(true, list({{3, c.code}}));
    EXPECT_EQ(c.get(G1), before + 3) << "code " << int(c.code);
    KAVPN2::CZYTMOD(false, list({{3, c.code}}));
    EXPECT_EQ(c.get(G1), before) << "code " << int(c.code);
  }
}

// 250 + 10 = 260 is stored as 260 - 256 = 4, and 4 - 10 = -6 comes back as 250, so the wrap undoes
// itself.
TEST_F(Modifiers, AttributesWrapAsBytes) {
  G1 = sample();
  KAVPN2::CZYTMOD(true, list({{10, 15}}));
  EXPECT_EQ(G1.INTELIGENCJA, 4);
  KAVPN2::CZYTMOD(false, list({{10, 15}}));
  EXPECT_EQ(G1.INTELIGENCJA, 250);
}

// Codes 22 to 25 have letters, yet applying them leaves the record as it was.
TEST_F(Modifiers, PropertiesAndUnknownCodesDoNothing) {
  for (Byte code : {Byte{0}, Byte{22}, Byte{23}, Byte{24}, Byte{25}, Byte{32}, Byte{255}}) {
    G1 = sample();
    TGRACZ before = G1;
    KAVPN2::CZYTMOD(true, list({{5, code}}));
    EXPECT_EQ(G1, before) << int(code);
  }
}

// The value is replaced, 4 becoming 9 and not 13, and reverting does not bring the 4 back. This is
// why the round trip above leaves code 28 out.
TEST_F(Modifiers, MovementCostIsSetOnApplyOnly) {
  G1 = sample();
  KAVPN2::CZYTMOD(true, list({{9, 28}}));
  EXPECT_EQ(G1.TERMOD, 9);
  KAVPN2::CZYTMOD(false, list({{9, 28}}));
  EXPECT_EQ(G1.TERMOD, 9);
}

// Even an empty list raises flag 40.
TEST_F(Modifiers, StatusBarsAreRedrawn) {
  BOOLE[40] = 0;
  KAVPN2::CZYTMOD(true, list({}));
  EXPECT_EQ(BOOLE[40], 1);
}

// Code 9 switches an effect by the sign of its amount; code 20 holds it while
// the source lasts; code 29 makes it permanent.
TEST_F(Modifiers, EffectCodes) {
  G1 = sample();
  KAVPN2::CZYTMOD(true, list({{7, 9}}));
  EXPECT_TRUE(KAVPN2::CZYCZAR(0, 7));
  // The period of 10 is the one in the catalogue; codes 20 and 29 below put -1 and -2 in its
  // place.
  EXPECT_EQ(KAVPN2::OKRESCZAR(7), 10);
  EXPECT_EQ(G1.SILA, 24);
  KAVPN2::CZYTMOD(false, list({{7, 9}}));
  EXPECT_FALSE(KAVPN2::CZYCZAR(0, 7));
  EXPECT_EQ(output(), "Rośniesz.\nMalejesz.\n");

  KAVPN2::CZYTMOD(false, list({{-7, 9}}));
  EXPECT_TRUE(KAVPN2::CZYCZAR(0, 7)) << "-n gives on revert";
  KAVPN2::CZYTMOD(true, list({{-7, 9}}));
  EXPECT_FALSE(KAVPN2::CZYCZAR(0, 7));

  KAVPN2::CZYTMOD(true, list({{7, 20}}));
  EXPECT_EQ(KAVPN2::OKRESCZAR(7), -1);
  KAVPN2::CZYTMOD(false, list({{7, 20}}));
  KAVPN2::CZYTMOD(true, list({{7, 29}}));
  EXPECT_EQ(KAVPN2::OKRESCZAR(7), -2);
  // Reverting removes the effect even though it was permanent.
  KAVPN2::CZYTMOD(false, list({{7, 29}}));
  EXPECT_FALSE(KAVPN2::CZYCZAR(0, 7));
  // Back at the sample's 21 after several rounds of giving and taking, so no round left its +3
  // behind.
  EXPECT_EQ(G1.SILA, 21);
}

// Effect 0 would pick the effect named by the last spell cast.
TEST_F(Modifiers, EffectNumberZeroNamesNoEffect) {
  // This is the name of effect 7, so a lookup that fell back on it would give that effect and be
  // seen below.
  GLOB_CZAR = "siła olbrzyma"_w;
  for (Byte code : {Byte{9}, Byte{20}, Byte{29}}) {
    KAVPN2::CZYTMOD(true, list({{0, code}}));
    EXPECT_FALSE(KAVPN2::CZYCZAR(0, 7)) << int(code);
  }
  EXPECT_EQ(output(), "");
}

TEST_F(Modifiers, ScriptNumberOutOfRangeIsReported) {
  KAVPN2::CZYTMOD(true, list({{0, 26}}));
  // The number is reported in full; cut to sixteen bits it would read 4464.
  KAVPN2::CZYTMOD(true, list({{70000, 26}}));
  EXPECT_EQ(output(),
            "Blad - zadanie nieistniejacego skryptu: 0\nBlad - zadanie nieistniejacego skryptu: "
            "70000\n");
}

}  // namespace
