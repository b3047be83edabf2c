#include "commands/prompt.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "character/levels.h"
#include "character/needs.h"
#include "codec/cp1250.h"
#include "items/money.h"
#include "platform/clock.h"
#include "platform/keys.h"
#include "platform/terminal.h"
#include "state/command.h"
#include "state/flags.h"
#include "state/prompt_state.h"
#include "state/seams.h"
#include "text/editor.h"
#include "text/strings.h"
#include "text/writers.h"

namespace {

constexpr std::size_t kPromptMax = 80;  // the expanded template
constexpr std::size_t kValueMax = 9;    // each placeholder's value

std::string number(long long n) {
  if (n > std::numeric_limits<LongInt>::max()) n = std::numeric_limits<LongInt>::max();
  if (n < std::numeric_limits<LongInt>::min()) n = std::numeric_limits<LongInt>::min();
  std::string s = COMMON::SES(static_cast<LongInt>(n));
  if (s.size() > kValueMax) s.resize(kValueMax);
  return s;
}

// A real value truncated toward zero.
std::string whole(double x) { return number(saturate<LongInt>(std::trunc(static_cast<long double>(x)))); }

// part / max × 100 in double precision, truncated. A maximum of 0 (a fresh
// record, a character without mana) shows 0 rather than a division by zero.
std::string percent(double part, double max) {
  if (max == 0.0) return number(0);
  double r = part / max * 100.0;
  return number(saturate<LongInt>(std::trunc(static_cast<long double>(r))));
}

// The value of placeholder marker+letter, or false for a letter it does not know.
bool value_of(const TGRACZ& g, char marker, char letter, std::string& out) {
  if (marker == '#') {
    switch (letter) {
      case 'h': out = whole(g.HP); return true;
      case 'i': out = number(g.HPS); return true;
      case 'm': out = whole(g.MANA); return true;
      case 'n': out = number(g.MANAS); return true;
      case 'v': out = whole(g.MV); return true;
      case 'w': out = number(g.MVS); return true;
      case 'e': out = number(g.EXPE); return true;
      case 'f':
        out = number(static_cast<long long>(TARVIK::EXPDOLEV(g.LEVEL)) - g.EXPE + 1);
        return true;
      case 'g': out = number(TARVIK::ILEG()); return true;
      case 'u': out = number(g.UDZWIG / 1000); return true;
      case 't': out = number(g.QUESTBT.ILECZASU / 180); return true;
      case 'T': out = number(G1.CZAS / 180); return true;
      default: return false;
    }
  }
  switch (letter) {
    case 'h': out = percent(g.HP, g.HPS); return true;
    case 'm': out = percent(g.MANA, g.MANAS); return true;
    case 'v': out = percent(g.MV, g.MVS); return true;
    case 't': out = percent(g.LICZT, 3.0 * g.KONDYCJA); return true;
    case 'x': {
      const double e0 = TARVIK::EXPDOLEV(static_cast<LongInt>(g.LEVEL) - 1);
      const double e1 = TARVIK::EXPDOLEV(g.LEVEL);
      out = percent(g.EXPE - e0, e1 - e0);
      return true;
    }
    default: return false;
  }
}

void cut_to(std::string& s, std::size_t n) {
  if (s.size() > n) s.resize(n);
}

}  // namespace

namespace MAIN {

std::string MAKEPROMPT(const TGRACZ& g) {
  const std::string t = g.PRSTR.str();
  std::string r;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    if (c == '#' || c == '@') {
      // The letter is taken whether the placeholder knows it or not; a marker
      // at the very end has no letter and adds nothing.
      if (i + 1 < t.size()) {
        std::string v;
        if (value_of(g, c, t[i + 1], v)) r += v;
        ++i;
      }
    } else {
      r += c;
    }
    cut_to(r, kPromptMax);
  }
  return r;
}

void PROMPT() {
  platform::term::set_color(15);
  if (G1.HP < 0) {
    TARVIK::PISZLN("Jesteś poważnie ranny!"_w);
    PAQ = static_cast<Byte>(PAQ + 1);
    if (PAQ == 20) {
      PAQ = 0;
      TARVIK::PISZLN("Plując krwią osuwasz się na ziemię..."_w);
      platform::clock::delay(2000);
      SMIERC(false);
    }
  }
  platform::term::set_color(11);
  TARVIK::PISZLN("");
  PROMPTS = MAKEPROMPT(G1);
  if (BOOLE[FLAG::POD_WODA]) {
    // Underwater: the air left, rounded.
    const LongInt room = 3 * static_cast<LongInt>(G1.KONDYCJA);
    LongInt air = 0;
    if (room != 0)
      air = saturate<LongInt>(std::nearbyint(static_cast<long double>(G1.LICZT) / room * 100.0L));
    PROMPTS += " {k:9}(" + COMMON::SES(air) + "%) ";
  }
  TARVIK::PISZ2(PROMPTS);
  platform::term::set_color(7);
  if (!BOOLE[FLAG::KLAWISZE]) {
    S = TARVIK::READLN2(static_cast<Word>(platform::term::wherex()),
                        static_cast<Word>(platform::term::wherey()));
  } else {
    // Key navigation: wait for a cursor or function key; S keeps the last line.
    while (platform::keys::readkey() != 0) {
    }
    ZNAK = static_cast<char>(platform::keys::readkey());
  }
}

}  // namespace MAIN

namespace {
// Rests and fight rounds show the prompt between their lines.
const bool prompt_installed = (seams::prompt_text = [] { return MAIN::MAKEPROMPT(G1); }, true);
}  // namespace
