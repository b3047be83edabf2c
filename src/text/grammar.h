// Gender inflection of game text and the wording helpers.
#pragma once

#include <string>

#include "codec/types.h"
#include "state/player.h"

namespace GRAMATYK {
void ODMIEN(std::string& s, const TGRACZ& g);
}  // namespace GRAMATYK

namespace COMMON {
std::string GETOPISREPUTACJI(LongInt r);
std::string GETOPISMORALE(LongInt m);
std::string GETOPISPROFESJA_SHORT(LongInt p);
std::string CZYKON234(LongInt n, const std::string& one, const std::string& few,
                      const std::string& many);
std::string GET_KONC_PRZYM(Byte& g);
bool CZYKON1(LongInt n);
}  // namespace COMMON
