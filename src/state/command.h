// The parsed command line shared by the interpreter and every handler.
#pragma once

#include "codec/pstr.h"
#include "codec/types.h"

// Word table: elements 1..7 the words, 8 the second word folded, 9 words 3 on
// joined, 10 words 2 to 4 joined; 11 and 12 are spare.
using TSTRTAB = Arr<PStr<80>, 1, 12>;
using TSTRTAB_SHORT = Arr<PStr<30>, 1, 12>;

inline TSTRTAB ROZKAZ;     // the words of the current command
inline TSTRTAB ROZKAZ_OB;  // the same with the letters and case as typed (CP852 diacritics removed)
inline bool CJ = true;     // the current command consumes game time

inline PStr<160> S;  // the line read at the prompt

namespace MAIN {
// Where a command line comes from: typed by the player, in the code page he
// types in (G1.TRYB), or from content, as game text (Windows-1250).
enum class LineFrom { TYPED, CONTENT };

inline bool S2T = false;         // the command has a second word
inline LongInt ILEROZKAZOW = 0;  // repetitions of the current line still to run
}  // namespace MAIN

namespace KAVPN2 {
inline LongInt CODE = 0;  // error position of the last CZYLICZBA conversion (0 = none)
}  // namespace KAVPN2
