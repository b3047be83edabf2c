// Straight terminal output of game text, for the screens, menus and reports
// that bypass the writers: converted to the player's code page, not subject
// to the output switch or the gender tokens.
#pragma once

#include <string>

namespace screen {
void write(const std::string& s);    // Windows-1250 text
void writeln(const std::string& s);
void newline();
void color(int c);
// Raw bytes (already in the output encoding, or plain ASCII).
void write_bytes(const std::string& bytes);
}  // namespace screen
