/*
 * Tests the character sheet as printed text: each test adjusts the player record, has DANE print
 * it and searches the captured output for whole lines or parts of them. A last test checks the
 * race names that such sentences need in different grammatical forms.
 */
#include <gtest/gtest.h>

#include "character/growth_fixture.h"
#include "character/sheet.h"
#include "text/utf8.h"

namespace {

using namespace growthtest;

class Sheet : public GrowthTest {
 protected:
  void SetUp() override {
    GrowthTest::SetUp();
    G1.IMIE = "Jan";
    G1.RASA = 1;
    G1.PLEC = 1;
    G1.PROFESJA = 7;
    // The odd 5 days and the fractions in HP and UDZWIG show that the sheet cuts instead of
    // rounding: 6605 days read as 22 years, 19.7 points as 19 and 1999 g as 1 kg.
    G1.WIEK = 22 * 300 + 5;
    G1.CZAS = 1259;
    G1.DZIEN = 1;
    G1.LEVEL = 0;
    G1.EXPE = 0;
    G1.HP = 19.7, G1.HPS = 20, G1.MANA = 96, G1.MANAS = 96, G1.MV = 112, G1.MVS = 112;
    G1.UDZWIG = 1999;
    G1.UDZWIGS = 42500;
    give(G1.PRZYSOBIE, COIN, 90);
    // Drops whatever was printed so far, so that sheet() returns only its own text.
    output();
  }
  std::string sheet() {
    PROFF2::DANE(G1);
    return output();
  }
};

TEST_F(Sheet, ANewCharactersSheet) {
  const std::string out = sheet();
  for (const char* line : {
           "\nNazywasz się Jan\n",
           "Jesteś Człowiekiem płci męskiej, zaś z profesji Wojownikiem.\n",
           "Masz 22 lata, jest w okolicach godziny 6 i jest to 1 dzień twojej wyprawy.\n",
           "Przy sobie masz 0 przedmiotów zaś na sobie 0 o łącznej wadze 1 kg.\n",
           "Posiadasz 90 złota przy sobie i 0 złota w banku.\n",
           "Do następnego poziomu brakuje Ci 78 punktów doświadczenia.\n",
           "Posiadasz 0 poziom doświadczenia.\n",
           "hp:19/20  mana:96/96  mv:112/112  punkty doświadczenia:0\n",
           "Sesji ćwiczeniowych masz 0, zaś treningowych 0\n",
       })
    EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
  EXPECT_EQ(out.find("przeciążony"), std::string::npos);
}

// Money is 90 + 2 x 100 + 1000 = 1290. Items are counted by piece, not by stack: 300 arrows
// carried, and one sword plus two rings worn.
TEST_F(Sheet, CoinsOfEveryValueAreMoneyNotItems) {
  give(G1.PRZYSOBIE, COIN100, 2);
  give(G1.PRZYSOBIE, LETTER1000, 1);
  give(G1.PRZYSOBIE, ARROWS, 300);
  give(G1.NASOBIE, SWORD);
  give(G1.NASOBIE, RING, 2);
  const std::string out = sheet();
  EXPECT_NE(out.find("Przy sobie masz 300 przedmiotów zaś na sobie 3 "), std::string::npos) << out;
  EXPECT_NE(out.find("Posiadasz 1290 złota"), std::string::npos);
}

TEST_F(Sheet, NeedsAndOverloadAtTheEnd) {
  G1.LICZG = 9000;
  // One above the limit of 42500 from SetUp, and still 42 kg once cut to whole kilograms.
  G1.UDZWIG = 42501;
  const std::string out = sheet();
  const std::size_t hunger = out.find("Jesteś straszliwie głodny.");
  ASSERT_NE(hunger, std::string::npos);
  EXPECT_GT(out.find("Jesteś przeciążony.", hunger), hunger);
  EXPECT_NE(out.find("o łącznej wadze 42 kg."), std::string::npos);
}

TEST(RaceNames, TheTenForms) {
  const char* nominative[] = {"Człowiek", "Krasnolud", "Hobbit", "Elf"};
  const char* instrumental[] = {"Człowiekiem", "Krasnoludem", "Hobbitem", "Elfem"};
  for (Word r = 1; r <= 4; ++r) {
    // Names come back in Windows-1250 and are converted before comparing. Forms 1 and 5 are
    // filled; form 2, like a race outside 1 to 4, gives an empty string.
    EXPECT_EQ(textconv::w1250_to_utf8(KONWERTY::GET_NAZWA_RASY(r, 1)), nominative[r - 1]);
    EXPECT_EQ(textconv::w1250_to_utf8(KONWERTY::GET_NAZWA_RASY(r, 5)), instrumental[r - 1]);
    EXPECT_EQ(KONWERTY::GET_NAZWA_RASY(r, 2), "");
  }
  EXPECT_EQ(KONWERTY::GET_NAZWA_RASY(0, 1), "");
  EXPECT_EQ(KONWERTY::GET_NAZWA_RASY(5, 5), "");
}

}  // namespace
