#include "character/newgame.h"

#include <cmath>
#include <string>

#include "items/itemlist.h"
#include "state/flags.h"
#include "text/random.h"
#include "text/strings.h"

namespace TARVIK {

namespace {

struct RaceBase {
  Byte SILA, INTELIGENCJA, ZRECZNOSC, MADROSC, KONDYCJA, CHARYZMA;
  Word wiek_n, wiek_k, wiek_base;  // WIEK = (KOSTKA(n, k) + base) x 300
  Word smierc_n, smierc_k, smierc_base;
};

// Races 1 human, 2 dwarf, 3 hobbit, 4 elf.
constexpr RaceBase kRaces[4] = {
    {17, 12, 13, 15, 12, 12, 3, 3, 16, 2, 12, 65},
    {19, 8, 12, 10, 15, 8, 5, 12, 40, 2, 15, 200},
    {14, 11, 18, 14, 10, 16, 5, 7, 20, 2, 9, 70},
    {15, 13, 15, 13, 11, 13, 3, 15, 30, 2, 15, 200},
};

// Indexed by race like kRaces, but not a copy of its last attribute: the elf has 14 here and 13
// there.
constexpr Byte kCharyzmaOf12d[4] = {12, 8, 16, 14};

constexpr LongInt kDniRoku = 300;

void add(Byte& v, int d) { v = static_cast<Byte>(v + d); }

}  // namespace

void SET_STATS(TGRACZ& T) {
  Randomize();
  // A race outside 1..4 would index past the table. Such a record keeps the attributes it came
  // with, and the rolls and bonuses below are still added to them.
  if (T.RASA >= 1 && T.RASA <= 4) {
    const RaceBase& r = kRaces[T.RASA - 1];
    T.SILA = r.SILA;
    T.INTELIGENCJA = r.INTELIGENCJA;
    T.ZRECZNOSC = r.ZRECZNOSC;
    T.MADROSC = r.MADROSC;
    T.KONDYCJA = r.KONDYCJA;
    T.CHARYZMA = r.CHARYZMA;
    T.WIEK = (static_cast<LongInt>(KOSTKA(r.wiek_n, r.wiek_k)) + r.wiek_base) * kDniRoku;
    T.DZIENSMIERCI =
        (static_cast<LongInt>(KOSTKA(r.smierc_n, r.smierc_k)) + r.smierc_base) * kDniRoku;
  }

  // CHARYZMA is left out, so it stays exactly at the race's value.
  for (Byte* a : {&T.SILA, &T.INTELIGENCJA, &T.ZRECZNOSC, &T.MADROSC, &T.KONDYCJA})
    add(*a, COMMON::RAND(2));

  // Professions 1 to 9 each get four points in all. They must be added before the maxima below,
  // which are computed from the final attributes.
  switch (T.PROFESJA) {
    case 1:
    case 4:
    case 5:
      add(T.INTELIGENCJA, 2);
      add(T.MADROSC, 2);
      break;
    case 2:
      add(T.INTELIGENCJA, 2);
      add(T.KONDYCJA, 2);
      break;
    case 3:
    case 9:
      add(T.ZRECZNOSC, 2);
      add(T.KONDYCJA, 2);
      break;
    case 6:
    case 7:
      add(T.SILA, 2);
      add(T.KONDYCJA, 2);
      break;
    case 8:
      add(T.ZRECZNOSC, 2);
      add(T.KONDYCJA, 1);
      add(T.INTELIGENCJA, 1);
      break;
    default:
      break;
  }

  T.UDZWIGS = 2500 * static_cast<LongInt>(T.SILA);
  // Halves round to the even number in the default rounding mode: a KONDYCJA of 15 gives 22 from
  // 22.5, and 17 gives 26 from 25.5.
  T.HPS = static_cast<LongInt>(std::nearbyintl(static_cast<Extended>(T.KONDYCJA) * 1.5L));
  T.MANAS = 8 * static_cast<LongInt>(T.INTELIGENCJA);
  T.MVS = 8 * static_cast<LongInt>(T.KONDYCJA);
  T.HPMODER = T.KONDYCJA;
  T.MANAMODER = T.INTELIGENCJA;
  T.MVMODER = T.KONDYCJA;
}

void USTAWTGRACZ(TGRACZ& T) {
  for (int flag : {FLAG::AUTOBRANIE, FLAG::CHYBIENIA, FLAG::CIOSY_SOJUSZNIKOW, FLAG::BOCZNE}) BOOLE[flag] = 1;

  T.ILOSC_ZYC = 8;
  T.CMOWY = 10;
  T.CWALKI = 100;
  T.DZIEN = 1;
  T.LIGHT = 0;
  T.TRENS = 4;
  T.MODDAM = 1;
  T.EXPE = 0;
  T.LICZP = 0;
  T.LICZG = 0;
  T.LICZS = 0;
  T.LICZT = 0;
  T.MORALE = 80;
  T.MV = T.MVS;
  T.KOSZTMANY = 1000;
  T.WSP_MAG_DAM = 100;
  T.PRAK = 6;
  T.HP = T.HPS;
  T.MANA = T.MANAS;
  T.AC = 0;
  T.REPUT = 5;
  T.CZAS = 1259;
  T.TERMOD = 0;
  T.PRSTR = "{k:11}<#hhp #mm #vmv #fexp>";
  T.NR_WERSJI = NR_WERSJI;
  T.PASKI.clear();
  T.PRZYSOBIE.SUMA = 0;
  T.NASOBIE.SUMA = 0;

  COMMON::ADDOBJ(500, 90, T.PRZYSOBIE);
  T.PRZYSOBIE.CZYP = 0;
  T.NASOBIE.CZYP = 1;
  T.UDZWIG = 900;
  T.UDZWIGS = 2500 * static_cast<LongInt>(T.SILA);

  T.QUESTBT.RQ = 0;
  T.QUESTBT.ILECZASU = 0;
  T.QUESTBT.CZYDOSTANIESZ = true;
  T.QUESTBT.OBJSEEK = 0;

  for (auto& c : T.CZARKI) c = TCZARSLOT{};
  T.BOOLE_QUESTY_ZNALEZIONE.fill(false);
  T.BOOLE_QUESTY_WYKONANE.fill(false);
}

void UPDATETGRACZ(TGRACZ& T) {
  // The version text itself is not changed here, so a second call sets the same charisma again and
  // does no harm.
  if (T.WERSJA != "1.2d") return;
  if (T.RASA >= 1 && T.RASA <= 4) T.CHARYZMA = kCharyzmaOf12d[T.RASA - 1];
}

Word AKTWERSJA() {
  std::string v = WERSJA;
  std::string digits;
  for (char c : v)
    if (c != '.') digits += c;
  return static_cast<Word>(COMMON::LICZB(digits));
}

}  // namespace TARVIK
