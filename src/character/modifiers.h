// Modifier lists: their text form and their effect on the player.
#pragma once

#include <string>

#include "codec/types.h"
#include "state/modifiers.h"

namespace KAVPN2 {
// Applies (ss true) or reverts a modifier list on the player; reverting
// subtracts exactly what applying added.
void CZYTMOD(bool ss, const TMODYF& modyf);
}  // namespace KAVPN2

namespace COMMON {
// Parses the text form of a modifier list, such as "+5h-2a"; pairs after the
// tenth are ignored.
void CIAGTOTMODYF(const std::string& ciag, TMODYF& modyf);
// The amount of the last pair with that code; 0 if none.
LongInt ILEWTMODYF(Byte param, const TMODYF& modyf);
// The code of a modifier letter; 0 for a letter that is no code.
Byte KODMODYF(char letter);
}  // namespace COMMON

// Modifier codes with their letters.
namespace MODYF {
inline constexpr Byte MANAS = 1, HPS = 2, MVS = 3, MODDAM = 4, AC = 5, MANA = 6, HP = 7, MV = 8,
                      CZAR = 9, LICZG = 10, LICZS = 11, LICZP = 12, MANAMODER = 13, HPMODER = 14,
                      INTELIGENCJA = 15, MADROSC = 16, ZRECZNOSC = 17, SILA = 18, KONDYCJA = 19,
                      CZAR_ZRODLO = 20, LIGHT = 21, DOBRY = 22, ZLY = 23, PRZEKLETY = 24,
                      ZASIEG = 25, SKRYPT = 26, MVMODER = 27, TERMOD = 28, CZAR_STALY = 29,
                      KOSZTMANY = 30, WSP_MAG_DAM = 31;
inline constexpr Byte MAX = 31;
// Letters of codes 1..31 in order.
inline constexpr char LITERY[] = "mhrdaMHRBGSPNJiwzscblDZpo@Ctvxy";
static_assert(sizeof(LITERY) == MAX + 1);
}  // namespace MODYF
