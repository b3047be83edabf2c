#include "text/editor.h"

#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/keys.h"
#include "platform/sound.h"
#include "platform/terminal.h"
#include "state/flags.h"
#include "state/player.h"
#include "text/random.h"
#include "text/screen.h"

namespace {

namespace term = platform::term;
namespace keys = platform::keys;

constexpr int kCols = 80;
// A line holds 79 places, one per byte as the terminal sends it: a letter
// sent as two bytes (UTF-8) takes two. A character that would not fit in the
// places left is refused with the beep of a full line, so what the player
// sees is always what is kept.
constexpr std::size_t kMaxBytes = 79;
constexpr int kHistory = 10;  // the slot below the newest

// The line as a list of characters, each the bytes of one character in the
// player's code page: one byte, or in UTF-8 one complete sequence.
using Line = std::vector<std::string>;

bool utf8_page() { return G1.TRYB == 5; }

bool continuation(int b) { return b >= 0x80 && b <= 0xBF; }

// How many continuation bytes follow a UTF-8 lead byte; -1 for a byte that
// cannot begin a character.
int continuations(int lead) {
  if (lead < 0x80) return 0;
  if (lead >= 0xC2 && lead <= 0xDF) return 1;
  if (lead >= 0xE0 && lead <= 0xEF) return 2;
  if (lead >= 0xF0 && lead <= 0xF4) return 3;
  return -1;
}

// Splits stored text into characters. A byte that is not part of a complete
// UTF-8 sequence (text kept from another code page) stays a character of its
// own, so the bytes come back unchanged.
Line split(std::string_view s) {
  Line line;
  std::size_t i = 0;
  while (i < s.size()) {
    std::size_t len = 1;
    if (utf8_page()) {
      int k = continuations(static_cast<unsigned char>(s[i]));
      if (k > 0 && i + static_cast<std::size_t>(k) < s.size()) {
        bool whole = true;
        for (int j = 1; j <= k; ++j)
          whole = whole && continuation(static_cast<unsigned char>(s[i + static_cast<std::size_t>(j)]));
        if (whole) len = static_cast<std::size_t>(k) + 1;
      }
    }
    line.emplace_back(s.substr(i, len));
    i += len;
  }
  return line;
}

std::string join(const Line& line) {
  std::string s;
  for (const std::string& ch : line) s += ch;
  return s;
}

std::size_t bytes_of(const Line& line) {
  std::size_t n = 0;
  for (const std::string& ch : line) n += ch.size();
  return n;
}

// What a character looks like on the screen: exactly one column. A control
// character (a Tab, say) is kept in the line but shown as a blank, since the
// terminal would move the cursor or switch modes on it; a stray byte in UTF-8
// is shown as "?".
std::string shown(const std::string& ch) {
  unsigned char b = static_cast<unsigned char>(ch[0]);
  if (b < 32) return " ";
  if (utf8_page() && ch.size() == 1 && b >= 0x80) return "?";
  return ch;
}

// The field on the screen: its start moves up a row whenever writing makes
// the screen scroll.
struct Field {
  int x, y;

  void put(const std::string& glyph) {
    if (term::wherex() == kCols && term::wherey() == term::rows() && y > 1) --y;
    screen::write_bytes(glyph);
  }

  // The cursor onto character c (1-based) of the field.
  void place(std::size_t c) {
    long p = x + static_cast<long>(c) - 1;
    term::gotoxy(static_cast<int>((p - 1) % kCols) + 1, y + static_cast<int>((p - 1) / kCols));
  }

  void draw(const Line& line) {
    term::gotoxy(x, y);
    for (const std::string& ch : line) put(shown(ch));
  }

  // Clears what was shown: as many blanks as it took columns.
  void blank(std::size_t columns) {
    term::gotoxy(x, y);
    for (std::size_t i = 0; i < columns; ++i) put(" ");
  }
};

Line recalled(int slot) {
  Line line = split(MEMPOLEC[slot].POLEC.view());
  while (bytes_of(line) > kMaxBytes) line.pop_back();
  return line;
}

void remember(const std::string& s, std::size_t chars) {
  int from = 1;
  if (BOOLE[FLAG::BEZ_POWTORZEN]) {
    for (int k = 1; k <= 9; ++k) {
      if (MEMPOLEC[k].POLEC == s) {
        from = k;
        break;
      }
    }
  }
  for (int k = from; k < 9; ++k) MEMPOLEC[k] = MEMPOLEC[k + 1];
  MEMPOLEC[9].POLEC = s;
  MEMPOLEC[9].LAST = static_cast<Byte>(chars);
}

}  // namespace

namespace TARVIK {

std::string READLN2(Word x, Word y) {
  Field f{x < 1 ? 1 : (x > kCols ? kCols : x), y < 1 ? 1 : y};
  if (f.y > term::rows()) f.y = term::rows();
  // On a terminal the field is redrawn after every key. A transcript (output
  // that is not a terminal) cannot move back up a row, so there the finished
  // line is written once, as it stands on the screen.
  const bool live = term::is_ansi();

  Line line;
  Line draft;  // what was typed before going up into the history
  std::size_t c = 1;
  int h = kHistory;
  int held = -1;  // a key read ahead that belongs to the next pass
  auto next = [&held] {
    if (held >= 0) {
      int k = held;
      held = -1;
      return k;
    }
    return keys::readkey();
  };

  for (;;) {
    if (live) {
      f.draw(line);
      f.put(" ");  // erases a character just deleted
      f.place(c);
    }
    int k = next();
    if (k == 13) break;
    if (k == 27) continue;
    if (k == 8) {
      if (c > 1) {
        line.erase(line.begin() + (static_cast<long>(c) - 2));
        --c;
      }
      continue;
    }
    if (k == 0) {
      int s = next();
      switch (s) {
        case keys::scan::HOME:
          c = 1;
          break;
        case keys::scan::END:
          c = line.size() + 1;
          break;
        case keys::scan::LEFT:
          if (c > 1) --c;
          break;
        case keys::scan::RIGHT:
          if (c <= line.size()) ++c;
          break;
        case keys::scan::DEL:
          if (c <= line.size()) line.erase(line.begin() + (static_cast<long>(c) - 1));
          break;
        case keys::scan::UP:
        case keys::scan::DOWN: {
          bool up = s == keys::scan::UP;
          if (up ? h <= 1 : h >= kHistory) break;
          if (h == kHistory) draft = line;
          std::size_t was = line.size();
          h += up ? -1 : 1;
          line = h == kHistory ? draft : recalled(h);
          if (live) f.blank(was);
          c = line.size() + 1;
          break;
        }
        default:
          break;
      }
      continue;
    }

    // A character. In UTF-8 its continuation bytes follow as keys of their
    // own; a sequence cut short or a byte that begins none is dropped, and a
    // key that interrupted the sequence is handled as itself.
    std::string ch(1, static_cast<char>(k));
    if (utf8_page() && k >= 0x80) {
      int more = continuations(k);
      bool whole = more > 0;
      for (int i = 0; whole && i < more; ++i) {
        int b = next();
        if (continuation(b)) {
          ch += static_cast<char>(b);
        } else {
          held = b;
          whole = false;
        }
      }
      if (!whole) continue;
    }
    if (bytes_of(line) + ch.size() > kMaxBytes) {
      BZZERR();
      continue;
    }
    if (live && term::wherex() == kCols) term::newline();
    line.insert(line.begin() + (static_cast<long>(c) - 1), ch);
    ++c;
  }

  if (live) {
    // The line ends after its last character, not where the cursor stands,
    // so nothing written later lands on a second row of the field.
    f.place(line.empty() ? 1 : line.size());
  } else {
    f.draw(line);
  }
  term::newline();
  std::string s = join(line);
  if (!s.empty()) remember(s, line.size());
  return s;
}

void BZZERR() {
  platform::sound::tone(1000);
  platform::clock::delay(100);
  platform::sound::silence();
}

Word CWIERK_HZ(Byte i) { return static_cast<Word>(400 + 50 * i + COMMON::RAND(100)); }

void CWIERK() {
  for (Byte i = 1; i <= 8; ++i) {
    platform::sound::tone(CWIERK_HZ(i));
    platform::clock::delay(8);
  }
  platform::sound::silence();
}

char WYBKLAW(const std::string& allowed) {
  for (;;) {
    const std::string line = editor::read_plain_line();
    if (!line.empty() && allowed.find(line[0]) != std::string::npos) return line[0];
  }
}

}  // namespace TARVIK

namespace editor {

std::string read_plain_line() {
  // Typed characters are echoed, Backspace takes back the last one, cursor
  // and function keys and Esc type nothing.
  std::string line;
  for (;;) {
    int k = keys::readkey();
    if (k == 13) break;
    if (k == 0) {
      keys::readkey();
      continue;
    }
    if (k == 27) continue;
    if (k == 8) {
      if (line.empty()) continue;
      while (utf8_page() && line.size() > 1 && continuation(static_cast<unsigned char>(line.back())))
        line.pop_back();
      line.pop_back();
      int col = term::wherex();
      if (col > 1) {
        term::gotoxy(col - 1, term::wherey());
        screen::write_bytes(" ");
        term::gotoxy(col - 1, term::wherey());
      }
      continue;
    }
    line += static_cast<char>(k);
    screen::write_bytes(std::string(1, static_cast<char>(k < 32 ? ' ' : k)));
  }
  term::newline();
  return line;
}

}  // namespace editor
