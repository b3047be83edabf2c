// The text writers through which nearly every game message reaches the
// terminal: gender tokens, code-page conversion, one wrap at 80 columns, the
// output switch (flag 29), the colour option (flag 30) and the key-per-line
// option (flag 35, in a fight), and the colour markup {k:N} of PISZ2.
#pragma once

#include <string>

#include "codec/types.h"

namespace TARVIK {
void PISZ(const std::string& s);
void PISZLN(const std::string& s);
void PISZ2(const std::string& s);
void PISZLN2(const std::string& s);
void WRITE1BY1(const std::string& s);
void REPLACE_SPECIALS(std::string& s);
std::string KOLOR(int n);
void NIEMASZOBJ();
void NIELEZYOBJ();
}  // namespace TARVIK

namespace KAVPN2 {
void MOWA(const std::string& s);
void WSP();     // 15, highlight
void NORM();    // 7, normal
void WARN();    // 4, red warning
void MOBKOL();  // 12, creatures
void TYT();     // 10
void WYJ();     // 13
Byte SET_TEXT_TRYB(Byte m);
}  // namespace KAVPN2
