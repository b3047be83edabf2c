/*
 * Turns one command line into game actions. CHECKS lets special words act on the line or replace
 * it, resolves the history and the repeat count, then runs one loop pass per round. Each round
 * splits the same line afresh into the word table ROZKAZ, because aliases, the lookup and the
 * handlers rewrite that table in place. An alias body feeds its pieces back into CHECKS, so the
 * function is re-entrant: nested calls overwrite ROZKAZ and ILEROZKAZOW, while g_expansion carries
 * the common allowance and the stop mark through all of them.
 */
#include "commands/interpreter.h"

#include <algorithm>
#include <vector>

#include "character/levels.h"
#include "codec/cp1250.h"
#include "commands/chain.h"
#include "commands/cheat.h"
#include "commands/settings.h"
#include "items/identify.h"
#include "items/itemlist.h"
#include "platform/clock.h"
#include "platform/keys.h"
#include "platform/process.h"
#include "scripts/actions.h"
#include "scripts/conditions.h"
#include "state/aliases.h"
#include "state/arealist.h"
#include "state/command.h"
#include "state/flags.h"
#include "state/location_state.h"
#include "state/modes.h"
#include "state/player.h"
#include "state/questmobs.h"
#include "state/reset.h"
#include "state/seams.h"
#include "text/codepage.h"
#include "text/keyed.h"
#include "text/screen.h"
#include "text/strings.h"
#include "text/writers.h"
#include "world/clock.h"
#include "world/location.h"

namespace MAIN {
namespace {

// What one typed line has expanded into through its aliases: the aliases
// being run (innermost last) and the rounds their commands have taken. A
// line that would run more than kMaxRepeat rounds, or an alias that would
// run itself again, is stopped whole, with one message.
struct Expansion {
  // Slot numbers in ALIAS, 1 to 40. A non-empty list is also how CHECKS knows that it was called
  // from within an alias.
  std::vector<int> active;
  // Counts the rounds of nested calls only; the typed line's own rounds are bounded by
  // repeat_count.
  LongInt rounds = 0;
  bool stopped = false;
};
Expansion g_expansion;
const state::OnReset forget_expansion{[] { g_expansion = Expansion{}; }};

// The mark stays up while the nested calls unwind, so a second reason met on the way out prints
// nothing. CHECKS lowers it at the next line that starts outside an alias.
void stop_expansion(const std::string& why) {
  if (!g_expansion.stopped) TARVIK::PISZLN(why);
  g_expansion.stopped = true;
}

void bare(const std::string& s) { screen::write_bytes(s); }
void bare_line(const std::string& s) {
  screen::write_bytes(s);
  screen::newline();
}

// Indexes BOOLE unchecked; a number that was typed must pass TBOOLE::in_range first, as "przestaw"
// does.
void invert(int flag) { BOOLE[flag] = BOOLE[flag] ? 0 : 1; }

// Runs whether or not cheat mode is on. "tut" only swaps the line for one starting with '~', which
// cheat_words runs, so it has its effect in cheat mode alone.
void developer_words(std::string& line) {
  if (line == "mus") MURGINIT::MUSIC_INIT();
  if (line == "tut") line = "~zrob.q.0005;122334567891011121314151617181920ok2122";
  if (line == "ver") bare_line(COMMON::SES(TARVIK::NR_WERSJI));
  if (line == "lokum") invert(FLAG::WSPOLRZEDNE);
  if (line == "mobum") invert(FLAG::DEV_NUMERY_MOBOW);
  if (line == "shopum") invert(FLAG::DEV_NUMERY_TOWAROW);
  if (line == "czarum") invert(FLAG::DEV_EFEKTY);
  if (line == "objum") invert(FLAG::DEV_NUMERY_EKWIPUNKU);
  if (line == "umum") invert(FLAG::DEV_UMIEJETNOSCI);
  if (line == "questum") invert(FLAG::DEV_ZADANIA);
}

// Adds the width of the current level's span plus one: with thresholds of 700 and 1000 the gain is
// 301. The sum is formed in 64 bits so that adding the upper threshold before taking off the lower
// cannot overflow midway.
void experience_step() {
  G1.EXPE = static_cast<LongInt>(static_cast<std::int64_t>(G1.EXPE) + 1 +
                                 TARVIK::EXPDOLEV(G1.LEVEL) - TARVIK::EXPDOLEV(G1.LEVEL - 1));
  LEVTEST();
}

// An empty name marks a free slot, which is left alone.
void superumi() {
  for (auto& u : G1.UMI) {
    if (u.NAZWA.empty()) continue;
    u.LEV = 0;
    u.CZY = true;
    u.PROC = 75;
  }
}

// A typed action or condition line reaches its language as game text, as
// the same line read from a content file does.
std::string as_game_text(const std::string& line, LineFrom from) {
  if (from == LineFrom::CONTENT) return line;
  std::string s = line;
  COMMON::KONWERT_ZDO(s, G1.TRYB, 2);
  return s;
}

void cheat_words(std::string& line, LineFrom from) {
  if (!line.empty() && line[0] == '~') ZROB(as_game_text(line, from));
  if (line.rfind("!spr", 0) == 0) {
    bare_line(SPR(as_game_text(line, from)) ? "TRUE" : "FALSE");
    // Replaces the line because its leading '!' would make history() recall an old command.
    line = "nico";
  }
  if (line == "hmm?") bare_line(COMMON::SES(G1.MANAMODER));
  // The time words lower LICZG and LICZS by as much as they pass to CZASJ, with a saturating add
  // so that a long run cannot wrap them round.
  if (line == "44") {
    while (!platform::keys::keypressed()) {
      G1.LICZG = add_sat(G1.LICZG, -1);
      G1.LICZS = add_sat(G1.LICZS, -1);
      KAVPN2::CZASJ(1);
      platform::clock::delay(10);
      bare(COMMON::SES(G1.CZAS / 180));
    }
  }
  if (line == "11") {
    while (!platform::keys::keypressed()) {
      G1.LICZG = add_sat(G1.LICZG, -1);
      G1.LICZS = add_sat(G1.LICZS, -1);
      KAVPN2::CZASJ(1);
    }
  }
  if (line == "22") {
    // 43 steps of 100, so 4300 units of time in all.
    for (int i = 0; i < 43; ++i) {
      G1.LICZG = add_sat(G1.LICZG, -100);
      G1.LICZS = add_sat(G1.LICZS, -100);
      KAVPN2::CZASJ(100);
    }
  }
  if (line == "33") {
    KAVPN2::CZASJ(180);
    G1.LICZG = add_sat(G1.LICZG, -180);
    G1.LICZS = add_sat(G1.LICZS, -180);
  }
  if (line == "^&") {
    for (int i = 0; i < 95; ++i) {
      experience_step();
      KAVPN2::CZASJ(1);
    }
    for (auto& u : G1.UMI)
      if (!u.NAZWA.empty()) u.PROC = 75;
  }
  if (line == "^") experience_step();
  if (line == "$") KAVPN2::DOSTAJESZPRZEDMIOT(490, 10, G1.PRZYSOBIE);
  if (line == "superumi") superumi();
  if (line == "super") {
    G1.PRAK = 170;
    G1.HP = 8000.0;
    G1.HPS = 8000;
    G1.MVS = 1000;
    G1.MV = 1000.0;
    G1.AC = 70;
    G1.MODDAM = 70;
    G1.ZRECZNOSC = 30;
    G1.MANA = 4000.0;
    G1.MANAS = 4000;
    superumi();
  }
  // These three read the word table the previous line left.
  if (ROZKAZ[1] == "dawaj") {
    LongInt nr = COMMON::LICZB(ROZKAZ[2]);
    // The catalogue refuses a number it does not hold, with its own message.
    if (nr >= 1 && nr <= 65535)
      KAVPN2::DOSTAJESZPRZEDMIOT(static_cast<Word>(nr), 1, G1.PRZYSOBIE);
    else
      bare_line("Nie ma przedmiotu o numerze " + COMMON::SES(nr) + ".");
  }
  if (ROZKAZ[1] == "idd") {
    std::string s;
    KAVPN2::IDENT(COMMON::LICZB(ROZKAZ[2]) - 1000, false, s);
  }
  if (ROZKAZ[1] == "przestaw") {
    LongInt n = COMMON::LICZB(ROZKAZ[2]);
    if (TBOOLE::in_range(n))
      invert(n);
    else
      bare_line("Nie ma flagi o numerze " + COMMON::SES(n) + ".");
  }
}

void always_words(const std::string& line) {
  if (line == "qqw") platform::quit(0);
  if (line == "mobywk" || line == "mobyq") {
    // Entries 1 to LAST - 1 are listed: a LAST of 4 gives 1, 2 and 3. The cap keeps the index at
    // 100 or below, and comparing i + 1 avoids taking 1 from an unsigned zero.
    Word last = MOBYWK.LAST > 101 ? 101 : MOBYWK.LAST;
    for (Word i = 1; i + 1 <= last; ++i) {
      Word n = MOBYWK.MOBY[i];
      if (line == "mobywk") bare(COMMON::SES(n) + " ");
      else if (n >= 240 && n <= 279)
        bare_line(COMMON::SES(n) + ": " + COMMON::KONWERT_OUT(MOBQ[n].IMIE.str(), G1.TRYB));
    }
  }
}

// Steps 8 and 9: the history ring and the repeat count.
void history(std::string& line, bool is_cheat_code) {
  if (line == "!") line = "!1";
  if (line == "!?") {
    // AKT is the newest entry, so AKT + 1 is the oldest of the ten and the listing ends with the
    // newest.
    for (int i = 1; i <= 10; ++i) bare_line(ROZKHIST.ROZKAZY[(ROZKHIST.AKT + i) % 10].str());
    // Takes the '!' away so that the recall test below does not fire.
    line[0] = ' ';
  }
  if (line == " ") line.clear();
  if (!line.empty() && line[0] == '!') {
    int n = line.size() > 1 && line[1] >= '0' && line[1] <= '9' ? line[1] - '0' : 0;
    // With AKT at 3, "!1" gives 23 % 10 = 3, the newest, "!2" gives 2, and "!0" or a non-digit
    // gives 4, the oldest. Adding 21 keeps the sum positive for every digit. A recalled line is
    // not stored a second time.
    line = ROZKHIST.ROZKAZY[(ROZKHIST.AKT - n + 21) % 10].str();
  } else if (!is_cheat_code) {
    ROZKHIST.AKT = static_cast<ShortInt>((ROZKHIST.AKT + 1) % 10);
    ROZKHIST.ROZKAZY[ROZKHIST.AKT] = line;
  }
}

// "3abc" becomes "abc" with a count of 3; a leading 0 or 1 counts as one round and stays in the
// line. Digits stop being added once n passes 1000, so n never exceeds 10009 and cannot overflow,
// yet the rest are still skipped and erased.
LongInt repeat_count(std::string& line) {
  std::size_t i = 0;
  LongInt n = 0;
  while (i < line.size() && line[i] >= '0' && line[i] <= '9') {
    if (n <= kMaxRepeat) n = n * 10 + (line[i] - '0');
    ++i;
  }
  if (n > kMaxRepeat) n = kMaxRepeat;
  LongInt count = n > 1 ? n : 1;
  if (count > 1) line.erase(0, i);
  return count;
}

// Without a blank the whole string comes back. Applied twice, "a b c d" gives "c d" but "a b"
// gives "b".
std::string after_first_word(const std::string& s) {
  std::size_t at = s.find(' ');
  return at == std::string::npos ? s : s.substr(at + 1);
}

// Elements 8 and 10 are built from the words before the loop folds the table: 8 is the second word
// in small letters, 10 the second to fourth joined by single blanks, in the case they were typed.
void split_and_fold(const std::string& line) {
  MOBS::PORZNIJ(line, " ", ROZKAZ);
  const Byte cp = G1.TRYB;
  std::string e1 = ROZKAZ[1];
  COMMON::KONWERT_ZDO(e1, cp, 3);
  ROZKAZ[1] = COMMON::DOWNCASE(e1, cp);
  ROZKAZ[8] = COMMON::OBETNIJ(COMMON::DOWNCASE(ROZKAZ[2], cp));
  std::string e10 = ROZKAZ[2];
  if (!ROZKAZ[3].empty()) e10 += " " + ROZKAZ[3].str();
  if (!ROZKAZ[4].empty()) e10 += " " + ROZKAZ[4].str();
  ROZKAZ[10] = e10;
  // Every element loses its diacritics, in whatever code page the player
  // types, so that words typed with Polish letters match as those typed
  // without them. ROZKAZ_OB keeps the letters as typed (only CP852 ones
  // removed, UTF-8 left whole: its continuation bytes are no CP852 letters)
  // for what is kept as text, a journal note.
  for (int k = 1; k <= 12; ++k) {
    std::string typed = ROZKAZ[k].str();
    ROZKAZ_OB[k] = cp == 5 ? typed : COMMON::OBETNIJ_INP(typed);
    COMMON::KONWERT_ZDO(typed, cp, 3);
    ROZKAZ[k] = cp == 5 ? typed : COMMON::OBETNIJ_INP(typed);
  }
  S2T = !ROZKAZ[2].empty();
}

// Step 12. True when an alias ran (the line then goes to its end step).
bool run_alias() {
  for (int a = 1; a <= 40; ++a) {
    // An empty first word matches a free slot, whose empty body runs nothing.
    if (ROZKAZ[1].view() != plain_alias_name(ALIAS[a].CO.view())) continue;
    if (std::find(g_expansion.active.begin(), g_expansion.active.end(), a) != g_expansion.active.end()) {
      stop_expansion("Alias wywołuje sam siebie: przerwano."_w);
      return true;
    }
    const std::string body = ALIAS[a].DALEJ.str();
    std::string acc;
    bool abandoned = false;
    g_expansion.active.push_back(a);
    for (char c : body) {
      if (g_expansion.stopped) break;
      // Only a ';' runs what has been gathered, so the last command of a body needs one too: "n;e"
      // runs just "n".
      if (c == ';' && BOOLE[FLAG::DALEJ]) {
        try {
          CHECKS(acc);
        } catch (...) {
          // A slot left in the list would make later typed lines count as alias calls and this
          // alias look as if it were still running.
          g_expansion.active.pop_back();
          throw;
        }
        acc.clear();
      } else if (c != ';') {
        acc += c;
      }
      if (!BOOLE[FLAG::DALEJ]) {
        // A command of the body has switched DALEJ off: the remainder is dropped, and the alias
        // name is cleared so that the rest of the round does not look it up as a command.
        ROZKAZ[1].clear();
        abandoned = true;
        break;
      }
    }
    g_expansion.active.pop_back();
    if (!abandoned) return true;
  }
  return false;
}

// Reached by an empty typed line and an unknown command as well, so these take 4 units of time
// too. The early returns in CHECKS skip it.
void end_step() {
  LEVTEST();
  G1.UDZWIGS = static_cast<LongInt>(G1.SILA) * 2500;
  KAVPN2::CZASJ(4);
  BOOLE[FLAG::OPISANO] = 0;
  BOOLE[FLAG::PASKI] = 0;
}

// Offers the hint only for a known command given without a second word; with no hint text nothing
// is printed.
void chain_end(bool known) {
  const std::string e1 = ROZKAZ[1];
  if (e1.empty() || e1 == "sidła"_w || !known || S2T) return;
  std::string hint;
  KAVPN2::DAWAJTXT(e1 + "?", 1, 3, hint);
  if (!hint.empty()) TARVIK::PISZLN(hint);
}

}  // namespace

// Converts from code page 2, game text, to 3, the plain letters that split_and_fold gives the
// typed words. Both sides must use the same target to match.
std::string plain_alias_name(std::string_view name) {
  std::string s(name);
  COMMON::KONWERT_ZDO(s, 2, 3);
  return s;
}

void CHECKS(const std::string& argument, LineFrom from) {
  std::string line = cut(argument, 255);
  CJ = true;
  // A call from an alias body shares the typed line's allowance.
  const bool from_alias = !g_expansion.active.empty();
  if (!from_alias) {
    g_expansion.rounds = 0;
    g_expansion.stopped = false;
  }

  developer_words(line);
  if (cheat::opens(line)) CHEATY = true;
  // Taken before OBROBKA can alter the line, for history() to use later.
  const bool is_cheat_code = cheat::is_code(line);
  if (CHEATY) cheat_words(line, from);
  always_words(line);

  ILEROZKAZOW = 1;
  bool run = !line.empty();
  if (run) {
    if (LOKQ) {
      LOKRELOADING = true;
      LOKACJA();
      LOKRELOADING = false;
    }
    OBROBKA(line);
    // The ring must get the line before repeat_count cuts it: "3n" is kept whole, so recalling it
    // repeats it three times again.
    history(line, is_cheat_code);
    ILEROZKAZOW = repeat_count(line);
  }

  for (;;) {
    if (run) {
      // Every repetition starts here with the same line.
      if (from_alias && ++g_expansion.rounds > kMaxRepeat)
        stop_expansion("Za dużo poleceń z jednej linii (najwyżej 1000): przerwano."_w);
      if (g_expansion.stopped) return;
      // A line that was nothing but a repeat count is empty by now; each of its rounds passes 2
      // units here besides the 4 in end_step.
      if (line.empty()) KAVPN2::CZASJ(2);
      if (!BOOLE[FLAG::DALEJ]) return;

      split_and_fold(line);
      bool known = false;
      bool to_end_step = false;

      // Aliases are not expanded while the WALKA flag is up.
      if (!BOOLE[FLAG::WALKA] && run_alias()) to_end_step = true;

      const std::string e1 = ROZKAZ[1];
      // A lone "/" is no option and goes on to the ordinary lookup.
      if (!to_end_step && e1.size() > 1 && e1[0] == '/') {
        if (KAVPN2::CZYZAW(e1, "/konfiguracja")) {
          settings_screen();
          CJ = false;
        } else {
          std::string full;
          bool found = false;
          KAVPN2::OBCZAJSTRINGA("konfig:", "konfig::", e1.substr(1), full, found);
          known = found;
          if (found) ROZKAZ[1] = full;
          settings_options(line);
          CJ = false;
        }
        to_end_step = true;
      }

      if (!to_end_step) {
        std::string full;
        bool found = false;
        KAVPN2::OBCZAJSTRINGA("rozkazy:", "rozkazy::", ROZKAZ[1], full, found);
        known = found;
        // Tested before the full name is put in, so only "dziennik" typed in full keeps the
        // capitals of its words; an abbreviation has them lowered.
        if (ROZKAZ[1] != "dziennik") {
          for (int k = 2; k <= 10; ++k) ROZKAZ[k] = COMMON::DOWNCASE(ROZKAZ[k], G1.TRYB);
        }
        if (found && !ROZKAZ[1].empty()) ROZKAZ[1] = full;
        if (!found) {
          TARVIK::PISZLN("Hmm?");
          chain_end(known);
        } else if (command_chain(after_first_word(after_first_word(line)))) {
          chain_end(known);
        }
      }
    }

    end_step();
    --ILEROZKAZOW;
    // Once a command has switched DALEJ off, the remaining repetitions are dropped.
    if (!BOOLE[FLAG::DALEJ]) ILEROZKAZOW = 0;
    if (ILEROZKAZOW <= 0) return;
    run = true;
  }
}

}  // namespace MAIN

namespace {
// Scripts and creatures' actions run command lines through the interpreter.
const bool command_installed =
    (seams::run_command = [](const std::string& line, MAIN::LineFrom from) { MAIN::CHECKS(line, from); }, true);
}  // namespace
