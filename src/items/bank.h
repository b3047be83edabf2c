// The bank and the tavern: the account kept in G1.GOLDBANK, paid into, paid
// out of and changing coins into letters of credit; dishes ordered from the
// tavern servers of dat/karczmy.dat.
#pragma once

#include <vector>

#include "state/tavern.h"

namespace KAVPN2 {
// The bank commands, where flag 41 says a bank is: the amount is the second
// word of the command.
void WPLATA();   // "wpłać"
void WYPLATA();  // "wypłać"
void WYMIANA();  // "wymień"
}  // namespace KAVPN2

namespace MAIN {
// "zamów": a dish of a server here, named by words 2 to 4 of the command.
void CHECKKARCZMA();
}  // namespace MAIN

namespace items {
inline constexpr const char* TAVERN_FILE = "dat/karczmy.dat";
// Every dish of dat/karczmy.dat, names as stored (scrambled). A file that
// cannot be read or holds a damaged or partial record throws codec::DamagedData.
std::vector<TKARCZMA> read_tavern_file();
}  // namespace items
