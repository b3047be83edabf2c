/*
 * Gives scripts and dialogues their output and input: narrated lines, error reports, and menus
 * that wait for a key letter. Menu options are left in the shared POSS table.
 */
#include "scripts/narration.h"

#include "codec/cp1250.h"
#include "state/flags.h"
#include "state/player.h"
#include "state/script_state.h"
#include "text/codepage.h"
#include "text/editor.h"
#include "text/screen.h"
#include "text/writers.h"

namespace scripts {

void narrate(const std::string& line) {
  if (BOOLE[FLAG::PLUMK]) TARVIK::CWIERK();
  if (line.empty()) TARVIK::PISZLN("");
  else KAVPN2::MOWA(line);
}

void report(const std::string& where, const std::string& what) {
  screen::writeln("Błąd w pliku "_w + where + ": " + what);
}

// For "^t.tak#n.nie", typing "n" returns "nie": the first character is the key and the text from
// the third on is the result. An option of two characters or fewer returns an empty string, while
// nullopt means nothing could be chosen.
std::optional<std::string> menu(const std::string& line, int choosable, const std::string& where) {
  for (auto& p : POSS) p.clear();
  std::string rest = line.substr(1);
  int n = 0;
  bool too_many = false;
  while (!rest.empty()) {
    const std::size_t hash = rest.find('#');
    const std::string option = rest.substr(0, hash);
    rest = hash == std::string::npos ? std::string() : rest.substr(hash + 1);
    if (n == static_cast<int>(POSS.count)) {
      too_many = true;
      break;
    }
    POSS[++n] = option;
  }
  if (too_many) report(where, "menu o więcej niż 10 opcjach, dalsze pominięte: "_w + line);
  std::string keys;
  for (int i = 1; i <= choosable && i <= n; ++i)
    if (!POSS[i].empty()) keys += POSS[i].str()[0];
  // Without a key to match, the loop below would never end.
  if (keys.empty()) {
    report(where, "menu bez opcji do wyboru: "_w + line);
    return std::nullopt;
  }
  for (;;) {
    std::string typed = editor::read_plain_line();
    COMMON::KONWERT_ZDO(typed, G1.TRYB, 2);
    if (typed.empty()) continue;
    for (int i = 1; i <= choosable && i <= n; ++i) {
      const std::string o = POSS[i].str();
      if (!o.empty() && o[0] == typed[0]) return o.size() > 2 ? o.substr(2) : std::string();
    }
  }
}

}  // namespace scripts
