/*
 * Turns text, colours and cursor moves into bytes for standard output, as ANSI sequences or as
 * plain rows, around one shared state, T. Text is split into glyphs, which go straight to T.out in
 * ANSI mode but wait in T.cells until the row ends in plain mode. A flush hands T.out to
 * raw_write, which feeds descriptor 1 or a capture string. init saves the terminal settings before
 * changing them, and both restore and the signal handlers rely on that copy.
 */
#include "platform/terminal.h"

#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "platform/process.h"
#include "platform/terminal_internal.h"

namespace platform {
namespace {

// ---- terminal state -------------------------------------------------------

struct TermState {
  bool initialised = false;
  bool ansi = false;       // output is a terminal
  bool raw = false;        // input is a terminal put in raw mode by us
  termios saved{};
  std::string* sink = nullptr;
  bool sink_ansi = false;
  std::string out;         // pending output bytes (ANSI mode)
  // Both are 1-based. col stays within 1..80 between calls, which keeps every index into cells in
  // range.
  int col = 1, row = 1;
  int nrows = 25;
  int fg = 7, bg = 0;
  // Colours last sent to the output; -1 matches no real colour and so forces the next send.
  int sent_fg = -1, sent_bg = -1;
  bool utf8 = true;
  // Plain mode: the current row, one glyph per cell; cells past `used` are
  // empty.
  std::vector<std::string> cells = std::vector<std::string>(80);
  std::size_t used = 0;
  bool row_dirty = false;
};

TermState T;
// Set in the signal handler and acted on later by flush or rows, so the handler itself does no
// work on T.
volatile sig_atomic_t g_resized = 0;

constexpr int kCols = 80;
constexpr int kAnsiIndex[8] = {0, 4, 2, 6, 1, 5, 3, 7};  // PC colour -> ANSI colour

bool ansi_out() { return T.sink ? T.sink_ansi : T.ansi; }

bool g_output_failed = false;

// Said once, on standard error, since the output itself is what failed.
void report_write_error(int error) {
  if (g_output_failed) return;
  g_output_failed = true;
  const std::string line = std::string("murgwal: cannot write the game's output: ") + std::strerror(error) + "\n";
  ssize_t r = ::write(2, line.data(), line.size());
  (void)r;
}

// With may_throw a failed write ends in quit(1); without it the remaining bytes are dropped and
// the caller carries on. A sink is served before the failure check, so capturing still works after
// standard output has failed.
void raw_write(const char* p, std::size_t n, bool may_throw) {
  if (T.sink) {
    T.sink->append(p, n);
    return;
  }
  if (g_output_failed) return;  // nothing more reaches a dead output
  while (n > 0) {
    ssize_t w = ::write(1, p, n);
    if (w < 0) {
      // The handlers are installed without SA_RESTART, so a window resize can interrupt a blocked
      // write; it is simply tried again.
      if (errno == EINTR) continue;
      report_write_error(errno);
      if (may_throw) quit(1);
      return;
    }
    p += w;
    n -= static_cast<std::size_t>(w);
  }
}

void flush_out(bool may_throw) {
  if (T.out.empty()) return;
  std::string o;
  // T.out is emptied before the write, so a later flush cannot send the same bytes twice, even
  // when this write fails.
  o.swap(T.out);
  raw_write(o.data(), o.size(), may_throw);
}

// Plain mode: emit the row as it stands, trailing blanks dropped.
void plain_flush_row(bool end_line) {
  // Trimming stops here, so it never eats into bytes that were already pending.
  const std::size_t start = T.out.size();
  for (std::size_t i = 0; i < T.used; ++i) {
    std::string& c = T.cells[i];
    // A cell the cursor jumped over holds nothing but still takes its column.
    if (c.empty()) {
      T.out += ' ';
    } else {
      T.out += c;
      c.clear();
    }
  }
  while (T.out.size() > start && T.out.back() == ' ') T.out.pop_back();
  if (end_line) T.out += '\n';
  T.used = 0;
  T.row_dirty = false;
}

void clear_cells() {
  for (auto& c : T.cells) c.clear();
  T.used = 0;
}

void advance_row() {
  if (T.row < T.nrows) ++T.row;
}

void end_row() {
  if (ansi_out()) {
    T.out += "\r\n";
  } else {
    plain_flush_row(true);
  }
  T.col = 1;
  advance_row();
}

void put_glyph(std::string_view g) {
  if (ansi_out()) {
    T.out += g;
  } else {
    const auto at = static_cast<std::size_t>(T.col - 1);
    T.cells[at].assign(g);
    if (at + 1 > T.used) T.used = at + 1;
    T.row_dirty = true;
  }
  // The row ends as soon as column 80 is filled, not at the next glyph: 80 glyphs followed by "\n"
  // end two rows.
  if (++T.col > kCols) end_row();
}

void append_continuation(char c) {
  if (ansi_out()) {
    T.out += c;
    return;
  }
  // The cursor has already moved past the lead byte's cell: a lead at column 5 leaves col at 6,
  // and its cell has index 4.
  int at = T.col - 2;
  if (at < 0) at = 0;  // the lead byte wrapped the row; keep the bytes together
  T.cells[static_cast<std::size_t>(at)] += c;
  if (static_cast<std::size_t>(at) + 1 > T.used) T.used = static_cast<std::size_t>(at) + 1;
}

void send_colours() {
  if (!ansi_out()) return;
  if (T.fg == T.sent_fg && T.bg == T.sent_bg) return;
  int f = T.fg & 15;
  // For example, foreground 12 on background 1 gives 90 + kAnsiIndex[4] = 91 and 40 +
  // kAnsiIndex[1] = 44.
  int code = f < 8 ? 30 + kAnsiIndex[f] : 90 + kAnsiIndex[f - 8];
  T.out += "\x1b[0;" + std::to_string(code) + ";" + std::to_string(40 + kAnsiIndex[T.bg & 7]) + "m";
  T.sent_fg = T.fg;
  T.sent_bg = T.bg;
}

void query_rows() {
  winsize ws{};
  if (T.ansi && ::ioctl(1, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0) T.nrows = ws.ws_row;
  if (T.row > T.nrows) T.row = T.nrows;
}

// ---- signals --------------------------------------------------------------

void restore_for_signal() {
  // Runs inside a signal handler, so it calls tcsetattr and write directly and leaves the pending
  // T.out alone.
  if (T.raw) ::tcsetattr(0, TCSANOW, &T.saved);
  if (T.ansi) {
    static const char reset[] = "\x1b[0m\x1b[?25h\r\n";
    ssize_t r = ::write(1, reset, sizeof reset - 1);
    (void)r;
  }
}

void on_fatal_signal(int sig) {
  // The raised signal stays blocked until this handler returns; then the default action ends the
  // process, and the parent sees the real signal as the cause.
  restore_for_signal();
  ::signal(sig, SIG_DFL);
  ::raise(sig);
}

void enter_raw() {
  termios t = T.saved;
  t.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO | IEXTEN));
  // Without ICRNL the Enter key arrives as 13 rather than 10; without IXON, Ctrl-S and Ctrl-Q
  // reach the game as keys. ISIG is left alone, so Ctrl-C can still raise SIGINT.
  t.c_iflag &= static_cast<tcflag_t>(~(ICRNL | IXON));
  t.c_cc[VMIN] = 1;
  t.c_cc[VTIME] = 0;
  ::tcsetattr(0, TCSANOW, &t);
}

void on_stop(int) {
  restore_for_signal();
  ::signal(SIGTSTP, SIG_DFL);
  ::raise(SIGTSTP);
}

void on_continue(int) {
  // on_stop gave the terminal its saved settings and SIGTSTP its default action, so both are set
  // again here.
  if (T.raw) enter_raw();
  ::signal(SIGTSTP, on_stop);
}

void on_resize(int) { g_resized = 1; }

void install_signals() {
  struct sigaction sa{};
  sa.sa_handler = on_fatal_signal;
  sigemptyset(&sa.sa_mask);
  for (int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) ::sigaction(s, &sa, nullptr);
  sa.sa_handler = on_stop;
  ::sigaction(SIGTSTP, &sa, nullptr);
  sa.sa_handler = on_continue;
  ::sigaction(SIGCONT, &sa, nullptr);
  sa.sa_handler = on_resize;
  ::sigaction(SIGWINCH, &sa, nullptr);
  ::signal(SIGPIPE, SIG_IGN);
}

// Where the cursor stands when the game starts, so row tracking matches.
void query_cursor() {
  // Without raw mode the reply would be echoed and held back until a line end.
  if (!T.ansi || !T.raw) return;
  raw_write("\x1b[6n", 4, false);
  std::string reply;
  std::vector<int> other;
  for (;;) {
    int b = detail::next_byte(150);
    if (b < 0) break;
    // Bytes ahead of the escape are keys typed early; they are collected and handed back at the
    // end.
    if (reply.empty() && b != 27) {
      other.push_back(b);
      continue;
    }
    reply += static_cast<char>(b);
    if (b == 'R') break;
    if (reply.size() > 16) break;
  }
  int r = 0, c = 0;
  // A reply of "\x1b[12;1R" gives row 12, column 1. With no usable reply the bottom row is
  // assumed.
  if (std::sscanf(reply.c_str(), "\x1b[%d;%dR", &r, &c) == 2 && r > 0) {
    T.row = r > T.nrows ? T.nrows : r;
    T.col = c > 0 && c <= kCols ? c : 1;
  } else {
    T.row = T.nrows;
  }
  detail::unread(other);
}

}  // namespace

namespace detail {
bool input_raw() { return T.raw; }
}  // namespace detail

// ---- term interface ---------------------------------------------------------

namespace term {

void init() {
  if (T.initialised) return;
  T.initialised = true;
  T.ansi = ::isatty(1);
  if (::isatty(0) && ::tcgetattr(0, &T.saved) == 0) {
    // The handlers restore only what these flags say was changed, so the flags are set before
    // install_signals. query_rows comes before query_cursor, which clamps to nrows.
    T.raw = true;
    enter_raw();
  }
  install_signals();
  query_rows();
  query_cursor();
}

void restore() {
  if (!T.initialised) return;
  if (!T.ansi && T.row_dirty) end_row();
  if (T.ansi) T.out += "\x1b[0m\x1b[?25h";
  // A failed write must not call quit from here, since the input settings are still to be restored
  // below.
  flush_out(false);
  if (T.raw) ::tcsetattr(0, TCSANOW, &T.saved);
  T.raw = false;
  T.initialised = false;
}

bool is_ansi() { return ansi_out(); }

bool output_failed() { return g_output_failed; }

void write(std::string_view bytes) {
  send_colours();
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    char ch = bytes[i];
    unsigned char c = static_cast<unsigned char>(ch);
    if (c == '\n') {
      end_row();
    } else if (c < 32 || c == 127) {
      // Text from the keyboard, a save or a data file may hold control
      // bytes; on the screen each is a blank, so none can move the cursor,
      // switch character sets or start an escape sequence.
      put_glyph(" ");
    } else if (T.utf8 && c >= 0xC0) {
      // A lead byte and its continuation bytes are one glyph: a wrap at
      // column 80 comes after the whole character, never inside it.
      const std::size_t from = i;
      while (i + 1 < bytes.size() && (static_cast<unsigned char>(bytes[i + 1]) & 0xC0) == 0x80) ++i;
      put_glyph(bytes.substr(from, i - from + 1));
    } else if (T.utf8 && c >= 0x80 && c < 0xC0) {
      append_continuation(ch);
    } else {
      put_glyph(bytes.substr(i, 1));
    }
  }
  if (T.out.size() > 4096) flush_out(true);
}

void newline() { end_row(); }

void bell() {
  if (ansi_out()) T.out += '\a';
}

void flush() {
  if (g_resized) {
    // Cleared before the query, so a resize that arrives meanwhile is seen next time.
    g_resized = 0;
    query_rows();
  }
  // In plain mode only ended rows are in T.out; the current row stays in cells.
  flush_out(true);
}

void set_color(int c) {
  // Only the state changes; the sequence goes out with the next write, clrscr or clreol.
  T.fg = c & 15;
}
void set_background(int c) { T.bg = c & 7; }
int color() { return T.fg; }

void gotoxy(int x, int y) {
  if (x < 1) x = 1;
  if (x > kCols) x = kCols;
  if (y < 1) y = 1;
  if (y > T.nrows) y = T.nrows;
  if (ansi_out()) {
    T.out += "\x1b[" + std::to_string(y) + ";" + std::to_string(x) + "H";
    T.row = y;
  } else {
    // A transcript only grows downwards: going from row 3 to row 5 ends two rows, while a move
    // upwards changes just the column.
    while (T.row < y) {
      plain_flush_row(true);
      advance_row();
      if (T.row == T.nrows && T.row < y) break;
    }
    if (y > T.row) T.row = y;
  }
  T.col = x;
}

int wherex() { return T.col; }
int wherey() { return T.row; }

void clrscr() {
  if (ansi_out()) {
    // Forces the colours out before the erase, as many terminals fill the cleared screen with the
    // current background.
    T.sent_fg = -1;
    send_colours();
    T.out += "\x1b[2J\x1b[H";
  } else if (T.row_dirty) {
    plain_flush_row(true);
  }
  T.col = 1;
  T.row = 1;
}

void clreol() {
  if (ansi_out()) {
    send_colours();
    T.out += "\x1b[K";
  } else {
    for (int i = T.col; i <= kCols; ++i) T.cells[static_cast<std::size_t>(i - 1)].clear();
    // The cursor's own cell is cleared too: at column 10 with 30 cells used, 9 remain.
    if (T.used > static_cast<std::size_t>(T.col - 1)) T.used = static_cast<std::size_t>(T.col - 1);
  }
}

void cursor_hide() {
  if (ansi_out()) T.out += "\x1b[?25l";
}
void cursor_show() {
  if (ansi_out()) T.out += "\x1b[?25h";
}

int cols() { return kCols; }
int rows() {
  if (g_resized) {
    g_resized = 0;
    query_rows();
  }
  return T.nrows;
}

void set_utf8(bool on) { T.utf8 = on; }

void capture(std::string* sink, bool ansi, int nrows) {
  // An unfinished row and all pending bytes belong to the old destination, so they go out before
  // the sink changes.
  if (T.sink && !T.sink_ansi && T.row_dirty) plain_flush_row(false);
  flush_out(false);
  T.sink = sink;
  T.sink_ansi = ansi;
  T.col = 1;
  T.row = 1;
  T.fg = 7;
  T.bg = 0;
  T.sent_fg = T.sent_bg = -1;
  clear_cells();
  T.row_dirty = false;
  T.nrows = sink ? nrows : 25;
  if (!sink) query_rows();
}

}  // namespace term

}  // namespace platform
