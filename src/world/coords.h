// The text form of coordinates: "(X,Y,Z)".
#pragma once

#include <string>

#include "codec/types.h"
#include "state/location.h"

namespace COMMON {
std::string KONWTLOKWSPTOSTR(const TLOKWSP& l);
TLOKWSP KONWSTRTOTLOKWSP(const std::string& s);
bool CZYLOKROWNE(Word x, Word y, Word z, const TLOKWSP& l);
}  // namespace COMMON
