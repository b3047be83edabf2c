// Keys as the game expects them: printable bytes, 13 Enter, 8 Backspace (also
// for DEL), 9 Tab, 27 a lone Esc, and 0 followed by a PC scan code for cursor,
// Home/End, Insert/Delete, Page Up/Down and function keys.
//
// Input that is not a terminal is read in blocks and taken byte by byte as
// keys; LF and CR LF end a line. A key is ready while unread bytes remain
// (in the block or still in the pipe). A terminal is read key by key. At end of input readkey()
// ends the program cleanly (exit 0), and keypressed() answers true so that no
// loop waiting for a key can spin forever.
#pragma once

#include <functional>
#include <string>

namespace platform::keys {

namespace scan {
inline constexpr int F1 = 59, F10 = 68, F11 = 133, F12 = 134;
inline constexpr int HOME = 71, UP = 72, PGUP = 73, LEFT = 75, RIGHT = 77, END = 79, DOWN = 80,
                     PGDN = 81, INSERT = 82, DEL = 83;
}  // namespace scan

int readkey();
bool keypressed();
void flush_pending();  // discards type-ahead on a terminal; nothing from piped input

// Tests: read keys from this string instead of standard input (as piped input).
// The first idle_polls key-ready tests answer false, as while a player at a
// terminal has not pressed anything yet.
void script(const std::string& bytes, int idle_polls = 0);
// The same, while `more` answers true before each byte; once it answers
// false the input has ended.
void script(const std::string& bytes, std::function<bool()> more);
void unscript();

}  // namespace platform::keys

namespace platform::keys {
// Waits for one key press and discards it (an extended key's scan code too).
void discard_key();
}  // namespace platform::keys
