// Code pages and letter case. Game text is Windows-1250 and is converted only
// on output, to one of five code pages: 1 ISO-8859-2, 2 Windows-1250 (no
// conversion), 3 plain ASCII ("obcinanie"), 4 CP852, 5 UTF-8.
#pragma once

#include <string>

#include "codec/types.h"

namespace COMMON {

// Rows: code pages 1..5; columns: ą ć ę ł ń ó ś ź ż Ą Ć Ę Ł Ń Ó Ś Ź Ż.
// Row 5 holds the second byte of the letter's UTF-8 pair.
extern const Arr<Arr<Byte, 1, 18>, 1, 5> KODOWANIE;
// First byte of the UTF-8 pair of each column.
extern const Arr<Byte, 1, 18> UTF8_LEAD;

void KONWERT(std::string& s, Byte cp);           // cut at 255 bytes
std::string KONWERT_F(const std::string& s, Byte cp);
std::string KONWERT_OUT(const std::string& s, Byte cp);  // for output: never cut
void KONWERT_ZDO(std::string& s, Byte from, Byte to);
std::string ZDUZEJ(const std::string& s);
std::string UPCASEPL(const std::string& s, Byte cp);
std::string DOWNCASE(const std::string& s, Byte cp);
std::string OBETNIJ(const std::string& s);
std::string OBETNIJ_INP(const std::string& s);
LongInt LENGTH_REAL(Byte cp, const std::string& s);

}  // namespace COMMON
