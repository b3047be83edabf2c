// Loading a saved game and the save chooser. Saves are addressed by ordinal:
// the n-th sound save file, counting slots 1 to 255 in order. Both pass over
// a damaged file (the chooser names it), so their ordinals agree.
#pragma once

#include <string>

#include "codec/types.h"

namespace MURGINIT {
// With an empty name, the chooser screen: the chosen ordinal, 0 for back to
// the menu. With a name, the ordinal of the first save of the character of
// that name (letter case aside), 0 when there is none.
Byte WYBIERZ_ZAPIS(const std::string& imie);
}  // namespace MURGINIT

namespace MAIN {
// Loads the n-th save. On success the game in memory is the saved one, its
// slot is the game's slot and `failed` is false; otherwise `failed` is set,
// after a message, and the game in memory is as it was.
void LOAD(Byte n, bool& failed);
}  // namespace MAIN
