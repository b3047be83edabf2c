/*
 * Writes the start-up messages, logo, story texts and credits straight to the terminal, pacing
 * them with delays. Logo and credits come from dat/tn.dat through a small reader that is opened,
 * moved to a key line, read in order and closed; the story texts are held in the code. The opening
 * story is typed by MOWA2, whose speed comes from the shared G1.CMOWY and KROPKA, so a caller sets
 * these first. The closing story ends by running the same credits as the quit dialogue.
 */
#include "commands/screens.h"

#include "codec/cp1250.h"
#include "commands/settings.h"
#include "platform/clock.h"
#include "platform/keys.h"
#include "platform/terminal.h"
#include "scripts/blocks.h"
#include "state/command.h"
#include "state/modes.h"
#include "state/player.h"
#include "text/btf.h"
#include "text/keyed.h"
#include "text/random.h"
#include "text/screen.h"
#include "text/writers.h"

namespace {

namespace term = platform::term;
namespace keys = platform::keys;
using platform::clock::delay;

constexpr unsigned kCreditsPause = 350;  // ms between two lines of the credits

// dat/tn.dat opened for one reading from its start.
struct TextData {
  BTFFILE f{"dat/tn.dat"};
  Byte slot = 0;
  // The slot filled in here goes with every later read and the close, so one TextData stands for
  // one pass through the file.
  TextData() { COMMON::RESETBTF(f, slot, 1); }
  std::string next() {
    std::string line;
    COMMON::READBTF(f, line, slot);
    return line;
  }
  // Reads up to and including the line `key`. A file without it is read past
  // its end, which the reader reports as a damaged data file.
  void skip_to(const std::string& key) {
    while (next() != key) {
    }
  }
  // TextData has no destructor of its own; whoever opens one calls this when done.
  void close() { COMMON::CLOSEBTF(f, slot); }
};

void step(int colour, const std::string& message) {
  // A negative colour keeps the current one, so steps 2 and 3 print in whatever colour was set
  // before them.
  if (colour >= 0) term::set_color(colour);
  TARVIK::PISZ(message);
}

}  // namespace

namespace MURGINIT {

void INIT() {
  term::set_color(15);
  term::set_background(10);
  screen::write("        MURGWAL  ver 1.3         ");
  // The background goes back before the line ends, so the bar's colour stops with its text.
  term::set_background(0);
  screen::newline();
  term::set_color(15);
}

void INIT_STEP0() { step(15, "Sprawdzanie plikow..."); }
void INIT_STEP1() { step(15, "Inicjalizacja ustawien..."); }
void INIT_STEP1_1() { step(4, "Konwersja zapisów..."_w); }
void INIT_STEP2() { step(-1, "Deklaracja mobow..."); }
void INIT_STEP3() { step(-1, "Deklaracja przedmiotow..."); }

void WIATRAK_OK() {
  if (!COMMON::WIATRAKENABLED) return;
  delay(1);
  // The position before "Ok" is restored after writing it, so the line end starts from the step
  // message and not from behind the "Ok".
  const int x = term::wherex(), y = term::wherey();
  screen::write("Ok");
  term::gotoxy(x, y);
  screen::newline();
}

void INIT_STEP4_EASTEREGG() { delay(600); }

void CRED2() {
  // The four screens of opening credits need the window mode.
  if (EXEC_BEZOKIEN) return;
}

void ANIM(Byte n) {
  if (n != 2) return;  // the animated logos need the window mode
  HIDECURSOR();
  term::set_color(2);
  {
    // The logo's pieces and its lines, read as the other modes read them;
    // here they only have to be there.
    TextData t;
    t.skip_to("logo:o");
    for (int i = 0; i < 9 + 10 + 8; ++i) t.next();
    t.close();
    // A second reader starts again from the top, so "logo" is found wherever it stands relative to
    // "logo:o".
    TextData u;
    u.skip_to("logo");
    // This overwrites command words 1 to 10; a command still held there is lost.
    for (int i = 1; i <= 10; ++i) ROZKAZ[i] = u.next();
    u.close();
  }
  term::set_color(2);
  screen::newline();
  screen::newline();
  KAVPN2::OPISTN("logo", 1);
  screen::newline();
  SHOWCURSOR();
}

// Types byte by byte, so the text has to be in a single-byte code page. The last character brings
// the line end; an empty line therefore prints nothing at all, and Esc in mid-line leaves the line
// open.
bool MOWA2(const std::string& line) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    const std::string ch(1, line[i]);
    if (i + 1 == line.size()) TARVIK::PISZLN2(ch);
    else TARVIK::PISZ2(ch);
    delay(G1.CMOWY);
    // A full stop or question mark waits longer: with CMOWY 30 and KROPKA 20 it takes 30 + 600 =
    // 630 ms.
    if (line[i] == '.' || line[i] == '?') delay(static_cast<Word>(G1.CMOWY * KROPKA));
    if (keys::keypressed()) {
      const int k = keys::readkey();
      // Only Esc skips; other keys are taken and dropped, so they do not pile up for the next
      // prompt.
      if (k == 27) return true;
      if (k == 0) keys::readkey();  // the scan code of a cursor or function key
    }
  }
  return false;
}

void INIT_INTRO() {
  HIDECURSOR();
  term::set_color(15);
  screen::newline();
  // Both speeds are saved and put back at the end, because CMOWY is also the player's own setting
  // for special texts.
  const Word cmowy = G1.CMOWY;
  const Word kropka = KROPKA;
  G1.CMOWY = 30;
  KROPKA = 20;
  static const std::string kForest[] = {
      "Pomału dociera do ciebie szum drzew... czujesz na twarzy rześki podmuch"_w,
      "powietrza i otwierasz oczy."_w,
      "Las."_w,
      "Jesteś z powrotem. Ale skąd przybyłeś? Lodowata strużka rozlewa się w twoim"_w,
      "umyśle - kim właściwie jesteś? Imię... pamiętasz je, choć nic ci nie mówi."_w,
      "Ale nic poza tym... Gdzie jesteś i skąd się tu wziąłeś?"_w,
      "Ruszasz pomału przed siebie. Las kończy się szybko, w miejscu gdzie przecina"_w,
      "go trakt biegnący z południa na północ. Dalej widzisz mury jakiegoś miasta"_w,
      "więc ruszasz ku niemu; być może mieszkańcy będą mogli ci pomóc..."_w,
  };
  static const std::string kSeaside[] = {
      "Pomału dociera do ciebie szum morza... czujesz na twarzy rześki podmuch"_w,
      "słonego powietrza i otwierasz oczy."_w,
      "Plaża."_w,
      "Jesteś z powrotem. Ale skąd przybyłeś? Lodowata strużka rozlewa się w twoim"_w,
      "umyśle - kim właściwie jesteś? Imię... pamiętasz je, choć nic ci nie mówi."_w,
      "Ale nic poza tym... Gdzie jesteś i skąd się tu wziąłeś?"_w,
      "Ruszasz pomału przed siebie. Wybrzeże szybko się kończy w miejscu gdzie"_w,
      "łachy piachu przechodzą w kamienne umocnienia. Szerokie drewniane molo"_w,
      "biegnie ze wschodu na zachód, więc wspinasz się na nie i stajesz przed "_w,
      "dzielnica portową dużego miasta ciągnącego się na daleko na zachód..."_w,
  };
  bool skipped = false;
  auto tell = [&skipped](const std::string* lines, std::size_t n) {
    // One Esc drops all the remaining lines, and the pause below as well.
    for (std::size_t i = 0; i < n && !skipped; ++i) skipped = MOWA2(lines[i]);
  };
  // The starting area's file picks the story: the forest for miasto.are, the seaside for any
  // other.
  if (G1.PLIKAREA == "miasto.are") tell(kForest, std::size(kForest));
  else tell(kSeaside, std::size(kSeaside));
  if (!skipped) {
    // A silent pause: the dots are typed in black.
    term::set_color(0);
    MOWA2("...............");
  }
  term::set_color(0);
  KROPKA = kropka;
  G1.CMOWY = cmowy;
  SHOWCURSOR();
  screen::newline();
  // Back to the normal colour, or the first description would be black.
  KAVPN2::NORM();
}

void OUTRO() {
  delay(2000);
  MOWA_ENABLED = true;
  G1.CMOWY = 55;
  for (const std::string& line :
       {"Centaur krzyczy coś w nieznanym języku ku wieży nad bramą. Po chwili rozlega "_w,
        "się ciężkie dudniące zgrzytanie, zaś wrota zaczynają się uchylać."_w, "Przekraczasz bramę..."_w,
        std::string(" "), "Szeroka droga wiedzie delikatnymi łukami ku dalekiemu południu opasując"_w,
        "wzgórza pokryte polami i łąkami. Prawie na samym horyzoncie dostrzegasz"_w,
        "szerokie mury oraz strzeliste wieże Altmandu..."_w,
        "Delikatna bryza owiewa twoją twarz; poprawiwszy rynsztunek ruszasz w daleką"_w,
        "drogę ku nieznanemu."_w})
    KAVPN2::MOWA(line);
  // CREDITS stops as soon as it sees a waiting key, so the key is discarded before it starts.
  keys::discard_key();
  MUSIC_PLAY("[credits]");
  MOBS::CREDITS();
  KAVPN2::NORM();
}

void HIDECURSOR() { term::cursor_hide(); }
void SHOWCURSOR() { term::cursor_show(); }

// Accepts columns 1 to 79 and rows 1 to 24; column 80 and row 25 are already outside.
bool CZYXYOK(LongInt x, LongInt y) { return x > 0 && x < 80 && y > 0 && y < 25; }

}  // namespace MURGINIT

namespace MOBS {

void CREDITS() {
  TextData t;
  t.skip_to("credits2");
  std::string line;
  bool stopped = false;
  // The line starts empty, so a blank row comes first. The end marker is tested before printing
  // and never shown.
  while (line != "endofcredits") {
    const std::size_t len = line.size();
    // Centres on 80 columns: a line of 20 gets 30 blanks. The length is unsigned, so without the
    // test a line over 80 would wrap round to a huge indent.
    TARVIK::PISZLN(std::string(len < 80 ? (80 - len) / 2 : 0, ' ') + line);
    delay(kCreditsPause);
    line = t.next();
    if (keys::keypressed()) {
      stopped = true;
      break;
    }
  }
  // After a full run, up to ten blank rows push the last lines upwards, about 3.5 seconds in all;
  // a key ends this too.
  for (int i = 0; i < 10 && !stopped; ++i) {
    if (keys::keypressed()) break;
    TARVIK::PISZLN("");
    delay(kCreditsPause);
  }
  t.close();
}

}  // namespace MOBS
