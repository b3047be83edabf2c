#include "commands/settings.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "character/levels.h"
#include "character/skills.h"
#include "codec/cp1250.h"
#include "platform/files.h"
#include "platform/terminal.h"
#include "state/command.h"
#include "state/flags.h"
#include "state/player.h"
#include "state/seams.h"
#include "state/window.h"
#include "text/btf.h"
#include "text/codepage.h"
#include "text/filecheck.h"
#include "text/random.h"
#include "text/screen.h"
#include "text/strings.h"
#include "text/writers.h"
#include "world/clock.h"

namespace {

constexpr const char* kMusicList = "txt\\muzyka.txt";
// The state of a setting starts in this column (the label is padded to it).
constexpr int kStateColumn = 61;

// A number that has to fit a table or a field: out of range is refused with
// a message and nothing changes.
bool in_range(LongInt n, LongInt lo, LongInt hi) {
  if (n >= lo && n <= hi) return true;
  TARVIK::PISZLN("Ta liczba jest poza zakresem (od "_w + COMMON::SES(lo) + " do " + COMMON::SES(hi) +
                 ").");
  return false;
}

// The label of flag n among the settings, empty when n is none of them.
std::string flag_label(LongInt n) {
  switch (n) {
    case 60: return "Grupowanie przedmiotów w ekwipunku: {k:15}"_w;
    case 63: return "Pojedyncze występowanie komend w historii: {k:15}"_w;
    case 23: return "Automatyczne branie przedmiotów z pokonanego przeciwnika: {k:15}"_w;
    case 30: return "Kolorowanie tekstu: {k:15}"_w;
    case 34: return "Wyróżnienie wyjść pobocznych: {k:15}"_w;
    case 35: return "Czekanie na klawisz co linijkę tekstu specjalnego: {k:15}"_w;
    case 47: return "Wyświetlanie ciosów chybiających:  {k:15}"_w;
    case 46: return "Ciosy pomiędzy przeciwnikami a sojusznikami: {k:15}"_w;
    case 37: return "Tryb DirectVideo: {k:15}"_w;
    case 38: return "Plumknięcie co linjkę tekstu specjalnego: {k:15}"_w;
    default: return std::string();
  }
}

std::string code_page_name(Byte cp) {
  switch (cp) {
    case 1: return "ISO-8859-2";
    case 2: return "win1250";
    case 4: return "cp852";
    case 5: return "utf-8";
    default: return "obcinanie";
  }
}

void pad_to_state_column() {
  int blanks = kStateColumn - platform::term::wherex();
  if (blanks > 0) screen::write_bytes(std::string(static_cast<std::size_t>(blanks), ' '));
}

std::vector<std::string> read_music_list() {
  auto bytes = platform::files::read_all(platform::files::game_path(kMusicList));
  if (!bytes) return {};
  return COMMON::TEXT_LINES(*bytes);
}

// "wczas" and "qczas": a number of at least 0 sets the interval.
void interval_option(Byte kind) {
  const std::string arg = ROZKAZ[2];
  if (KAVPN2::CZYLICZBA(arg) && COMMON::LICZB(arg) >= 0) {
    MURGINIT::KONFIG_CHANGE(kind, COMMON::LICZB(arg));
  } else {
    PROFF2::NOLICZBA();
  }
}

// "/text n": the text-window mode, 1 or 2.
void text_mode_option() {
  LongInt n = COMMON::LICZB(ROZKAZ[2]);
  if (in_range(n, 1, 2)) KAVPN2::SET_TEXT_TRYB(static_cast<Byte>(n));
}

void list_hot_keys() {
  for (int k = 1; k <= PROFF2::UMI_SLOTS; ++k) {
    const TUMI& u = G1.UMI[k];
    if (!u.CZY || static_cast<Byte>(u.KEY) <= ' ') continue;
    TARVIK::PISZ(COMMON::ZDUZEJ(u.NAZWA));
    KAVPN2::MOBKOL();
    TARVIK::PISZLN(std::string("  ") + u.KEY);
    KAVPN2::NORM();
  }
}

// "/przyporządkuj c name": the key c for the first known skill whose name
// begins with the typed name; "~" clears the keys of all of them.
void assign_hot_key() {
  std::string typed;
  for (int w = 3; w <= 5; ++w) {
    if (ROZKAZ[w].empty()) continue;
    if (!typed.empty()) typed += ' ';
    typed += ROZKAZ[w].str();
  }
  // The typed words are in the player's code page, the skill names in the
  // game's own; both are compared as plain letters.
  COMMON::KONWERT_ZDO(typed, G1.TRYB, 3);
  const std::string key = ROZKAZ[2];
  for (int k = 1; k <= PROFF2::UMI_SLOTS; ++k) {
    TUMI& u = G1.UMI[k];
    if (!u.CZY || !KAVPN2::CZYZAW(typed, COMMON::OBETNIJ(u.NAZWA))) continue;
    if (key.size() > 1) {
      TARVIK::PISZLN("Nieprawidłowy ciąg znaków - powinien być jeden."_w);
      return;
    }
    const Byte c = static_cast<Byte>(key[0]);
    if (c > ' ' && c < '~') {
      u.KEY = key[0];
      TARVIK::PISZLN("Teraz pod klawiszem "_w + key + " jest użycie umiejętności "_w + u.NAZWA.str());
      return;
    }
    if (c == '~') {
      u.KEY = 0;
      continue;
    }
    TARVIK::PISZLN("Litera nie jest właściwa."_w);
  }
}

void hot_keys() {
  if (ROZKAZ[2].empty()) list_hot_keys();
  else assign_hot_key();
}

// "/prompt template": the 70 characters after the line's first blank, as the
// player typed them. They are kept in the game's own code page, as every
// text the writers print, so Polish letters survive any output code page.
void set_prompt(const std::string& line) {
  std::size_t blank = line.find(' ');
  std::string text = blank == std::string::npos ? line : line.substr(blank + 1);
  COMMON::KONWERT_ZDO(text, G1.TRYB, 2);
  G1.PRSTR = text.substr(0, 70);
}

void show_prompt() {
  screen::write_bytes("Oto aktualny prompt: ");
  screen::write(G1.PRSTR);
  screen::newline();
}

void experience_table() {
  TARVIK::PISZLN("A oto ile punktów doświadczenia potrzebujesz na kolejnych poziomach."_w);
  for (LongInt L = G1.LEVEL; L <= static_cast<LongInt>(G1.LEVEL) + 20; ++L) {
    std::int64_t need = static_cast<std::int64_t>(TARVIK::EXPDOLEV(L)) - TARVIK::EXPDOLEV(L - 1);
    screen::write_bytes(std::to_string(L) + ".  " + std::to_string(need));
    screen::newline();
  }
}

}  // namespace

namespace MURGINIT {

void KONFIG_SHOW(Byte kind, LongInt n) {
  std::string label, state;
  const auto on_off = [](bool on) { return on ? "włączone{k:7}."_w : "wyłączone{k:7}."_w; };
  switch (kind) {
    case 1:
      label = flag_label(n);
      if (label.empty()) return;
      if (n == 30) state = on_off(!BOOLE[FLAG::BEZKOLOROW]);  // the flag turns colours off
      else if (n == 37) state = BOOLE[FLAG::DIRECTVIDEO] ? "włączony{k:7}."_w : "wyłączony{k:7}."_w;
      else state = on_off(BOOLE[static_cast<int>(n)] != 0);
      break;
    case 2:
      label = "Ustawiona strona kodowa to {k:15}";
      state = code_page_name(G1.TRYB) + "{k:7}.";
      break;
    case 3:
      label = "Interwał w rundach walki [ms] {k:15}"_w;
      state = COMMON::SES(G1.CWALKI) + "{k:7}";
      break;
    case 4:
      label = "Interwał w tekstach specjalnych [ms] {k:15}"_w;
      state = COMMON::SES(G1.CMOWY) + "{k:7}";
      break;
    default:
      return;
  }
  TARVIK::PISZ2(label);
  pad_to_state_column();
  TARVIK::PISZLN2(state);
  if (kind == 3 || kind == 4) KAVPN2::NORM();
}

void KONFIG_CHANGE(Byte kind, LongInt n) {
  switch (kind) {
    case 1:
      if (!in_range(n, 1, 3000)) return;
      BOOLE[static_cast<int>(n)] = BOOLE[static_cast<int>(n)] ? 0 : 1;
      break;
    case 2:
      if (!in_range(n, 1, 5)) return;
      G1.TRYB = static_cast<Byte>(n);
      TARVIK::PISZLN("Żółta gęś ćmą żywi źrebię."_w);
      break;
    case 3:
      if (!in_range(n, 0, 65535)) return;
      G1.CWALKI = static_cast<Word>(n);
      break;
    case 4:
      if (!in_range(n, 0, 65535)) return;
      G1.CMOWY = static_cast<Word>(n);
      break;
    default:
      return;
  }
  KONFIG_SHOW(kind, n);
}

void MUSIC_INIT() {
  SYSTEM_OS = 0;
  if (!COMMON::FILEEXIST(kMusicList)) return;
  screen::writeln("Inicjalizacja muzyki.");
  const std::vector<std::string> lines = read_music_list();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i + 1 >= lines.size()) break;
    if (lines[i] == "[winamp]") {
      WINAMP = lines[++i];
    } else if (lines[i] == "[os]") {
      const std::string& os = lines[++i];
      if (os == "w98") SYSTEM_OS = 1;
      if (os == "w2k") SYSTEM_OS = 3;
      if (os == "xp") SYSTEM_OS = 2;
      if (os == "test") SYSTEM_OS = 4;
    }
  }
  BOOLE[FLAG::MUZYKA] = 1;
}

void MUSIC_PLAY(const std::string& section) {
  MUSIC_TRACK.clear();
  if (!BOOLE[FLAG::MUZYKA] || !COMMON::FILEEXIST(kMusicList)) return;
  const std::vector<std::string> lines = read_music_list();
  std::size_t at = 0;
  while (at < lines.size() && lines[at] != section) ++at;
  if (at >= lines.size()) return;
  const LongInt count = at + 1 < lines.size() ? COMMON::LICZB(lines[at + 1]) : 0;
  // A section without tracks (or with a count no draw can take) has nothing
  // to choose from: no draw, no track.
  if (count < 1 || count > 65535) return;
  const std::size_t t = static_cast<std::size_t>(COMMON::RAND(static_cast<Word>(count))) + 1;
  // Track lines missing at the end of the file choose nothing.
  if (at + 1 + t < lines.size()) MUSIC_TRACK = lines[at + 1 + t];
}

}  // namespace MURGINIT

namespace MAIN {

void settings_screen() {
  using MURGINIT::KONFIG_SHOW;
  TARVIK::PISZLN("# Interfejs:");
  KONFIG_SHOW(4, 0);
  KONFIG_SHOW(2, 0);
  KONFIG_SHOW(1, 37);
  TARVIK::PISZ("Tryb okna (ilość wierszy): "_w);
  platform::term::gotoxy(60, platform::term::wherey());
  // The row always ends, so an unknown mode cannot run into the next line.
  TARVIK::PISZLN(MOBS::TRYB == 2 ? "43" : MOBS::TRYB == 1 ? "25" : "");
  KONFIG_SHOW(1, 63);
  TARVIK::PISZLN("# Opis świata:"_w);
  KONFIG_SHOW(1, 23);
  KONFIG_SHOW(1, 30);
  KONFIG_SHOW(1, 60);
  KONFIG_SHOW(1, 34);
  KONFIG_SHOW(1, 38);
  TARVIK::PISZLN("# Walka:");
  KONFIG_SHOW(3, 1);
  KONFIG_SHOW(1, 35);
  KONFIG_SHOW(1, 47);
  KONFIG_SHOW(1, 46);
  TARVIK::PISZLN("# Składnia prompta: "_w);
  TARVIK::PISZLN(G1.PRSTR);
}

void settings_options(const std::string& line) {
  using MURGINIT::KONFIG_CHANGE;
  // Each test reads the word table afresh and stands on its own.
  const auto is = [](const std::string& word) { return ROZKAZ[1] == word; };
  const auto second = [] { return !ROZKAZ[2].empty(); };

  if (is("przyporządkuj"_w)) hot_keys();
  if (is("wczas") && second()) interval_option(3);
  if (is("grupowanie")) KONFIG_CHANGE(1, 60);
  if (is("monohistoria")) KONFIG_CHANGE(1, 63);
  if (is("autobranie")) KONFIG_CHANGE(1, 23);
  if (is("kolor")) KONFIG_CHANGE(1, 30);
  if (is("wyjścia"_w)) KONFIG_CHANGE(1, 34);
  if (is("text") && second()) text_mode_option();
  if (is("text1")) KAVPN2::SET_TEXT_TRYB(1);
  if (is("text2")) KAVPN2::SET_TEXT_TRYB(2);
  // The terminal layer writes one way only, so the direct-write switch that
  // follows flag 37 has nothing to switch.
  if (is("dv")) KONFIG_CHANGE(1, 37);
  if (is("qbzz")) KONFIG_CHANGE(1, 38);
  if (is("hpasek") || is("mpasek") || is("vpasek") || is("epasek"))
    TARVIK::PISZLN("Paski są wyłączone (tryb /bezokien)."_w);

  KAVPN2::CZASJ(1);

  if (is("stoplin")) KONFIG_CHANGE(1, 35);
  if (is("prompt")) {
    if (second()) set_prompt(line);
    else show_prompt();
  }
  if (is("exp")) experience_table();
  if (is("qczas") && second()) interval_option(4);
  if (is("cp")) KONFIG_CHANGE(2, G1.TRYB);
  for (int cp = 1; cp <= 5; ++cp)
    if (is("cp" + std::to_string(cp))) KONFIG_CHANGE(2, cp);
  if (is("walka_chybia")) KONFIG_CHANGE(1, 47);
  if (is("walka_ciosy")) KONFIG_CHANGE(1, 46);
}

}  // namespace MAIN

namespace {
// Entering an area and starting a fight choose their music.
const bool music_installed = (seams::play_music = [](const std::string& section) { MURGINIT::MUSIC_PLAY(section); }, true);
}  // namespace
