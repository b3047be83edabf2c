/*
 * Prints the character sheet from a TGRACZ record, one labelled line after another, and supplies
 * the race names and empty status bar routines. DANE runs straight from top to bottom: small
 * helpers turn fields into text, PISZ and value build up a line in pieces, and PISZLN2 writes
 * lines whose {k:n} marks switch colour in mid-text. Colour is shared output state, so value sets
 * it back after each number and DANE restores it before returning.
 */
#include "character/sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "character/levels.h"
#include "character/needs.h"
#include "codec/cp1250.h"
#include "items/money.h"
#include "text/grammar.h"
#include "text/strings.h"
#include "text/writers.h"

namespace KONWERTY {

std::string GET_NAZWA_RASY(Word RASA, Word PRZYPADEK) {
  // Rows are the two supported cases and columns the races less one: race 3 in case 5 reads
  // kNames[1][2], "Hobbitem". The range check below must come before any lookup.
  static const std::string* const kNames[2][4] = {
      {&"Człowiek"_w, &"Krasnolud"_w, &"Hobbit"_w, &"Elf"_w},
      {&"Człowiekiem"_w, &"Krasnoludem"_w, &"Hobbitem"_w, &"Elfem"_w},
  };
  if (RASA < 1 || RASA > 4) return "";
  if (PRZYPADEK == 1) return *kNames[0][RASA - 1];
  if (PRZYPADEK == 5) return *kNames[1][RASA - 1];
  return "";
}

}  // namespace KONWERTY

namespace TARVIK {

void SHOWPASKI(bool) {}
void PASEK(Word, LongInt, LongInt, Word, bool) {}

}  // namespace TARVIK

namespace PROFF2 {
namespace {

// Each name carries its own full stop because it ends its sentence in DANE; an unknown profession
// gives an empty text.
std::string profession_instrumental(Byte p) {
  switch (p) {
    case 1: return "Elementalistą."_w;
    case 2: return "Klerykiem.";
    case 3: return "Łowcą."_w;
    case 4: return "Magiem.";
    case 5: return "Nekromantą."_w;
    case 6: return "Oprawcą."_w;
    case 7: return "Wojownikiem.";
    case 8: return "Złodziejem."_w;
    case 9: return "Skrytobójcą."_w;
    default: return "";
  }
}

// A value in colour 15, the text after it back in 7.
void value(const std::string& s) {
  KAVPN2::WSP();
  TARVIK::PISZ(s);
  KAVPN2::NORM();
}
void value(std::int64_t n) { value(std::to_string(n)); }

// The whole part of a point value, held within what a number can show.
std::int64_t whole(Real r) {
  // Clamping would let a NaN through, and converting one to an integer is undefined, so it becomes
  // 0 first. Other values lose their fraction towards zero: 12.9 gives 12.
  if (std::isnan(r)) return 0;
  return static_cast<std::int64_t>(std::clamp(std::trunc(r), -9e15, 9e15));
}

bool is_coin(Word nr) {
  return std::any_of(items::COINS.begin(), items::COINS.end(), [nr](const items::Coin& c) { return c.item == nr; });
}

// The pieces of a list; coins of every value are money, not items, when
// `coins` is false.
std::int64_t pieces(const TOBJLIST& l, bool coins) {
  // Entries count from 1, and the second bound keeps an oversized LAST from reading past the
  // array.
  std::int64_t n = 0;
  for (int e = 1; e <= l.LAST && e <= TOBJLIST::MAX; ++e)
    if (coins || !is_coin(l.OBJ[e].NUMER)) n += l.OBJ[e].ILOSC;
  return n;
}

std::string num(std::int64_t n) { return std::to_string(n); }

}  // namespace

void DANE(TGRACZ& gt) {
  using TARVIK::PISZ;
  using TARVIK::PISZ2;
  using TARVIK::PISZLN;
  using TARVIK::PISZLN2;
  PISZLN("");
  PISZ("Nazywasz się "_w);
  value(gt.IMIE.str());
  PISZLN("");

  PISZ("Jesteś "_w);
  value(KONWERTY::GET_NAZWA_RASY(gt.RASA, 5));
  if (gt.PLEC == 1) PISZ(" płci męskiej, "_w);
  else if (gt.PLEC == 2) PISZ(" płci żeńskiej, "_w);
  PISZ("zaś z profesji "_w);
  value(profession_instrumental(gt.PROFESJA));
  PISZLN("");

  // Integer division counts completed years only: a WIEK of 899 gives 2, 900 gives 3. The same
  // number then selects the word ending.
  const LongInt years = gt.WIEK / 300;
  PISZ2("Masz {k:15}" + num(years) + "{k:7} lat" + COMMON::CZYKON234(years, "", "a", "") + ", ");
  PISZLN2("jest w okolicach godziny {k:15}" + num(gt.CZAS / 180) + "{k:7} i jest to {k:15}" + num(gt.DZIEN) +
          "{k:7} dzień twojej wyprawy."_w);

  // Coins are left out here because the gold line below reports them; the worn list is counted in
  // full.
  const std::int64_t carried = pieces(gt.PRZYSOBIE, false);
  // Thousandths are cut off, not rounded: 12999 shows as 12 kg.
  const std::int64_t kg = static_cast<std::int64_t>(std::trunc(static_cast<Extended>(gt.UDZWIG) * 0.001L));
  PISZLN2("Przy sobie masz {k:15}" + num(carried) + "{k:7} przedmiot" +
          COMMON::CZYKON234(static_cast<LongInt>(std::min<std::int64_t>(carried, INT32_MAX)), "", "y", "ów"_w) +
          " zaś na sobie {k:15}"_w + num(pieces(gt.NASOBIE, true)) + "{k:7} o łącznej wadze {k:15}"_w + num(kg) +
          "{k:7} kg.");

  PISZ("Posiadasz ");
  value(TARVIK::ILEG());
  PISZ(" złota przy sobie i "_w);
  value(gt.GOLDBANK);
  PISZLN(" złota w banku."_w);

  PISZLN2("Opinia o tobie - {k:15}" + COMMON::GETOPISREPUTACJI(gt.REPUT) + "{k:7}.");

  PISZ("Do następnego poziomu brakuje Ci "_w);
  // Widened to 64 bits before subtracting. With a threshold of 1000 and 400 points held it shows
  // 601, so standing exactly on the threshold still leaves one point to earn.
  value(static_cast<std::int64_t>(TARVIK::EXPDOLEV(gt.LEVEL)) - gt.EXPE + 1);
  PISZLN(" punktów doświadczenia."_w);

  PISZ("Siła: "_w);
  value(gt.SILA);
  PISZ(" Zręczność: "_w);
  value(gt.ZRECZNOSC);
  PISZ(" Mądrość: "_w);
  value(gt.MADROSC);
  PISZ(" Inteligencja: ");
  value(gt.INTELIGENCJA);
  PISZ(" Kondycja: ");
  value(gt.KONDYCJA);
  PISZLN("");
  PISZLN("");

  PISZ("Twoja ochrona przed urazami wynosi ");
  value(gt.AC);
  PISZLN(".");
  PISZLN("");

  PISZLN2("Posiadasz {k:15}" + num(gt.LEVEL) + "{k:7} poziom doświadczenia."_w);
  PISZLN("");

  // Current points are fractional and go through whole, while the maxima are printed as they are:
  // 12.9 of 30 reads 12/30.
  PISZLN2("hp:{k:15}" + num(whole(gt.HP)) + "{k:7}/{k:15}" + num(gt.HPS) + "  {k:7}mana{k:15}:" +
          num(whole(gt.MANA)) + "{k:7}/{k:15}" + num(gt.MANAS) + "  {k:7}mv:{k:15}" + num(whole(gt.MV)) +
          "{k:7}/{k:15}" + num(gt.MVS) + "{k:7}  punkty doświadczenia:{k:15}"_w + num(gt.EXPE));
  PISZLN2("{k:5}Regeneracja: hp:{k:15}" + num(gt.HPMODER) + " {k:5}mana:{k:15}" + num(gt.MANAMODER));
  PISZLN2("{k:7}Twój charakter: {k:15}"_w + COMMON::GETOPISMORALE(gt.MORALE) + "{k:7}.");
  PISZLN2("Sesji ćwiczeniowych masz {k:15}"_w + num(gt.PRAK) + "{k:7}, zaś treningowych {k:15}"_w +
          num(gt.TRENS));
  KAVPN2::NORM();

  KAVPN2::WARN();
  MAIN::SPRGLOD();
  // Carrying exactly the limit gives no warning. This line shares the WARN colour set before
  // SPRGLOD, so NORM has to come after both.
  if (gt.UDZWIG > gt.UDZWIGS) PISZLN("Jesteś przeciążony."_w);
  KAVPN2::NORM();
}

}  // namespace PROFF2
