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

// Lines that must not run into another one.
namespace writers {
// A whole line (colour markup) from a routine that may run while another
// line is half written, as a skill roll in the middle of a blow: printed at
// once at the start of a row, otherwise held until the writers end the row
// being written.
void line_when_free(const std::string& s);
// A piece of a line that no other text may continue (the snore): the next
// text written starts a row of its own. With ends_row the piece ends its row.
void fragment(const std::string& s, bool ends_row = false);
// Lines held and the open fragment forgotten (a test's fresh start).
void reset();
}  // namespace writers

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
