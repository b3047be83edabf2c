// The player record: the whole character and the state that travels with one
// adventure. Its file image is the first 8112 bytes of every save.
#pragma once

#include "codec/le.h"
#include "state/itemlist.h"
#include "state/location.h"
#include "state/modifiers.h"
#include "state/skills.h"

// The current adventurers' bureau job.
struct TQUESTBT {
  // The initial values describe having no job: RQ is 0 and no time units are left.
  Word ILECZASU = 0;  // time units left; 0 = no job
  bool CZYDOSTANIESZ = false;
  Byte RQ = 0;  // job type, 0 none
  Word OBJSEEK = 0;
  TLOKWSP LOKACQ, LOKACQ2, LOKACQ3;
  // Moved like the other fields, so these forty bytes survive a load and save and the block keeps
  // its length.
  Arr<Byte, 1, 40> DUMMYBAR;
  friend constexpr bool operator==(const TQUESTBT&, const TQUESTBT&) = default;
};

// One template serves reading and writing, which is why v is not const. The order of the calls is
// the file layout, so swapping two lines breaks existing saves.
template <class IO>
constexpr void transfer(IO& io, TQUESTBT& v) {
  io.u16(v.ILECZASU);
  io.boolean(v.CZYDOSTANIESZ);
  io.u8(v.RQ);
  io.u16(v.OBJSEEK);
  transfer(io, v.LOKACQ);
  transfer(io, v.LOKACQ2);
  transfer(io, v.LOKACQ3);
  for (auto& b : v.DUMMYBAR) io.u8(b);
}
// 2 + 1 + 1 + 2 bytes, three locations of 6 and the 40 bytes of DUMMYBAR make 64.
static_assert(codec::size_of<TQUESTBT>() == 64);

// The file offsets come from transfer_head and transfer, not from how the compiler lays out this
// struct. A new field is saved only once it has a line there, and it then changes the size
// asserted below.
struct TGRACZ {
  Word NR_WERSJI = 0;
  PStr<150> PRSTR;
  PStr<20> WERSJA;
  LongInt UDZWIGS = 0, HPS = 0, MVS = 0, MANAS = 0;
  LongInt MANAMODER = 0, HPMODER = 0, MVMODER = 0;
  Real HP = 0, MANA = 0, MV = 0;
  LongInt EXPE = 0, GOLDBANK = 0, LICZG = 0, LICZS = 0, LICZP = 0, LICZT = 0;
  PStr<30> IMIE;
  Byte PROFESJA = 0, RASA = 0;
  Byte KONDYCJA = 0, INTELIGENCJA = 0, MADROSC = 0, SILA = 0, ZRECZNOSC = 0, CHARYZMA = 0;
  Byte BKONDYCJA = 0, BINTELIGENCJA = 0, BMADROSC = 0, BSILA = 0, BZRECZNOSC = 0, BCHARYZMA = 0;
  LongInt LIGHT = 0, MODDAM = 0, DUMMY_01 = 0;
  Byte PRAK = 0, TRENS = 0, LEVEL = 0;
  TLOKWSP LOKAC;
  TOBJLIST PRZYSOBIE;
  TOBJLIST NASOBIE;
  Word CWALKI = 0, CMOWY = 0, CZAS = 0;
  LongInt DZIENK = 0, DZIEN = 0, DZIENSMIERCI = 0, TERMOD = 0;
  Byte PLEC = 0;
  LongInt AC = 0;
  ShortInt REPUT = 0;
  LongInt MORALE = 0, WIEK = 0;
  PStr<12> PLIKAREA;
  Word ODSIADKA = 0;
  Byte TRYB = 0, TRYBGRAF = 0;
  Arr<TUMI, 1, 80> UMI;
  Arr<TCZARSLOT, 1, 50> CZARKI;
  LongInt MINEXP = 0, EXPLIMIT = 0;
  PStr<5> PASKI;
  TQUESTBT QUESTBT;
  LongInt KOSZTMANY = 0, WSP_MAG_DAM = 0, POCHODNIA = 0;
  // Each flag takes a whole byte in the file: the four tables fill 200 + 200 + 1500 + 500 = 2400
  // bytes.
  Arr<bool, 1, 200> BOOLE_QUESTY_ZNALEZIONE;
  Arr<bool, 1, 200> BOOLE_QUESTY_WYKONANE;
  Arr<bool, 1, 1500> BOOLE_MOBY;
  Arr<bool, 1, 500> BOOLE_DRZWI;
  Byte TRYB_TEXT = 0;
  Word WIEZ_MORDERSTW = 0, WIEZ_SPAN = 0, WIEZ_WALK = 0, WIEZ_WALKS = 0, WIEZ_OPOROW = 0;
  Byte ILOSC_ZYC = 0;
  bool DUMMYB2 = false, DUMMYB3 = false, DUMMYB4 = false, DUMMYB5 = false;
  Arr<Word, 1, 5> DUMMYW;
  Arr<LongInt, 1, 5> DUMMYI;
  PStr<255> DUMMYSTR1;
  TMODYF LOKMODYF;
  LongInt UDZWIG = 0;
  PStr<191> DUMMYSTR2;
  // Compares every field, the DUMMY ones included.
  friend constexpr bool operator==(const TGRACZ&, const TGRACZ&) = default;
};

// The fields before the skills (offsets 0..1101), which the player record of
// the oldest imported saves shares with this one.
template <class IO>
constexpr void transfer_head(IO& io, TGRACZ& v) {
  io.u16(v.NR_WERSJI);
  io.str(v.PRSTR);
  io.str(v.WERSJA);
  // The list holds addresses so that io works on the fields themselves; a list of values would
  // hand it copies, and what was read would be lost.
  for (LongInt* p : {&v.UDZWIGS, &v.HPS, &v.MVS, &v.MANAS, &v.MANAMODER, &v.HPMODER, &v.MVMODER})
    io.i32(*p);
  io.f64(v.HP);
  io.f64(v.MANA);
  io.f64(v.MV);
  for (LongInt* p : {&v.EXPE, &v.GOLDBANK, &v.LICZG, &v.LICZS, &v.LICZP, &v.LICZT}) io.i32(*p);
  io.str(v.IMIE);
  for (Byte* p : {&v.PROFESJA, &v.RASA, &v.KONDYCJA, &v.INTELIGENCJA, &v.MADROSC, &v.SILA,
                  &v.ZRECZNOSC, &v.CHARYZMA, &v.BKONDYCJA, &v.BINTELIGENCJA, &v.BMADROSC,
                  &v.BSILA, &v.BZRECZNOSC, &v.BCHARYZMA})
    io.u8(*p);
  // The fourteen single bytes end at offset 295; the pad lets LIGHT start at 296.
  io.pad(1);
  io.i32(v.LIGHT);
  io.i32(v.MODDAM);
  io.i32(v.DUMMY_01);
  io.u8(v.PRAK);
  io.u8(v.TRENS);
  io.u8(v.LEVEL);
  io.pad(1);
  transfer(io, v.LOKAC);
  transfer(io, v.PRZYSOBIE);
  transfer(io, v.NASOBIE);
  io.u16(v.CWALKI);
  io.u16(v.CMOWY);
  io.u16(v.CZAS);
  for (LongInt* p : {&v.DZIENK, &v.DZIEN, &v.DZIENSMIERCI, &v.TERMOD}) io.i32(*p);
  io.u8(v.PLEC);
  io.pad(1);
  io.i32(v.AC);
  io.i8(v.REPUT);
  io.pad(1);
  io.i32(v.MORALE);
  io.i32(v.WIEK);
  io.str(v.PLIKAREA);
  // PLIKAREA takes a length byte and 12 characters and ends at 1097, so the pad puts ODSIADKA at
  // 1098.
  io.pad(1);
  io.u16(v.ODSIADKA);
  io.u8(v.TRYB);
  io.u8(v.TRYBGRAF);
}
// The byte count of transfer_head, pads included. It is written by hand, so change it together
// with that function.
inline constexpr std::size_t TGRACZ_HEAD_SIZE = 1102;

template <class IO>
constexpr void transfer(IO& io, TGRACZ& v) {
  transfer_head(io, v);
  // The 80 skills of 42 bytes take 3360, so CZARKI starts at 1102 + 3360 = 4462.
  for (auto& u : v.UMI) transfer(io, u);
  for (auto& c : v.CZARKI) transfer(io, c);
  io.i32(v.MINEXP);
  io.i32(v.EXPLIMIT);
  io.str(v.PASKI);
  transfer(io, v.QUESTBT);
  io.i32(v.KOSZTMANY);
  io.i32(v.WSP_MAG_DAM);
  io.i32(v.POCHODNIA);
  for (auto& b : v.BOOLE_QUESTY_ZNALEZIONE) io.boolean(b);
  for (auto& b : v.BOOLE_QUESTY_WYKONANE) io.boolean(b);
  for (auto& b : v.BOOLE_MOBY) io.boolean(b);
  for (auto& b : v.BOOLE_DRZWI) io.boolean(b);
  io.u8(v.TRYB_TEXT);
  io.pad(1);
  for (Word* p : {&v.WIEZ_MORDERSTW, &v.WIEZ_SPAN, &v.WIEZ_WALK, &v.WIEZ_WALKS, &v.WIEZ_OPOROW})
    io.u16(*p);
  io.u8(v.ILOSC_ZYC);
  for (bool* p : {&v.DUMMYB2, &v.DUMMYB3, &v.DUMMYB4, &v.DUMMYB5}) io.boolean(*p);
  io.pad(1);
  for (auto& w : v.DUMMYW) io.u16(w);
  for (auto& i : v.DUMMYI) io.i32(i);
  io.str(v.DUMMYSTR1);
  transfer(io, v.LOKMODYF);
  io.i32(v.UDZWIG);
  io.str(v.DUMMYSTR2);
}
// DUMMYSTR2 starts at offset 7920 and takes 192 bytes with its length byte, which gives 8112.
static_assert(codec::size_of<TGRACZ>() == 8112);

// State that lives for one run of the program only (never saved).
struct TGRACZ_ADD {
  // These share names with saved fields of TGRACZ but are separate storage, so G1 and G1A can hold
  // different values.
  Byte TRYB_TEXT = 0;
  Word WIEZ_MORDERSTW = 0, WIEZ_SPAN = 0, WIEZ_WALK = 0, WIEZ_WALKS = 0, WIEZ_OPOROW = 0;
  PStr<189> RESZTA;
};

namespace TARVIK {
// The program's own values; the fields of the same names in a player record start as 0 and empty.
inline constexpr Word NR_WERSJI = 76;
inline constexpr const char* WERSJA = "1.3";
}  // namespace TARVIK

inline TGRACZ G1;
inline TGRACZ_ADD G1A;
