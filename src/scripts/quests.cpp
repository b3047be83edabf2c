#include "scripts/quests.h"

#include <algorithm>
#include <set>
#include <vector>

#include "codec/cp1250.h"
#include "scripts/actions.h"
#include "scripts/conditions.h"
#include "scripts/narration.h"
#include "state/command.h"
#include "state/flags.h"
#include "state/player.h"
#include "state/reset.h"
#include "text/btf.h"
#include "text/filecheck.h"
#include "text/qlist.h"
#include "text/scrambler.h"
#include "text/screen.h"
#include "text/strings.h"
#include "text/writers.h"

namespace {

// A pass evaluates each quest once, by identity: a quest that removes
// another moves the last quest into the freed position, which a walk by
// position would pass over or visit twice.
bool g_in_pass = false;
std::vector<const TQUEST*> g_done;
bool g_told = false;
// Quests that remove and start each other could go on for ever in one pass.
constexpr int kMaxFirings = 4 * LISTTQUEST::MAX;

std::set<std::string> g_reported;  // broken states already reported in this run
const state::OnReset forget_passes{[] {
  g_in_pass = false;
  g_done.clear();
  g_told = false;
  g_reported.clear();
}};

bool digits4(const std::string& s) {
  return s.size() >= 4 && std::all_of(s.begin(), s.begin() + 4, [](char c) { return c >= '0' && c <= '9'; });
}

std::string file_of(const std::string& id) { return "quest/q" + id + ".qst"; }

// Code bytes shown as dots, so a damaged state cannot drive the terminal.
std::string printable(const std::string& s) {
  std::string r;
  for (char ch : s) r += static_cast<Byte>(ch) < 32 || ch == 127 ? '.' : ch;
  return r;
}

bool alive(const TQUEST* q) {
  for (Byte p = QLISTTAB::FIRST(); p != QLISTTAB::ENDL(QUESTT) && p <= LISTTQUEST::MAX; p = QLISTTAB::NEXT(p))
    if (QUESTT.ELEMENT[p].get() == q) return true;
  return false;
}

bool done(const TQUEST* q) { return std::find(g_done.begin(), g_done.end(), q) != g_done.end(); }

// Whether the compiled conditions hold: any single entry, or any AND chain
// whose entries all hold (evaluated in chain order, stopping at the first
// that fails). None compiled: the quest fires.
bool fires(TQUEST& q) {
  if (q.IFY[1].NUMER == 0) return true;
  long long i = 1;
  while (i <= 25 && q.IFY[i].NUMER != 0) {
    bool holds = true;
    long long j = i;
    for (;;) {
      if (holds && !QUESTS::NEWSPR(&q, q.IFY[j])) holds = false;
      const long long next = q.IFY[j].NEXT;
      if (next <= j || next > 25) break;
      j = next;
    }
    if (holds) return true;
    i = j + 1;
  }
  return false;
}

// A state label that does not begin with the quest's number cannot name a
// file. It is repaired when the scrambler turns it back into a label;
// otherwise the quest is passed over, and reported once.
bool usable_label(TQUEST& q) {
  const std::string ciag = q.CIAG.str();
  if (digits4(ciag)) return true;
  const std::string repaired = COMMON::ZAKOD(true, ciag);
  if (digits4(repaired)) {
    screen::writeln("Błąd w queście "_w + printable(repaired) + ", naprawa....");
    q.CIAG = repaired;
    return true;
  }
  if (g_reported.insert(ciag).second)
    screen::writeln("Błąd w queście "_w + printable(ciag) + ": zadanie pominięte."_w);
  return false;
}

// Compiles the leading condition lines of every section of the current
// state into the quest's table; a line joined by "&" becomes one chain.
void compile(TQUEST& q, const std::vector<std::string>& lines) {
  QUESTS::REMALLIF(q.IFY);
  q.ILEIF = 0;
  const std::string label = q.CIAG.str();
  long long free = 1;
  bool overflow = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] != label) continue;
    for (std::size_t j = i + 1; j < lines.size() && !lines[j].empty() && lines[j][0] == '!'; ++j) {
      std::vector<std::string> parts;
      std::size_t from = 0;
      for (;;) {
        const std::size_t amp = lines[j].find('&', from);
        parts.push_back(lines[j].substr(from, amp == std::string::npos ? std::string::npos : amp - from));
        if (amp == std::string::npos) break;
        from = amp + 1;
      }
      // A chain that does not fit whole is left out whole: a shortened
      // chain would hold more often than the content says.
      if (free + static_cast<long long>(parts.size()) - 1 > 25) {
        overflow = true;
        continue;
      }
      for (std::size_t k = 0; k < parts.size(); ++k, ++free) {
        QUESTS::KONWERTUJSPR(parts[k], q.IFY[free]);
        q.IFY[free].NEXT = k + 1 < parts.size() ? static_cast<Byte>(free + 1) : Byte{0};
      }
    }
  }
  if (overflow)
    scripts::report(file_of(label.substr(0, 4)),
                    "stan \""_w + label + "\" ma więcej niż 25 warunków; nadmiarowe pominięte."_w);
}

// Runs the sections of the quest's state; false when the quest was removed
// meanwhile (and must not be touched again).
bool run_sections(TQUEST& q, const std::vector<std::string>& lines, const std::string& where) {
  std::size_t pos = 0;
  for (;;) {
    while (pos < lines.size() && lines[pos] != q.CIAG.view()) ++pos;
    if (pos == lines.size()) return true;
    ++pos;
    bool waiting = true;
    bool after_narration = false;
    while (pos < lines.size()) {
      const std::string& line = lines[pos++];
      if (waiting) {
        if (line.empty()) break;  // back to the label search
        if (line[0] == '!' && MAIN::SPR(line, &q)) waiting = false;
        continue;
      }
      if (line == "/") break;
      if (line.empty()) {
        if (after_narration) {
          scripts::narrate("");
          g_told = true;
        }
        continue;
      }
      after_narration = false;
      switch (line[0]) {
        case '!':
        case '#':
          break;
        case '~':
          MAIN::ZROB(line, &q);
          if (!alive(&q)) return false;
          break;
        case '+':
          q.CIAG = q.CIAG.str() + line.substr(1);
          break;
        case '=':
          q.CIAG = q.CIAG.str().substr(0, 5) + line.substr(1);
          break;
        case '^':
          if (auto chosen = scripts::menu(line, 10, where)) q.CIAG = q.CIAG.str() + *chosen;
          break;
        default:
          scripts::narrate(line);
          g_told = true;
          after_narration = true;
      }
    }
  }
}

void evaluate(TQUEST& q) {
  if (q.CIAG.view().substr(0, 4) == "0000") return;  // an empty placeholder
  if (!fires(q)) return;
  if (!usable_label(q)) return;
  const std::string remembered = q.CIAG.str();
  const std::string id = remembered.substr(0, 4);
  // A quest whose file cannot be read waits, unreported: it was reported
  // when it started or when the save was loaded.
  bool sound = false;
  const std::vector<std::string> lines = btf::read_all_lines(file_of(id), &sound, false);
  if (!sound) return;
  if (!run_sections(q, lines, file_of(id))) return;
  if ((q.CIAG.str() != remembered || q.IFY[1].NUMER == 0) && q.CIAG.str().substr(0, 4) == id) compile(q, lines);
}

// A loop of quests starting each other was reported and has not ended yet.
bool g_loop_reported = false;
const state::OnReset forget_loop{[] { g_loop_reported = false; }};

struct Pass {
  Pass() {
    g_in_pass = true;
    g_done.clear();
    g_told = false;
  }
  ~Pass() {
    g_in_pass = false;
    g_done.clear();
  }
};

const std::string* const kTitles[66] = {
    &""_w, &"Kamienne serce"_w, &"Czarny smok"_w, &"Córka Dwellera"_w, &"Porwanie dzieci"_w,
    &"Lekcje Lothara"_w, &"Wyczyść arenę"_w, &"Handlarka z bagien"_w, &"Dziecko Grimwalda"_w, &"Nieczysty"_w,
    &"Tajemnica Szakara"_w, &"Trzy córki króla"_w, &"Tkacze"_w, &"Rebma"_w, &"Bractwo Justyny"_w,
    &"Stara kopalnia"_w, &""_w, &""_w, &"Zemsta Marnaka"_w, &"Pogrzeb Kapitana"_w, &"Stuknięty dziadek"_w,
    &"Wielki turniej"_w, &"Pomoc dla..."_w, &"Skrytobójcy kontra Caranel"_w, &"Gnomia misja"_w,
    &"Pechowy kurier"_w, &""_w, &""_w, &"Naprawa latarni"_w, &"Lekcje Lothara"_w, &"Zaginiony artefakt"_w,
    &"V13"_w, &"Tajemnica kopalni"_w, &"Uratować Seranisa"_w, &"Wielki skok"_w, &"Problem Artefixa"_w,
    &"Kontakt"_w, &"Porwanie"_w, &""_w, &"Projekt T."_w, &"Zaginione dziecko"_w, &"Tajemnicza wieża"_w,
    &"Spokojny trakt"_w, &"Atak szczurów"_w, &"W lesie śmierci"_w, &""_w, &"Szybka przesyłka"_w, &"Akt 3"_w,
    &"Piwniczny problem"_w, &""_w, &"Przeznaczenie"_w, &"Zwiad"_w, &"Tajemnice metalurgii"_w,
    &"Drobna przysługa"_w, &"Spadek"_w, &"Napad"_w, &"Magiczna misja"_w, &"Pechowi uczniowie"_w,
    &"Szalony cieśla"_w, &"Informacja z DS"_w, &"Pomoc dla DS"_w, &"Towarzysz Victorii"_w,
    &"Drobne ogrodnictwo"_w, &""_w, &""_w, &"Warunek Cadogana"_w,
};

// The number characters 3 and 4 of a quest's id give its title.
Byte title_number(const TQUEST& q) {
  const LongInt n = COMMON::LICZB(q.CIAG.str().substr(2, 2));
  return n >= 0 && n <= 255 ? static_cast<Byte>(n) : Byte{0};
}

void met_so_far() {
  TARVIK::PISZLN("Oto przygody, które napotkałeś na swojej drodze:"_w);
  int shown = 0;
  for (Byte n = 1; n <= 65; ++n) {
    if (!G1.BOOLE_QUESTY_ZNALEZIONE[n]) continue;
    const std::string title = QUESTS::QUEST_GET_NAZWA(n).substr(0, 30);
    if (title.empty()) continue;
    if (++shown % 2 == 1) {
      TARVIK::PISZ(" - " + title);
    } else {
      TARVIK::PISZ(COMMON::SPACJEDOX_INT(40));
      TARVIK::PISZLN(" - " + title);
    }
  }
  if (shown % 2 == 1) TARVIK::PISZLN("");
}

}  // namespace

namespace QUESTS {

void INITQUEST(const std::string& CIAG) {
  if (!digits4(CIAG)) {
    screen::writeln("Błąd: zadanie \""_w + printable(CIAG) + "\" nie zaczyna się numerem."_w);
    return;
  }
  if (btf::report_fault(file_of(CIAG.substr(0, 4)))) return;
  TQUEST q;
  q.CIAG = CIAG;
  q.KIERLICZ = true;
  QLISTTAB::INSERT_L(q, QLISTTAB::ENDL(QUESTT), QUESTT);
}

void REPORT_DORMANT() {
  for (Byte p = QLISTTAB::FIRST(); p != QLISTTAB::ENDL(QUESTT) && p <= LISTTQUEST::MAX; p = QLISTTAB::NEXT(p)) {
    const TQUEST* q = QUESTT.ELEMENT[p].get();
    if (!q) continue;
    // A scrambled label is the quest of its repaired one (see usable_label).
    std::string state = q->CIAG.str();
    if (!digits4(state)) state = COMMON::ZAKOD(true, state);
    if (!digits4(state) || state.compare(0, 4, "0000") == 0) continue;
    const std::string id = state.substr(0, 4);
    const std::string why = btf::fault_line(file_of(id));
    if (why.empty()) continue;
    // "Błąd, brak pliku ..." becomes "... wstrzymane: brak pliku ...".
    const std::string cause = why.rfind("Błąd, "_w, 0) == 0 ? why.substr(std::string("Błąd, "_w).size()) : why;
    TARVIK::PISZLN("Zadanie "_w + id + " wstrzymane do powrotu pliku: "_w + cause);
  }
}

std::string QUEST_GET_NAZWA(Byte n) { return n <= 65 ? *kTitles[n] : std::string(); }

void QINFO() {
  if (ROZKAZ[2].str().find("spotkane") != std::string::npos) {
    met_so_far();
    return;
  }
  TARVIK::PISZLN("Oto przygody, w których obecnie uczestniczysz:"_w);
  for (Byte p = QLISTTAB::FIRST(); p != QLISTTAB::ENDL(QUESTT) && p <= LISTTQUEST::MAX; p = QLISTTAB::NEXT(p)) {
    const TQUEST* q = QUESTT.ELEMENT[p].get();
    if (!q) continue;
    if (BOOLE[FLAG::DEV_ZADANIA]) {
      TARVIK::PISZLN("  Stan: " + q->CIAG.str() + "  ");
      TARVIK::PISZLN("  Licznik: " + COMMON::SES(q->COUNT) + "  " + "(zlicza: " + COMMON::SESB(q->CZYC) + " )");
      TARVIK::PISZLN("  Rejestred: " + COMMON::SESB(q->REJESTRED) + "  ");
    }
    if (q->REJESTRED) TARVIK::PISZLN(QUEST_GET_NAZWA(title_number(*q)));
  }
  if (BOOLE[FLAG::ZADANIE])
    TARVIK::PISZLN("Do końca zadania z biura pozostało "_w + COMMON::SES(G1.QUESTBT.ILECZASU / 180) + " godzin."_w);
}

void NEWSPRQUEST() {
  if (g_in_pass) return;
  Pass pass;
  bool looped = false;
  for (int firings = 0;; ++firings) {
    TQUEST* next = nullptr;
    for (Byte p = QLISTTAB::FIRST(); p != QLISTTAB::ENDL(QUESTT) && p <= LISTTQUEST::MAX && !next;
         p = QLISTTAB::NEXT(p)) {
      TQUEST* q = QUESTT.ELEMENT[p].get();
      if (q && !done(q)) next = q;
    }
    if (!next) break;
    if (firings == kMaxFirings) {
      // Said once: the loop is cut again at every unit while it lasts, and
      // is said again only after a pass has run without it.
      if (!g_loop_reported) screen::writeln("Błąd: zadania uruchamiają się nawzajem bez końca; przerwano."_w);
      g_loop_reported = true;
      looped = true;
      break;
    }
    g_done.push_back(next);
    evaluate(*next);
  }
  if (!looped) g_loop_reported = false;
  if (g_told) BOOLE[FLAG::DALEJ] = 0;
}

}  // namespace QUESTS

namespace MAIN {

void SPRQUEST() { QUESTS::NEWSPRQUEST(); }

void KILLQUEST(const std::string& id) {
  if (id.empty()) return;
  for (Byte p = QLISTTAB::FIRST(); p != QLISTTAB::ENDL(QUESTT) && p <= LISTTQUEST::MAX; p = QLISTTAB::NEXT(p)) {
    TQUEST* q = QUESTT.ELEMENT[p].get();
    if (!q || q->CIAG.view().substr(0, id.size()) != id) continue;
    QUESTS::REMALLIF(q->IFY);
    // A later quest may be made at the same address; it has not been
    // evaluated in this pass.
    g_done.erase(std::remove(g_done.begin(), g_done.end(), q), g_done.end());
    QLISTTAB::DELETE_L(p, QUESTT);
    return;
  }
}

}  // namespace MAIN
