// Loading a saved game and the save chooser.
#pragma once

#include <string>

#include "codec/types.h"

namespace MURGINIT {
Byte WYBIERZ_ZAPIS(const std::string& imie);  // the ordinal of the chosen save, 0 for none
}  // namespace MURGINIT

namespace MAIN {
void LOAD(Byte n, bool& failed);
}  // namespace MAIN
