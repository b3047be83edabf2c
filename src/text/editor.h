// The one-line editor the player types every command into, its short history
// of recent lines, and three small sounds: the error beep, the chirp of
// scripts and a key chooser.
#pragma once

#include <string>

#include "codec/pstr.h"
#include "codec/types.h"
#include "state/editor_state.h"


namespace TARVIK {

// Edits one line that starts at screen column x, row y, and returns it when
// Enter is pressed: at most 79 characters and 80 bytes, in the player's code
// page G1.TRYB. A non-empty line enters the history.
std::string READLN2(Word x, Word y);

// The error beep: 1000 Hz for 100 ms.
void BZZERR();

// The chirp: eight tones of 8 ms rising in pitch, each drawn afresh.
void CWIERK();
// The pitch of the chirp's tone i (1..8): 400 + 50 i Hz plus a draw of 0..99.
Word CWIERK_HZ(Byte i);

// Reads whole lines until one begins with a character of allowed, and returns
// that character.
char WYBKLAW(const std::string& allowed);

}  // namespace TARVIK

namespace editor {
// A plain input line, not the line editor: the bytes as typed (in the
// player's code page), echoed, Backspace taking back a character.
std::string read_plain_line();
}  // namespace editor
