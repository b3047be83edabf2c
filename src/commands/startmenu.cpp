/*
 * Fills G1 with a hero ready to play, either from a save or from the player's answers. POCZATEK
 * first tries a save for a name already in G1.IMIE, then shows the menu, and runs create_character
 * when neither gives a game. The questions share one pattern: read a raw line, test it for the
 * special words, fold it, look it up, and ask again until a value fits. Race and profession are
 * asked first because the kit and the starting square are chosen from them. ZAPISANA is set on a
 * successful load and tells later code that this hero already has a save.
 */
#include "commands/startmenu.h"

#include "character/newgame.h"
#include "character/skills.h"
#include "codec/cp1250.h"
#include "commands/quit.h"
#include "commands/screens.h"
#include "items/itemlist.h"
#include "platform/keys.h"
#include "platform/process.h"
#include "platform/terminal.h"
#include "saves/load.h"
#include "scripts/blocks.h"
#include "scripts/events.h"
#include "state/player.h"
#include "state/save_state.h"
#include "text/codepage.h"
#include "text/keyed.h"
#include "text/screen.h"
#include "text/strings.h"
#include "text/writers.h"
#include "world/ground.h"

namespace MAIN {
namespace {

void colour(int c) { platform::term::set_color(c); }

// The terminal's plain line input: typed bytes are echoed, Backspace takes
// the last character back (a UTF-8 letter whole), Enter ends the line.
std::string read_plain_line() {
  std::string line;
  for (;;) {
    int k = platform::keys::readkey();
    if (k == 13) break;
    if (k == 0) {
      platform::keys::readkey();  // an extended key types nothing
      continue;
    }
    if (k == 8) {
      if (line.empty()) continue;
      std::size_t cut_at = line.size() - 1;
      // In UTF-8 the bytes after the first of a letter have the form 10xxxxxx, so the cut moves
      // back over them. For "ł", stored as C5 82, it starts at 82, stops at C5, and both bytes go.
      if (G1.TRYB == 5)
        while (cut_at > 0 && (static_cast<Byte>(line[cut_at]) & 0xC0) == 0x80) --cut_at;
      line.erase(cut_at);
      int x = platform::term::wherex();
      // A letter fills one screen cell however many bytes it has, so one blank is enough. In the
      // first column there is no cell to the left and just the text is shortened.
      if (x > 1) {
        platform::term::gotoxy(x - 1, platform::term::wherey());
        platform::term::write(" ");
        platform::term::gotoxy(x - 1, platform::term::wherey());
      }
      continue;
    }
    if (k == 27 || k < 32) continue;
    line += static_cast<char>(k);
    platform::term::set_utf8(G1.TRYB == 5);
    platform::term::write(std::string(1, static_cast<char>(k)));
  }
  platform::term::newline();
  return line;
}

// An answer folded for the lookups: capitals, then plain letters (the typed
// text is in the terminal's code page, UTF-8 included).
std::string folded_upper(const std::string& s) {
  // Capitals come first because UPCASEPL is told the text is in page G1.TRYB, which no longer
  // holds after the conversion.
  std::string r = COMMON::UPCASEPL(s, G1.TRYB);
  COMMON::KONWERT_ZDO(r, G1.TRYB, 3);
  return COMMON::OBETNIJ(r);
}

bool lookup(const std::string& start, const std::string& stop, const std::string& text,
            std::string& entry) {
  bool found = false;
  KAVPN2::OBCZAJSTRINGA(start, stop, text, entry, found);
  return found;
}

void help(const std::string& key) { KAVPN2::OPISTN(key, 3); }

// Works on the raw line, so just the exact lower-case word with nothing around it ends the
// program.
void quit_on_qqw(const std::string& line) {
  if (line == "qqw") platform::quit(0);
}

// Turns the entry found by lookup, not the player's own wording, into the number kept in G1.RASA.
// 0 means no race and makes ask_race repeat the question.
Byte race_of(const std::string& entry) {
  const std::string e = COMMON::OBETNIJ(entry);
  if (e == "CZLOWIEK") return 1;
  if (e == "KRASNOLUD") return 2;
  if (e == "HOBBIT") return 3;
  if (e == "ELF") return 4;
  return 0;
}

// One letter is enough because the eight names begin differently once the accent is dropped:
// "Łowca" gives L and so 3. Number 6 is never returned, although the kit table has a row for it.
Byte profession_of(const std::string& entry) {
  if (entry.empty()) return 0;
  switch (COMMON::OBETNIJ(entry.substr(0, 1))[0]) {
    case 'E': return 1;
    case 'K': return 2;
    case 'L': return 3;
    case 'M': return 4;
    case 'N': return 5;
    case 'W': return 7;
    case 'Z': return 8;
    case 'S': return 9;
    default: return 0;
  }
}

bool try_load(Byte n) {
  bool failed = false;
  LOAD(n, failed);
  if (!failed) {
    // Marks the hero as saved, so that first_square does not write a loaded game out again as a
    // new one.
    ZAPISANA = true;
    platform::term::cursor_show();
    return true;
  }
  screen::writeln("Blad wczytywania zapisu " + COMMON::SES(n));
  return false;
}

void ask_name() {
  // The loop watches G1.IMIE itself: a name already there skips the question, and an empty answer
  // leaves it empty and asks again. "pomoc" cannot be a hero's name, since it shows the help and
  // is cleared.
  while (G1.IMIE.empty()) {
    TARVIK::PISZ("Podaj swe imię, śmiałku: "_w);
    std::string name = read_plain_line();
    quit_on_qqw(name);
    // The name is game text from now on: Windows-1250, whatever the terminal sends.
    COMMON::KONWERT_ZDO(name, G1.TRYB, 2);
    G1.IMIE = name;
    if (name == "pomoc") {
      help("poczp1");
      G1.IMIE.clear();
    }
  }
}

void ask_race() {
  for (;;) {
    colour(15);
    TARVIK::PISZLN("");
    TARVIK::PISZLN("  Elf         Hobbit");
    TARVIK::PISZLN("  Człowiek    Krasnolud"_w);
    colour(7);
    TARVIK::PISZ("Wybierz rasę twego bohatera: "_w);
    colour(15);
    std::string line = read_plain_line();
    quit_on_qqw(line);
    std::string text = folded_upper(line);
    if (text == "POMOC") {
      help("poczp2");
      continue;
    }
    std::string entry;
    Byte race = 0;
    // An empty answer skips the lookup, and race stays 0, which is refused like an unknown word.
    if (!text.empty() && lookup("rasy:", "rasy::", text, entry)) race = race_of(entry);
    if (race == 0) {
      TARVIK::PISZLN("Nie ma takiej rasy.");
      continue;
    }
    G1.RASA = race;
    TARVIK::PISZLN("");
    return;
  }
}

void ask_profession() {
  for (;;) {
    colour(15);
    TARVIK::PISZLN2(" Wojownik                Mag ");
    TARVIK::PISZLN2(" Łowca                   Kleryk "_w);
    TARVIK::PISZLN2(" Złodziej                Nekromanta "_w);
    TARVIK::PISZLN2(" Skrytobójca             Elementalista"_w);
    colour(7);
    TARVIK::PISZ("Wybierz profesję: "_w);
    colour(15);
    std::string line = read_plain_line();
    quit_on_qqw(line);
    // Tested on the whole line, before the cut to three characters below would leave "pom".
    if (line == "pomoc") {
      help("poczp3");
      continue;
    }
    std::string first3 = line;
    if (G1.TRYB == 5) {
      // Three characters, a UTF-8 letter counted once.
      std::size_t i = 0;
      // Each pass takes one lead byte and its continuation bytes. "łowca" gives i = 2, 3, 4, so
      // "łow" is kept as four bytes; a plain cut at three bytes would lose the "w".
      for (int n = 0; n < 3 && i < first3.size(); ++n) {
        ++i;
        while (i < first3.size() && (static_cast<Byte>(first3[i]) & 0xC0) == 0x80) ++i;
      }
      first3.resize(i);
    } else if (first3.size() > 3) {
      first3.resize(3);
    }
    std::string text = folded_upper(first3);
    std::string entry;
    Byte prof = 0;
    if (!text.empty() && lookup("prof:", "prof::", text, entry)) prof = profession_of(entry);
    if (prof == 0) {
      TARVIK::PISZLN("Nie ma takiej profesji.");
      continue;
    }
    G1.PROFESJA = prof;
    return;
  }
}

// The row of kits is the profession number, and zeros pad the short rows and are skipped:
// profession 7 gets 553, 31 and 32, profession 8 just 32 and 553. These go to G1.NASOBIE, the
// things common to all heroes to G1.PRZYSOBIE. The range test keeps the index inside the ten rows.
void give_kit() {
  static const Word kits[10][3] = {
      {0, 0, 0},         {558, 559, 0},  {554, 566, 565}, {554, 560, 561}, {152, 155, 0},
      {562, 563, 564},   {554, 555, 0},  {553, 31, 32},   {32, 553, 0},    {555, 556, 0},
  };
  if (G1.PROFESJA >= 1 && G1.PROFESJA <= 9)
    for (Word nr : kits[G1.PROFESJA])
      if (nr) KAVPN2::DOSTAJESZPRZEDMIOT(nr, 1, G1.NASOBIE);
  if (G1.PROFESJA == 2) KAVPN2::DOSTAJESZPRZEDMIOT(88, 1, G1.PRZYSOBIE);
  KAVPN2::DOSTAJESZPRZEDMIOT(30, 2, G1.PRZYSOBIE);
  KAVPN2::DOSTAJESZPRZEDMIOT(7, 2, G1.PRZYSOBIE);
  KAVPN2::DOSTAJESZPRZEDMIOT(149, 1, G1.PRZYSOBIE);
}

// The coordinates and the area file belong together and must be changed together. first_square
// later uses PLIKAREA to choose the music.
void starting_square() {
  if (G1.RASA == 1 || G1.RASA == 4) {
    G1.LOKAC = TLOKWSP{285, 338, 13};
    G1.PLIKAREA = "miasto.are";
  } else {
    G1.LOKAC = TLOKWSP{135, 307, 13};
    G1.PLIKAREA = "hexen.are";
  }
}

void ask_sex() {
  for (;;) {
    colour(15);
    TARVIK::PISZLN("");
    TARVIK::PISZLN(" Kobieta   Mezczyzna");
    colour(7);
    TARVIK::PISZ("Wybierz plec: ");
    colour(15);
    std::string line = read_plain_line();
    if (line == "pomoc") {
      help("poczp4");
      continue;
    }
    // Only the first letter counts, in either case. An empty line stays empty, matches neither
    // letter and brings the question back.
    std::string first = line.empty() ? line : COMMON::OBETNIJ(COMMON::DOWNCASE(line.substr(0, 1), G1.TRYB));
    if (first == "m") {
      G1.PLEC = 1;
      G1.SILA = static_cast<Byte>(G1.SILA + 1);
      G1.KONDYCJA = static_cast<Byte>(G1.KONDYCJA + 1);
      return;
    }
    if (first == "k") {
      G1.PLEC = 2;
      G1.INTELIGENCJA = static_cast<Byte>(G1.INTELIGENCJA + 1);
      return;
    }
    TARVIK::PISZLN("Nie ma takiej plci.");
  }
}

void create_character() {
  colour(15);
  TARVIK::PISZ("W razie wątpliwości wpisz \"pomoc\""_w);
  TARVIK::PISZLN("");
  platform::term::cursor_show();
  ask_name();
  ask_race();
  ask_profession();
  PROFF2::DEKLARUM();
  TARVIK::SET_STATS(G1);
  TARVIK::USTAWTGRACZ(G1);
  give_kit();
  starting_square();
  ask_sex();
  NEWGAD::RUN_SKRYPT(1, "", "");
  MURGINIT::INITSWIAT();
  MURGINIT::INIT_INTRO();
}

// The menu; true when a game was loaded.
bool menu() {
  for (;;) {
    colour(15);
    TARVIK::PISZLN(std::string(30, ' ') + "[N] Nowa gra");
    TARVIK::PISZLN(std::string(30, ' ') + "[Z] Załaduj poprzednią grę"_w);
    TARVIK::PISZLN(std::string(30, ' ') + "[W] Wyjście"_w);
    platform::term::cursor_hide();
    for (;;) {
      int k = platform::keys::readkey();
      if (k == 0) {
        // The second half of an extended key must be read away here, or its code could pass for a
        // menu letter on the next turn.
        platform::keys::readkey();
        continue;
      }
      std::string key = COMMON::DOWNCASE(std::string(1, static_cast<char>(k)), G1.TRYB);
      if (key == "z") {
        Byte n = MURGINIT::WYBIERZ_ZAPIS("");
        // Leaves just the inner key loop; the outer one draws the menu again and hides the cursor.
        if (n == 0) break;  // the menu again
        return try_load(n);
      }
      if (key == "w") {
        WYJDZ(2);
        platform::quit(0);
      }
      if (key == "n") return false;
    }
  }
}

}  // namespace

void POCZATEK() {
  if (!G1.IMIE.empty()) {
    Byte n = MURGINIT::WYBIERZ_ZAPIS(G1.IMIE.str());
    if (try_load(n)) return;
    // The name has to go after a failed load, otherwise ask_name would find it filled and skip its
    // question.
    G1.IMIE.clear();
  }
  if (menu()) return;
  create_character();
}

}  // namespace MAIN
