/*
 * Sends game text to the terminal, converting it for G1.TRYB. The terminal's UTF-8 flag is set
 * again before every text, so a changed mode applies at once.
 */
#include "text/screen.h"

#include "platform/terminal.h"
#include "state/player.h"
#include "text/codepage.h"

namespace screen {

void write_bytes(const std::string& bytes) {
  platform::term::set_utf8(G1.TRYB == 5);
  platform::term::write(bytes);
}

void write(const std::string& s) { write_bytes(COMMON::KONWERT_OUT(s, G1.TRYB)); }

void writeln(const std::string& s) {
  write(s);
  platform::term::newline();
}

void newline() { platform::term::newline(); }

void color(int c) { platform::term::set_color(c); }

}  // namespace screen
