#include "platform/terminal.h"

#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "platform/process.h"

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
  int col = 1, row = 1;
  int nrows = 25;
  int fg = 7, bg = 0;
  int sent_fg = -1, sent_bg = -1;
  bool utf8 = true;
  // Plain mode: the current row, one glyph per cell; cells past `used` are
  // empty.
  std::vector<std::string> cells = std::vector<std::string>(80);
  std::size_t used = 0;
  bool row_dirty = false;
};

TermState T;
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

void raw_write(const char* p, std::size_t n, bool may_throw) {
  if (T.sink) {
    T.sink->append(p, n);
    return;
  }
  if (g_output_failed) return;  // nothing more reaches a dead output
  while (n > 0) {
    ssize_t w = ::write(1, p, n);
    if (w < 0) {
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
  o.swap(T.out);
  raw_write(o.data(), o.size(), may_throw);
}

// Plain mode: emit the row as it stands, trailing blanks dropped.
void plain_flush_row(bool end_line) {
  const std::size_t start = T.out.size();
  for (std::size_t i = 0; i < T.used; ++i) {
    std::string& c = T.cells[i];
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
  if (++T.col > kCols) end_row();
}

void append_continuation(char c) {
  if (ansi_out()) {
    T.out += c;
    return;
  }
  int at = T.col - 2;
  if (at < 0) at = 0;  // the lead byte wrapped the row; keep the bytes together
  T.cells[static_cast<std::size_t>(at)] += c;
  if (static_cast<std::size_t>(at) + 1 > T.used) T.used = static_cast<std::size_t>(at) + 1;
}

void send_colours() {
  if (!ansi_out()) return;
  if (T.fg == T.sent_fg && T.bg == T.sent_bg) return;
  int f = T.fg & 15;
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

// ---- keys -----------------------------------------------------------------

struct KeyState {
  bool scripted = false;
  std::string script;
  std::size_t script_pos = 0;
  std::function<bool()> more;  // scripted input goes on while this holds
  int idle_polls = 0;  // scripted keys a player has not pressed yet
  std::deque<int> bytes;    // read, not yet decoded
  std::deque<int> pending;  // decoded keys waiting (the scan code after a 0)
  // Input that is not a terminal is read a block at a time; the bytes not
  // yet taken are type-ahead, as on a terminal.
  std::vector<unsigned char> block;
  std::size_t block_pos = 0;
  bool last_cr = false;
  bool eof = false;
};

KeyState K;

bool stdin_tty() { return !K.scripted && T.raw; }

constexpr std::size_t kInputBlock = 4096;

// Waits up to timeout_ms (-1: forever) for a byte; -1 at end of input or on timeout.
int next_byte(int timeout_ms) {
  if (!K.bytes.empty()) {
    int b = K.bytes.front();
    K.bytes.pop_front();
    return b;
  }
  if (K.scripted) {
    if (K.script_pos < K.script.size() && (!K.more || K.more()))
      return static_cast<unsigned char>(K.script[K.script_pos++]);
    K.script_pos = K.script.size();
    K.eof = true;
    return -1;
  }
  if (K.block_pos < K.block.size()) return K.block[K.block_pos++];
  if (K.eof) return -1;
  for (;;) {
    if (timeout_ms >= 0) {
      pollfd p{0, POLLIN, 0};
      int r = ::poll(&p, 1, timeout_ms);
      if (r == 0) return -1;
      if (r < 0 && errno == EINTR) continue;
    }
    if (stdin_tty()) {
      // A terminal is read key by key.
      unsigned char c;
      ssize_t n = ::read(0, &c, 1);
      if (n == 1) return c;
      if (n < 0 && errno == EINTR) continue;
    } else {
      K.block.resize(kInputBlock);
      ssize_t n = ::read(0, K.block.data(), K.block.size());
      if (n < 0 && errno == EINTR) continue;
      K.block.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
      K.block_pos = 0;
      if (n > 0) return K.block[K.block_pos++];
    }
    K.eof = true;
    return -1;
  }
}

bool byte_available() {
  if (!K.bytes.empty() || K.block_pos < K.block.size()) return true;
  if (K.scripted) return true;  // unread bytes, or the end of input, which readkey() handles
  if (K.eof) return true;
  pollfd p{0, POLLIN, 0};
  return ::poll(&p, 1, 0) > 0;
}

// Peeks for a following byte of an escape sequence without blocking a pipe.
int sequence_byte() {
  if (K.scripted) {
    if (!K.bytes.empty() || K.script_pos < K.script.size()) return next_byte(0);
    return -1;
  }
  return next_byte(stdin_tty() ? 30 : 0);
}

int scan_for_csi(const std::string& params, int final) {
  switch (final) {
    case 'A': return keys::scan::UP;
    case 'B': return keys::scan::DOWN;
    case 'C': return keys::scan::RIGHT;
    case 'D': return keys::scan::LEFT;
    case 'H': return keys::scan::HOME;
    case 'F': return keys::scan::END;
    case 'P': return 59;
    case 'Q': return 60;
    case 'R': return 61;
    case 'S': return 62;
    case '~': break;
    default: return -1;
  }
  int n = std::atoi(params.c_str());
  switch (n) {
    case 1: case 7: return keys::scan::HOME;
    case 4: case 8: return keys::scan::END;
    case 2: return keys::scan::INSERT;
    case 3: return keys::scan::DEL;
    case 5: return keys::scan::PGUP;
    case 6: return keys::scan::PGDN;
    case 11: return 59;
    case 12: return 60;
    case 13: return 61;
    case 14: return 62;
    case 15: return 63;
    case 17: return 64;
    case 18: return 65;
    case 19: return 66;
    case 20: return 67;
    case 21: return 68;
    case 23: return keys::scan::F11;
    case 24: return keys::scan::F12;
    default: return -1;
  }
}

// Decodes one key; -2 when an unknown sequence was swallowed.
int decode_key() {
  int b = next_byte(-1);
  if (b < 0) quit(0);
  bool was_cr = K.last_cr;
  K.last_cr = (b == 13);
  if (b == 10) {
    if (was_cr) return -2;  // CR LF: one Enter
    return 13;
  }
  if (b == 127 || b == 8) return 8;
  if (b == 0) {
    int s = next_byte(-1);
    if (s < 0) quit(0);
    K.pending.push_back(s);
    return 0;
  }
  if (b != 27) return b;
  int c = sequence_byte();
  if (c < 0) return 27;
  if (c != '[' && c != 'O') {
    K.bytes.push_front(c);
    return 27;
  }
  std::string params;
  int f;
  for (;;) {
    f = sequence_byte();
    if (f < 0) return -2;
    if ((f >= '0' && f <= '9') || f == ';') {
      params += static_cast<char>(f);
      continue;
    }
    break;
  }
  int s = scan_for_csi(params, f);
  if (s < 0) return -2;
  K.pending.push_back(s);
  return 0;
}

// ---- signals --------------------------------------------------------------

void restore_for_signal() {
  if (T.raw) ::tcsetattr(0, TCSANOW, &T.saved);
  if (T.ansi) {
    static const char reset[] = "\x1b[0m\x1b[?25h\r\n";
    ssize_t r = ::write(1, reset, sizeof reset - 1);
    (void)r;
  }
}

void on_fatal_signal(int sig) {
  restore_for_signal();
  ::signal(sig, SIG_DFL);
  ::raise(sig);
}

void enter_raw() {
  termios t = T.saved;
  t.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO | IEXTEN));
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
  if (!T.ansi || !T.raw) return;
  raw_write("\x1b[6n", 4, false);
  std::string reply;
  std::vector<int> other;
  for (;;) {
    int b = next_byte(150);
    if (b < 0) break;
    if (reply.empty() && b != 27) {
      other.push_back(b);
      continue;
    }
    reply += static_cast<char>(b);
    if (b == 'R') break;
    if (reply.size() > 16) break;
  }
  int r = 0, c = 0;
  if (std::sscanf(reply.c_str(), "\x1b[%d;%dR", &r, &c) == 2 && r > 0) {
    T.row = r > T.nrows ? T.nrows : r;
    T.col = c > 0 && c <= kCols ? c : 1;
  } else {
    T.row = T.nrows;
  }
  for (int b : other) K.bytes.push_back(b);
}

}  // namespace

// ---- term interface ---------------------------------------------------------

namespace term {

void init() {
  if (T.initialised) return;
  T.initialised = true;
  T.ansi = ::isatty(1);
  if (::isatty(0) && ::tcgetattr(0, &T.saved) == 0) {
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
    g_resized = 0;
    query_rows();
  }
  flush_out(true);
}

void set_color(int c) {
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

// ---- keys interface ---------------------------------------------------------

namespace keys {

int readkey() {
  term::flush();
  if (!K.pending.empty()) {
    int k = K.pending.front();
    K.pending.pop_front();
    return k;
  }
  for (;;) {
    int k = decode_key();
    if (k != -2) return k;
  }
}

bool keypressed() {
  term::flush();
  if (K.scripted && K.idle_polls > 0) {
    --K.idle_polls;
    return false;
  }
  if (!K.pending.empty()) return true;
  return byte_available();
}

void flush_pending() {
  if (stdin_tty()) {
    ::tcflush(0, TCIFLUSH);
    K.bytes.clear();
    K.pending.clear();
  }
}

void script(const std::string& bytes, int idle_polls) {
  K = KeyState{};
  K.scripted = true;
  K.script = bytes;
  K.idle_polls = idle_polls;
}

void script(const std::string& bytes, std::function<bool()> more) {
  script(bytes);
  K.more = std::move(more);
}

void unscript() { K = KeyState{}; }

}  // namespace keys

}  // namespace platform

namespace platform::keys {
void discard_key() {
  if (readkey() == 0) readkey();
}
}  // namespace platform::keys
