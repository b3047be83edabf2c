// Key decoding: bytes from a terminal, a pipe or a test's script, turned
// into the keys the game expects (see keys.h).
#include "platform/keys.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/process.h"
#include "platform/terminal.h"
#include "platform/terminal_internal.h"

namespace platform {
namespace {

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

bool stdin_tty() { return !K.scripted && detail::input_raw(); }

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

}  // namespace

namespace detail {
int next_byte(int timeout_ms) { return platform::next_byte(timeout_ms); }
void unread(const std::vector<int>& bytes) {
  for (int b : bytes) K.bytes.push_back(b);
}
}  // namespace detail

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

void discard_key() {
  if (readkey() == 0) readkey();
}

}  // namespace keys

}  // namespace platform
