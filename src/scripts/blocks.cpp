#include "scripts/blocks.h"

#include "platform/keys.h"
#include "platform/terminal.h"
#include "scripts/actions.h"
#include "scripts/conditions.h"
#include "state/player.h"
#include "text/codepage.h"
#include "text/keyed.h"
#include "text/strings.h"
#include "text/textfile.h"
#include "text/writers.h"

namespace {

const char* const kEndOfList = "koniec pliku!";

// One text file open for one lookup.
using Text = btf::Reader;

constexpr std::size_t npos = btf::Lines::npos;

bool begins(const std::string& s, std::string_view p) { return s.compare(0, p.size(), p) == 0; }

// The page ends: wait for a key, then go on from the row of the last line.
void page_break(int page) {
  TARVIK::PISZLN("Dalej...");
  platform::keys::discard_key();
  platform::term::gotoxy(1, page);
}

bool opistn(const std::string& key, int file, bool old_variant) {
  const char* name = KAVPN2::TEXT_FILE(file);
  if (!*name) return false;
  // The page length is the last row of the window counted from 0; a page
  // thus shows page - 1 lines, counting the conditions and actions taken.
  const int page = key == "koniec" ? 26 : platform::term::rows() - 1;
  Text t(name);
  std::string line;
  const std::string wanted = COMMON::OBETNIJ(key);
  if (t.held) {
    // The first line that matches, unless the walk stops before it: at the
    // file's last line (never a key line) or, old variant, at the end of
    // the list.
    std::size_t i = t.held->find_folded(wanted);
    if (old_variant && t.held->find(kEndOfList) <= i) i = npos;
    if (!t.read_up_to(i, line) || (!old_variant && t.at_end())) {
      t.close();
      return false;
    }
  } else {
    for (;;) {
      // The file's last line is never a key line: a key there has no block.
      if (!t.next(line) || (!old_variant && t.at_end())) {
        t.close();
        return false;
      }
      if (old_variant && line == kEndOfList) {
        t.close();
        return false;
      }
      if (COMMON::OBETNIJ(line) == wanted) break;
    }
  }
  int count = 1;
  bool show = true, taken = false;
  for (;;) {
    bool have = t.next(line);
    while (have && !old_variant && begins(line, "pomoc:")) have = t.next(line);
    if (!have || line.empty()) break;  // the block also ends with the file
    const bool condition = line[0] == '!', action = line[0] == '~';
    if (condition) {
      show = MAIN::SPR(line);
      if (old_variant) {
        if (!show) break;
        continue;
      }
    }
    if (show) {
      if (action) MAIN::ZROB(line);
      ++count;
      if (count == page) {
        page_break(page);
        count = 1;
      }
      if (!action && !condition) {
        if (old_variant) TARVIK::PISZLN(line);
        else TARVIK::PISZLN2(line);
      }
      taken = true;
    }
    if (line == "@") break;
  }
  t.close();
  return taken;
}

}  // namespace

namespace KAVPN2 {

bool OPISTN(const std::string& key, int file) { return opistn(key, file, false); }

bool OPISTN_BIN(const std::string& key, int file) { return opistn(key, file, true); }

void HELP() { OPISTN("pomoc", 3); }

}  // namespace KAVPN2
