// The terminal: output with colours and cursor moves, raw mode, window size.
// Nothing else in the game touches termios or escape sequences.
//
// On a terminal the game runs in raw mode without echo and writes ANSI
// sequences. When standard output is not a terminal (a pipe, a file) the
// output is plain text: colours are dropped and cursor moves within a row are
// applied to a row buffer that is written out when the row ends, so a
// transcript shows each row as it would stand on the screen.
#pragma once

#include <string>
#include <string_view>

namespace platform::term {

// Sets up the terminal (raw mode when standard input is a terminal, ANSI
// output when standard output is one) and the signal handlers that restore it.
void init();
// Restores the terminal as it was found; safe to call more than once.
void restore();
// Output could not be written (said once on standard error): the program
// then ends with exit code 1.
bool output_failed();

bool is_ansi();  // output goes to a terminal

// "\n" ends the row; every other control byte is shown as a blank.
void write(std::string_view bytes);
void newline();
void bell();  // the terminal's bell (nothing in a transcript)
void flush();

void set_color(int pc_colour);       // foreground 0..15 (PC numbering); higher values use the low four bits
void set_background(int pc_colour);  // background 0..7
int color();

// Cursor, 1-based, within the 80-column window.
void gotoxy(int x, int y);
int wherex();
int wherey();
void clrscr();
void clreol();
void cursor_hide();
void cursor_show();

int cols();  // always 80
int rows();  // rows of the window (25 when unknown)

// Whether UTF-8 continuation bytes take no column (the output code page is
// UTF-8); with single-byte code pages every byte takes one column.
void set_utf8(bool on);

// Tests: send output to a string instead of the terminal. With ansi true the
// string receives the escape sequences a terminal would; otherwise the plain
// transcript. Passing nullptr restores the real output.
void capture(std::string* sink, bool ansi = false, int rows = 25);

}  // namespace platform::term
