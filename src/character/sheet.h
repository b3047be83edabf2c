// The character sheet and status bars.
#pragma once

#include <string>

#include "codec/types.h"
#include "state/player.h"

namespace PROFF2 {
// The command "dane": who the character is, what he carries, his
// experience, attributes, points, sessions and needs.
void DANE(TGRACZ& gt);
}  // namespace PROFF2

namespace KONWERTY {
// The race name: case 1 (nominative) or 5 (instrumental) of races 1..4;
// "" for anything else.
std::string GET_NAZWA_RASY(Word RASA, Word PRZYPADEK);
}  // namespace KONWERTY

namespace TARVIK {
// The status bars. The game runs in the single-window mode, where they draw
// nothing; the bar letters of G1.PASKI are only stored.
void SHOWPASKI(bool force);
void PASEK(Word y, LongInt ile, LongInt naile, Word kolor, bool force);
}  // namespace TARVIK
