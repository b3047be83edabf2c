// The bank and the tavern.
#pragma once



namespace KAVPN2 {
void WYPLATA();
void WPLATA();
void WYMIANA();
}  // namespace KAVPN2

namespace MAIN {
void CHECKKARCZMA();
}  // namespace MAIN
