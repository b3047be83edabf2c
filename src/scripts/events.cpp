#include "scripts/events.h"

#include <vector>

#include "codec/cp1250.h"
#include "scripts/actions.h"
#include "scripts/conditions.h"
#include "scripts/narration.h"
#include "state/reset.h"
#include "text/btf.h"
#include "text/strings.h"

namespace {

constexpr std::size_t kLabelMax = 81;
// Scripts run scripts ("~zrob.@"), and through commands and descriptions
// reach their own number again; a chain this deep is a loop in the content.
constexpr int kMaxDepth = 16;
int g_depth = 0;
// A script that runs itself twice doubles its work at every level, so the
// depth alone lets one event run tens of thousands of scripts: the scripts
// one outermost run starts are counted too, and past the budget the rest
// are skipped.
constexpr int kMaxRuns = 1000;
int g_runs = 0;
bool g_limit_reported = false;
const state::OnReset forget_runs{[] {
  g_depth = 0;
  g_runs = 0;
  g_limit_reported = false;
}};

std::string padded(Word nr) {
  std::string s = std::to_string(nr);
  return s.size() < 3 ? std::string(3 - s.size(), '0') + s : s;
}

std::string label_of(const std::string& s) { return s.substr(0, kLabelMax); }

struct Depth {
  Depth() { ++g_depth; }
  ~Depth() { --g_depth; }
};

}  // namespace

namespace NEWGAD {

Word RUN_SKRYPT(Word NR, const std::string& PLIK, const std::string& ETYKIETA) {
  Word result = 0;
  const std::string name = NR == 0 ? PLIK : "skr/skr" + padded(NR) + ".skr";
  if (name.empty()) {
    scripts::report("skryptu", "skrypt bez numeru i bez nazwy pliku.");
    return result;
  }
  if (g_depth == 0) {
    g_runs = 0;
    g_limit_reported = false;
  }
  const bool too_deep = g_depth >= kMaxDepth;
  if (too_deep || ++g_runs > kMaxRuns) {
    // Once for the outermost run: a loop meets its limit on every branch.
    if (!g_limit_reported) {
      g_limit_reported = true;
      scripts::report(name, too_deep ? "skrypty wywołują się nawzajem zbyt głęboko; skrypt pominięty."_w
                                     : "jedno zdarzenie uruchomiło ponad 1000 skryptów; reszta pominięta."_w);
    }
    return result;
  }
  Depth depth;
  const std::vector<std::string> lines = btf::read_all_lines(name);
  const std::string prefix = padded(NR) + ";";
  std::string label = label_of(prefix + ETYKIETA);
  std::size_t pos = 0;
  for (;;) {
    while (pos < lines.size() && lines[pos] != label) ++pos;
    if (pos == lines.size()) return result;
    ++pos;
    bool running = false;
    bool after_narration = false;
    for (;;) {
      if (pos == lines.size()) {
        scripts::report(name, "blok \""_w + label + "\" nie kończy się wierszem \"/\"."_w);
        return result;
      }
      const std::string& line = lines[pos++];
      if (line == "/") break;
      if (!running) {
        if (!line.empty() && line[0] == '!' && MAIN::SPR(line)) running = true;
        continue;
      }
      const char kind = line.empty() ? '\0' : line[0];
      const bool narration = kind != '!' && kind != '~' && kind != '+' && kind != '=' && kind != '^' && kind != '@';
      if (kind == '\0') {
        // Empty lines tell an empty line of narration only after narration.
        if (after_narration) scripts::narrate("");
        continue;
      }
      after_narration = narration;
      switch (kind) {
        case '!':
          break;
        case '~':
          MAIN::ZROB(line);
          break;
        case '+':
          label = label_of(label + line.substr(1));
          break;
        case '=':
          label = label_of(prefix + line.substr(1));
          break;
        case '^':
          if (auto chosen = scripts::menu(line, 7, name)) label = label_of(label + *chosen);
          break;
        case '@': {
          const std::string digits = line.substr(1, 4);
          const LongInt n = COMMON::LICZB(digits);
          if (COMMON::CZYLICZB(digits) && n >= 0) result = static_cast<Word>(n);
          else scripts::report(name, "wynik \""_w + line + "\" nie jest liczbą 0..9999."_w);
          break;
        }
        default:
          scripts::narrate(line);
      }
    }
  }
}

}  // namespace NEWGAD
