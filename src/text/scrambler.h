// The field scrambler of the record files: a keyless, reversible shift of each
// byte by its position and the string's length.
#pragma once

#include <string>

#include "codec/types.h"

namespace COMMON {

// Build constants. The shift of a byte is between kShiftMin and kShiftMax, so
// scrambled game text (ASCII and Windows-1250 Polish letters) never holds the
// bytes 1 or 254 (the separators of binary text files) and never begins with
// "#" (a comment line in a text source).
inline constexpr int kZakodOffset = 10;       // k
inline constexpr int kZakodModulus = 7;       // m: shifts k-m+1 .. k, that is 4..10

void ZAKOD(bool encode, const std::string& s, std::string& out);
void ZAKODNEW(bool encode, const std::string& s, std::string& out);
std::string ZAKOD(bool encode, const std::string& s);

}  // namespace COMMON

namespace KAVPN2 {
void LZAKOD(bool encode, const std::string& s, std::string& out);
}  // namespace KAVPN2
