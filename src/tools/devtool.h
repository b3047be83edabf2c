// What the developer tools share: the engine's text output set up for a tool
// that runs in the game directory, the end of a run that a data file refuses,
// the numbers of the command line, and the character a search works on.
#pragma once

#include <cstdio>
#include <exception>
#include <optional>
#include <string>

#include "character/newgame.h"
#include "character/skills.h"
#include "codec/le.h"
#include "codec/types.h"
#include "items/catalogue.h"
#include "platform/clock.h"
#include "platform/process.h"
#include "platform/terminal.h"
#include "state/flags.h"
#include "state/player.h"
#include "text/random.h"
#include "text/strings.h"
#include "text/writers.h"

namespace devtool {

// Runs a tool's body with the text writers on and the output in UTF-8.
// Delays advance a virtual clock: a tool has nobody to pause for. A data file
// that cannot be read or is damaged ends the run with its message on standard
// error and exit status 1.
template <class F>
int run(const char* tool, F&& body) {
  platform::term::init();
  std::set_terminate([] {
    platform::term::restore();
    std::abort();
  });
  platform::clock::set_virtual(true);
  BOOLE[FLAG::TEKST] = 1;
  G1.TRYB = 5;
  platform::term::set_utf8(true);
  int code = 0;
  try {
    code = body();
  } catch (const platform::Quit& q) {
    code = q.code;
  } catch (const codec::DamagedData& e) {
    platform::term::restore();
    std::fprintf(stderr, "%s: damaged data: %s\n", tool, e.what());
    return 1;
  } catch (const IndexError& e) {
    platform::term::restore();
    std::fprintf(stderr, "%s: internal error: %s\n", tool, e.what());
    return 1;
  }
  platform::term::restore();
  if (platform::term::output_failed()) return 1;
  return code;
}

// A whole decimal number lo..hi from the command line.
inline std::optional<long> number(const std::string& s, long lo, long hi) {
  if (s.empty() || s.size() > 9 || s.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  const long n = std::stol(s);
  if (n < lo || n > hi) return std::nullopt;
  return n;
}

// G1 made a new character of the race and profession (human when the race is
// 0), as character creation makes one but without its kit, at the level.
// The attributes are rolled from the time of day, which the virtual clock
// holds fixed, so runs repeat.
inline void new_character(Byte profession, Byte level, Byte race = 1) {
  const Byte tryb = G1.TRYB;
  G1 = TGRACZ{};
  G1.TRYB = tryb;
  G1.RASA = race;
  G1.PROFESJA = profession;
  PROFF2::DEKLARUM();
  TARVIK::SET_STATS(G1);
  TARVIK::USTAWTGRACZ(G1);
  G1.LEVEL = level;
  PROFF2::TRUEUM(G1, G1.LEVEL);
}

// The name of item n, or "?" when the catalogue does not hold it.
inline std::string item_name(Word n) {
  TOBJ o{};
  const bool on = BOOLE[FLAG::TEKST] != 0;
  BOOLE[FLAG::TEKST] = 0;  // the catalogue's own refusal is not part of a report
  const bool known = n != 0 && KAVPN2::DAWAJOBJ(n, o);
  BOOLE[FLAG::TEKST] = on;
  return known ? o.NAZWA.str() : std::string("?");
}

}  // namespace devtool
