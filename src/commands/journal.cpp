#include "commands/journal.h"

#include <string>
#include <vector>

#include "codec/cp1250.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "scripts/blocks.h"
#include "state/command.h"
#include "state/journal_state.h"
#include "state/player.h"
#include "text/btf.h"
#include "text/codepage.h"
#include "text/keyed.h"
#include "text/strings.h"
#include "text/writers.h"

namespace {

constexpr std::size_t kNoteMax = 80;  // a journal line as it is kept and shown
constexpr int kPage = 23;             // lines listed between two pauses
constexpr int kNumberMax = 999;       // the listing's numbers start again after it

// The journal's name may come in the game's own form, with backslashes.
std::string journal() { return platform::files::game_path(FLOG); }

void no_journal() { TARVIK::PISZLN("Nie prowadzisz dziennika"_w); }

void cannot_write() { TARVIK::PISZLN("Nie udało się zapisać dziennika."_w); }

// A word of the note. The word table holds the words folded for matching; a
// note keeps the letters as typed, in small letters when the command word
// was abbreviated.
std::string typed(int k) {
  const std::string w = ROZKAZ_OB[k].str();
  return ROZKAZ_OB[1] == "dziennik" ? w : COMMON::DOWNCASE(w, G1.TRYB);
}

// Notes are typed in the player's code page; the journal holds them as game
// text, which the writers convert for the screen.
void append(const std::string& typed) {
  std::string note = typed;
  COMMON::KONWERT_ZDO(note, G1.TRYB, 2);
  note = cut(note, kNoteMax);
  std::vector<std::uint8_t> bytes(note.begin(), note.end());
  bytes.push_back('\n');
  if (!platform::files::append(journal(), bytes)) cannot_write();
}

// Rewrites the journal through a temporary file beside it, leaving out line
// `drop` (0: none); any failure leaves the journal as it was.
void rewrite_without(LongInt drop) {
  auto bytes = platform::files::held(journal());
  if (!bytes) {
    no_journal();
    return;
  }
  std::vector<std::uint8_t> out;
  LongInt n = 0;
  for (const std::string& line : COMMON::TEXT_LINES(*bytes)) {
    ++n;
    if (n == drop) continue;
    const std::string kept = cut(line, kNoteMax);
    out.insert(out.end(), kept.begin(), kept.end());
    out.push_back('\n');
  }
  if (!platform::files::write_atomic(journal(), out)) cannot_write();
}

void clear_journal() {
  if (!platform::files::write_atomic(journal(), {})) cannot_write();
}

// False when there is no journal to list.
bool list_journal() {
  auto bytes = platform::files::held(journal());
  if (!bytes) {
    no_journal();
    return false;
  }
  int number = 1;
  for (const std::string& line : COMMON::TEXT_LINES(*bytes)) {
    ROZKAZ[3] = line;  // the listing reads each line into the word table
    const std::string text = cut(line, kNoteMax);
    if (!text.empty()) TARVIK::PISZLN2("{k:15}" + COMMON::SES(number) + "{k:7}: " + text);
    if (number % kPage == 0) {
      TARVIK::PISZLN("  Klepnij w jakiś klawisz..."_w);
      platform::keys::discard_key();
    }
    if (++number > kNumberMax) number = 1;
  }
  return true;
}

}  // namespace

namespace MAIN {

bool dziennik() {
  if (ROZKAZ[2].empty()) ROZKAZ[2] = " ";
  const std::string second = ROZKAZ[2];
  if (second == " ") {
    if (!list_journal()) return false;  // the command then takes its time
  } else if (second == "-") {
    if (ROZKAZ[3].empty()) clear_journal();
    else rewrite_without(COMMON::LICZB(ROZKAZ[3]));
  } else {
    // Element 9 holds the words from the third on; with no third word the
    // splitter leaves the second word in it, which is no part of the note.
    const std::string rest = ROZKAZ[3].empty() ? std::string() : typed(9);
    if (second == "+") append(rest);
    else append(rest.empty() ? typed(2) : typed(2) + " " + rest);
  }
  CJ = false;
  return true;
}

void kalendarz() {
  TARVIK::PISZLN("Jest w okolicach godziny "_w + COMMON::SES(G1.CZAS / 180) + " i jest to " +
                 COMMON::SES(G1.DZIEN) + " dzień twojej wyprawy."_w);
  // The day is named by the day of the year, the month has 20 days, the year
  // 15 months.
  std::string day, month;
  KAVPN2::DAWAJTXT("d" + COMMON::SES(G1.DZIEN % 300), 1, 3, day);
  KAVPN2::DAWAJTXT("m" + COMMON::SES((G1.DZIEN / 20) % 15 + 1), 1, 3, month);
  ROZKAZ[3] = day;
  ROZKAZ[2] = month;
  TARVIK::PISZLN("Mamy dzień "_w + day + " miesiąca "_w + month + " " + COMMON::SES(G1.DZIEN / 300 + 1116) +
                 " roku.");
  CJ = false;
}

void pomoc() {
  if (ROZKAZ[2].empty()) {
    KAVPN2::OPISTN("pomoc:pomoc_menu", 3);
  } else {
    KAVPN2::WSP();
    TARVIK::PISZLN("Magiczna księga otwiera się nagle przed tobą."_w);
    std::string topic;
    bool found = false;
    KAVPN2::OBCZAJSTRINGA("pomoc:", "pomoc::", ROZKAZ[10], topic, found);
    ROZKAZ[10] = topic;
    KAVPN2::NORM();
    if (found) KAVPN2::OPISTN("pomoc:" + topic, 3);
    else TARVIK::PISZLN("Kartki są puste."_w);
    KAVPN2::WSP();
    TARVIK::PISZLN("Magiczna księga zamyka się z trzaskiem i znika."_w);
  }
  CJ = false;
}

}  // namespace MAIN
