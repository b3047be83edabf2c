/*
 * Runs a conversation by reading the creature's section again from its key after each choice or
 * jump, so its place in the tree is kept as a path of chosen options. ZAGADAJ2 settles who is
 * addressed, lets CZYMOBGADA refuse, and hands the key to a Walk. Its run() takes files from
 * NEXTPLIK one by one, and read_file() feeds their lines to line(), whose Step says whether to
 * read on, go to the next file, replay or stop. The walk shares g_sequence and g_open with the
 * NEWGAD functions, so they serve one conversation at a time.
 */
#include "scripts/dialogue.h"

#include "codec/cp1250.h"
#include "creatures/attitude.h"
#include "creatures/registry.h"
#include "creatures/seeing.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "platform/terminal.h"
#include "scripts/actions.h"
#include "scripts/conditions.h"
#include "scripts/narration.h"
#include "state/creatures.h"
#include "state/flags.h"
#include "state/player.h"
#include "state/questmobs.h"
#include "state/quests.h"
#include "state/reset.h"
#include "text/btf.h"
#include "text/codepage.h"
#include "text/editor.h"
#include "text/keyed.h"
#include "text/qlist.h"
#include "text/random.h"
#include "text/scrambler.h"
#include "text/strings.h"
#include "text/textfile.h"
#include "text/writers.h"
#include "world/clock.h"

namespace {

constexpr Word kPathMax = 30;   // choices a conversation remembers
// Hidden options count towards this limit as well, since shown_ is indexed by position and not by
// displayed number. The message in option() spells the number out again.
constexpr Word kShownMax = 40;  // options of one level it tracks
// Markers that jump to each other send the walk round without the player
// choosing anything; that many replays in a row are a fault of the file.
constexpr int kReplaysWithoutChoice = 64;

const char* const kEndOfFile = "koniec pliku!";
const char* const kQuestFile = "dat/textsnew.dat";

bool begins(const std::string& s, const char* p) { return s.rfind(p, 0) == 0; }

bool is_slot(LongInt n) { return n >= MOBQ_FIRST && n <= MOBQ_LAST; }

// The file sequence of one key: its first file, then the position reached
// in the active-quest list.
struct Sequence {
  bool first = true;
  Byte quest = 1;
};
Sequence g_sequence;
const state::OnReset forget_sequence{[] { g_sequence = Sequence{}; }};

// The dialogue file being read, for PRZEWIN_PLIK.
btf::Reader* g_open = nullptr;

// Keeps g_open set just while a reader is in use. Declared after its reader, it is destroyed
// first, so the pointer is cleared before the reader goes.
struct Open {
  explicit Open(btf::Reader& r) { g_open = &r; }
  ~Open() { g_open = nullptr; }
};

// One conversation: the state the walk keeps between the readings of its
// files.
class Walk {
 public:
  Walk(std::string key, std::string name) : key_(std::move(key)), name_(std::move(name)) {}
  void run();

 private:
  enum class Step { NEXT_LINE, FILE_END, REPLAY, END };

  void restart();
  Step read_file(btf::Reader& r, const std::string& file);
  Step line(btf::Reader& r, const std::string& raw);
  Step option(btf::Reader& r);
  Step text(const std::string& line);
  Step marker(const std::string& line);
  bool choose(Word k);
  Word read_choice(bool may_quit);
  void no_time() const;

  std::string key_, name_;
  // Positions among all options of a level, hidden ones included, not the numbers the player
  // typed; path_[1..depth_] is in use.
  Arr<Byte, 1, kPathMax> path_{};
  Word depth_ = 0;
  Arr<bool, 1, kShownMax> shown_{};
  Word options_ = 0;    // position of the last option met at the current level
  Word displayed_ = 0;  // options shown, numbered 1..displayed_
  // active_ lets text through and is switched by conditions; answer_ and highlight_ are set once
  // the chosen option's "o)" is reached. back_ mutes an answer already read until the walk meets
  // an option of the level.
  bool active_ = true, answer_ = false, highlight_ = false, back_ = false;
  bool greeting_done_ = false, top_answer_ = false;
  Word column_ = 1, count_ = 0;  // the level column while replaying, and its options met
  LongInt printed_ = 1;          // lines printed since the last choice, for paging
  int replays_ = 0;              // replays since the player last chose
  bool too_many_reported_ = false;
  std::string pushed_;           // a line read ahead and handed back
  bool have_pushed_ = false;
};

void Walk::no_time() const {
  TARVIK::PISZLN2(name_ + " mówi: \"Nie mam czasu na pogaduszki, chyba że masz konkretne pytanie."_w);
}

// Clears what one pass over the files builds up. The path, the key, active_, back_ and the two
// greeting flags are left alone, because they carry the outcome of the last choice or jump into
// the next pass.
void Walk::restart() {
  NEWGAD::NEXTPLIK_RESET();
  shown_ = {};
  options_ = 0;
  displayed_ = 0;
  column_ = 1;
  count_ = 0;
  answer_ = highlight_ = false;
}

// Turns the displayed number into a position: with option 1 hidden and options 2 and 3 shown,
// typing 2 stores position 3. The replay can then find the option even if conditions have changed
// meanwhile. False means the path is full and the conversation must end.
bool Walk::choose(Word k) {
  Word position = 0;
  for (Word i = 1, seen = 0; i <= kShownMax; ++i) {
    if (shown_[i] && ++seen == k) {
      position = i;
      break;
    }
  }
  if (position == 0) return true;
  if (depth_ >= kPathMax) {
    scripts::report(key_, "rozmowa sięga głębiej niż 30 wyborów; koniec rozmowy."_w);
    return false;
  }
  path_[++depth_] = static_cast<Byte>(position);
  replays_ = 0;
  return true;
}

// A number 1..displayed_, or 0 for "qqw" when the player may end here.
Word Walk::read_choice(bool may_quit) {
  // Asks again without a message until the input fits, so with may_quit false a caller must make
  // sure that displayed_ is above 0, or the loop could not end.
  for (;;) {
    std::string typed = editor::read_plain_line();
    while (!typed.empty() && typed.back() == ' ') typed.pop_back();
    while (!typed.empty() && typed.front() == ' ') typed.erase(0, 1);
    if (may_quit && typed == "qqw") return 0;
    if (!COMMON::CZYLICZB(typed)) continue;
    const LongInt k = COMMON::LICZB(typed);
    if (k >= 1 && k <= displayed_) return static_cast<Word>(k);
  }
}

Walk::Step Walk::text(const std::string& line) {
  if (line == "/" || line == kEndOfFile) return Step::FILE_END;
  if (active_ && !back_) {
    TARVIK::PISZLN2((highlight_ ? "{k:15}" : "") + line);
    ++printed_;
    const int page = platform::term::rows() - 1;
    // printed_ starts at 1, so on 25 rows the first pause comes after 23 lines and later ones
    // after every 24. Greeting and option lines are not counted.
    if (page > 0 && printed_ % page == 0) {
      TARVIK::PISZLN2("{k:3}Kontynuuj...");
      platform::keys::discard_key();
    }
  }
  return Step::NEXT_LINE;
}

// Jumps only change depth_ or key_ and ask for a replay. They do not look at active_, so they work
// even where a false condition has hidden the text around them.
Walk::Step Walk::marker(const std::string& line) {
  if (begins(line, "---/")) return Step::END;
  if (begins(line, "--/")) {
    depth_ = 0;
  } else if (begins(line, "-2/")) {
    // Stops at the top level: from depth 3 this gives 1, from depth 1 or 2 it gives 0.
    depth_ = depth_ > 2 ? static_cast<Word>(depth_ - 2) : Word{0};
    back_ = true;
  } else if (begins(line, "-/")) {
    depth_ = depth_ > 0 ? static_cast<Word>(depth_ - 1) : Word{0};
    back_ = true;
  } else if (begins(line, "=>")) {
    depth_ = 0;
    key_ = line.substr(2, 40);
    // Another section, perhaps another creature's: it greets afresh.
    greeting_done_ = false;
    top_answer_ = false;
  } else {
    return Step::NEXT_LINE;
  }
  active_ = false;
  return Step::REPLAY;
}

// An option of the current level, its "p)" line just read: its conditions,
// then its text when it is shown.
Walk::Step Walk::option(btf::Reader& r) {
  back_ = false;
  // Counts on through all files of a pass, as count_ does in a replay: after three options in the
  // creature's own file, the second one from a quest file is position 5.
  ++options_;
  std::string l;
  bool have = r.next(l);
  bool conditions = false, holds = false;
  while (have) {
    // The min() covers a line of nothing but spaces, where the search returns npos and substr
    // would throw.
    const std::string s = l.substr(std::min(l.find_first_not_of(' '), l.size()));
    if (!begins(s, "!")) break;
    conditions = true;
    // One condition that holds is enough; the remaining ones are read but no longer evaluated.
    if (!holds) holds = MAIN::SPR(s);
    have = r.next(l);
  }
  if (!have) return Step::FILE_END;
  bool shown = !conditions || holds;
  if (shown && options_ > kShownMax) {
    if (!too_many_reported_)
      scripts::report(key_, "więcej niż 40 opcji na jednym poziomie; dalsze pominięte."_w);
    too_many_reported_ = true;
    shown = false;
  }
  if (!shown) {
    active_ = false;
    // This line has been read already and may be the section's closing "/", so line() must still
    // get to see it.
    pushed_ = l;  // the option's text goes on as hidden lines
    have_pushed_ = true;
    return Step::NEXT_LINE;
  }
  shown_[options_] = true;
  active_ = true;
  ++displayed_;
  auto stripped = [](const std::string& s) { return s.substr(std::min(s.find_first_not_of(' '), s.size())); };
  if (l.find("o)") != std::string::npos) {
    TARVIK::PISZLN2("{k:2}" + COMMON::SES(displayed_) + ") {k:7}");
    active_ = false;
    return Step::NEXT_LINE;
  }
  TARVIK::PISZLN2("{k:2}" + COMMON::SES(displayed_) + ") {k:7}" + stripped(l));
  while (r.next(l)) {
    if (l.find("o)") != std::string::npos) {
      active_ = false;
      return Step::NEXT_LINE;
    }
    if (l == "/" || l == kEndOfFile) return Step::FILE_END;
    TARVIK::PISZLN2("   " + stripped(l));
    if (l.empty()) return Step::NEXT_LINE;
  }
  return Step::FILE_END;
}

// The order of the tests matters: counting and greeting come first, then the skipping of the
// replay, and only lines inside the current level reach the markers, options and text.
Walk::Step Walk::line(btf::Reader& r, const std::string& raw) {
  const std::size_t indent = std::min(raw.find_first_not_of(' '), raw.size());
  const std::string stripped = raw.substr(indent);
  auto option_at = [&](Word column) { return indent + 1 == column && begins(stripped, "p)"); };
  auto ends_file = [&](const std::string& s) { return s == "/" || s == "?" || s == kEndOfFile; };

  if (depth_ > 0 && option_at(column_)) ++count_;

  if (column_ == 1 && !greeting_done_) {
    // The line that ends the greeting is not printed here but goes on through the tests below.
    // greeting_done_ outlives replays, so the greeting is not repeated after a choice.
    const bool ends = raw.find("p)") != std::string::npos || raw.find("!spr") != std::string::npos ||
                      (!raw.empty() && raw[0] >= '0' && raw[0] <= '9');
    if (!ends) {
      if (ends_file(raw)) return Step::FILE_END;
      TARVIK::PISZLN2("{k:15}" + raw);
      return Step::NEXT_LINE;
    }
    greeting_done_ = true;
  }

  // Replaying the path: the lines before the chosen option of each level
  // are passed over.
  if (column_ <= depth_) {
    // With the path {2, 1}, lines are skipped up to the second "p)" in column 1; column_ then
    // becomes 2 and count_ restarts, and the first "p)" in column 2 is the option whose answer
    // follows. End lines are still checked, or skipping would run out of the section.
    const Word chosen = path_[column_];
    if (chosen > count_) return ends_file(raw) ? Step::FILE_END : Step::NEXT_LINE;
    if (chosen == count_ && column_ < depth_) {
      ++column_;
      count_ = 0;
      return ends_file(raw) ? Step::FILE_END : Step::NEXT_LINE;
    }
  }

  // An "o)" at the top level is taken once per section, so coming back to the top does not show
  // that answer again.
  if (indent == depth_ && begins(stripped, "o)") && (depth_ > 0 || !top_answer_)) {
    if (depth_ == 0) top_answer_ = true;
    active_ = answer_ = highlight_ = true;
    return Step::NEXT_LINE;
  }
  // A bare "?" in the first column just ends this file, leaving the choice to run(); an indented
  // one reaches the forced choice below.
  if (raw == "/" || raw == "?") return Step::FILE_END;

  if (active_ && begins(stripped, "!")) {
    // Unlike an option's conditions, these all have to hold: after a false one the rest of the
    // answer stays hidden and later conditions are not evaluated.
    active_ = MAIN::SPR(stripped);
    return Step::NEXT_LINE;
  }
  // A line further left than the answer, such as the next option of the level above, closes it. An
  // empty line has indent 0 and so closes it too below the top level.
  if (answer_ && indent < depth_) return Step::FILE_END;

  if (indent == depth_) {
    const Step s = marker(stripped);
    if (s != Step::NEXT_LINE) return s;
    // Shown only where the answer's text is shown, and passed over while
    // the replay it caused brings the options back.
    if (begins(stripped, "#") && active_ && !back_) {
      back_ = true;
      active_ = false;
      return Step::REPLAY;
    }
    if (begins(stripped, "~") && active_ && !back_) {
      // The back_ test above keeps actions from running again when a jump brings the player back
      // to this answer. An action can end the conversation by clearing ROZMOWA_DALEJ.
      MAIN::ZROB(stripped);
      return BOOLE[FLAG::ROZMOWA_DALEJ] ? Step::NEXT_LINE : Step::END;
    }
    if (begins(stripped, "?") && displayed_ > 0) {
      if (!choose(read_choice(false))) return Step::END;
      active_ = false;
      return Step::REPLAY;
    }
  }
  if (option_at(static_cast<Word>(depth_ + 1))) return option(r);
  if (begins(stripped, "p)")) return Step::NEXT_LINE;  // an option line is never text
  return text(stripped);
}

Walk::Step Walk::read_file(btf::Reader& r, const std::string& file) {
  for (;;) {
    std::string raw;
    if (have_pushed_) {
      raw = pushed_;
      have_pushed_ = false;
    } else if (!r.next(raw)) {
      scripts::report(file, "rozmowa \""_w + key_ + "\" nie kończy się wierszem \"/\"."_w);
      return Step::FILE_END;
    }
    const Step s = line(r, raw);
    if (s != Step::NEXT_LINE) return s;
  }
}

void Walk::run() {
  for (;;) {
    restart();
    bool first = true;
    Step step = Step::FILE_END;
    for (;;) {
      Word qnum = 0;
      const std::string file = NEWGAD::NEXTPLIK(key_, qnum);
      if (file.empty()) {
        if (first) {
          no_time();
          return;
        }
        break;
      }
      btf::Reader r(file);
      Open open(r);
      // The key is then searched for from the hook's own line onwards, for example after
      // "!spr.G.12" when qnum is 12.
      if (!first) NEWGAD::PRZEWIN_PLIK("!spr.G." + COMMON::SES(qnum));
      if (!r.seek(key_)) {
        r.close();
        no_time();
        return;
      }
      first = false;
      have_pushed_ = false;
      step = read_file(r, file);
      r.close();
      if (step != Step::FILE_END) break;
    }
    if (step == Step::END) return;
    if (step == Step::REPLAY) {
      if (++replays_ > kReplaysWithoutChoice) {
        scripts::report(key_, "rozmowa krąży w kółko bez wyboru gracza; koniec rozmowy."_w);
        return;
      }
      continue;
    }
    // Nothing to choose from: the conversation has said all it can.
    if (displayed_ == 0) return;
    printed_ = 1;
    const Word k = read_choice(true);
    if (k == 0 || !choose(k)) return;
    // Lets the replay print the chosen option's text before its answer; after a choice at "?"
    // active_ is false and that text stays hidden.
    active_ = true;
  }
}

}  // namespace

namespace dialogue {

std::string display_name(Word n) { return COMMON::ZDUZEJ(creatures::name_of(n)); }

std::string file_of(LongInt n) {
  std::string digits = COMMON::SES(n);
  if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
  return "gad/gad" + digits + ".gad";
}

// Follows one redirect at most. An unreadable file, a number outside 1..MOBY_MAX or a target that
// is itself below kStubBelow gives "".
std::string resolved_file(LongInt n) {
  const std::string file = file_of(n);
  platform::files::Held bytes = platform::files::held(platform::files::game_path(file));
  if (!bytes) return "";
  if (bytes->size() >= kStubBelow) return file;
  for (const std::string& line : COMMON::TEXT_LINES(*bytes)) {
    const std::string plain = COMMON::ZAKOD(false, line);
    if (!COMMON::CZYLICZB(plain)) continue;
    const LongInt target = COMMON::LICZB(plain);
    if (target < 1 || target > MOBY_MAX) return "";
    const std::string to = file_of(target);
    platform::files::Held named = platform::files::held(platform::files::game_path(to));
    return named && named->size() >= kStubBelow ? to : "";
  }
  return "";
}

}  // namespace dialogue

namespace NEWGAD {

void NEXTPLIK_RESET() { g_sequence = Sequence{}; }

std::string NEXTPLIK(const std::string& key, Word& qnum) {
  if (g_sequence.first) {
    g_sequence.first = false;
    const LongInt n = COMMON::LICZB(key.substr(0, key.find(';')));
    if (is_slot(n) || n <= 0)
      return platform::files::exists(platform::files::game_path(kQuestFile)) ? kQuestFile : "";
    return dialogue::resolved_file(n);
  }
  // The position survives between calls, and the step past a quest before returning means each
  // quest adds at most one file per pass. The whole key must match, label included.
  for (; g_sequence.quest < QLISTTAB::ENDL(QUESTT); ++g_sequence.quest) {
    const TQUEST* q = QUESTT.ELEMENT[g_sequence.quest].get();
    if (!q || q->CIAG == "0000") continue;
    for (const TQUESTSPR& c : q->IFY) {
      if (c.NUMER != 30 || !c.STRIN || c.STRIN->str() != key) continue;
      const std::string file = "quest/q" + q->CIAG.str().substr(0, 4) + ".qst";
      if (!platform::files::exists(platform::files::game_path(file))) break;
      ++g_sequence.quest;
      qnum = static_cast<Word>(c.WARTOSC1);
      return file;
    }
  }
  return "";
}

bool PRZEWIN_PLIK(const std::string& label) { return g_open && g_open->seek(label); }

void ZAGADAJ2(const std::string& s, bool advance) {
  BOOLE[FLAG::ROZMOWA] = 1;
  BOOLE[FLAG::ROZMOWA_DALEJ] = 1;
  BOOLE[FLAG::SKRADANIE] = 0;
  // However it ends (refused, in a fight, or talked out), no conversation
  // runs once the call is over.
  struct Done {
    ~Done() { BOOLE[FLAG::ROZMOWA] = 0; }
  } done;
  // Time passes with the conversation flags already set, and it may bring on a fight, so WALKA is
  // tested only afterwards.
  if (advance) KAVPN2::CZASJ(1);
  if (BOOLE[FLAG::WALKA]) return;
  const std::size_t semi = s.find(';');
  const std::string who = s.substr(0, semi);
  const std::string label = semi == std::string::npos ? "" : s.substr(semi + 1);
  Word n = 0;
  if (COMMON::CZYLICZB(who)) {
    const LongInt v = COMMON::LICZB(who);
    if (v < 1 || v > MOBY_MAX) {
      TARVIK::PISZLN("Nie ma tu nikogo takiego.");
      return;
    }
    n = static_cast<Word>(v);
  } else {
    std::string name;
    if (!MOBS::SPRMOB(who, name, n, false)) n = 0;
  }
  if (n == 0 || !TARVIK::CZYMOBGADA(n)) return;
  // Quest creatures are keyed by name, others by number: creature 17 without a label gives "17;".
  const std::string key = (is_slot(n) ? MOBQ[n].IMIE.str() : COMMON::SES(n)) + ";" + label;
  Walk(key, dialogue::display_name(n)).run();
}

}  // namespace NEWGAD

namespace TARVIK {

// The tests run from race through sight and file to attitude, and the first that fails prints the
// reason. An n that DAWAJMOB does not find is refused silently.
bool CZYMOBGADA(Word n) {
  TSMOB m{};
  if (!MOBS::DAWAJMOB(n, m)) return false;
  const std::string name = dialogue::display_name(n);
  const Byte r = m.RASA;
  const bool speaks = (r >= 1 && r <= 7) || (r >= 9 && r <= 13) || r == 17 || r == 36 || r == 37 || r == 39;
  if (!speaks) {
    const Byte g = PROFF2::GET_PLEC(m);
    PISZLN(name + " nie jest specjalnie rozmown" + (g == 1 ? "a." : g == 2 ? "y." : "e."));
    return false;
  }
  if (!creatures::sees_player(m)) {
    switch (COMMON::RAND2R(3)) {
      case 0: PISZLN(name + " rozgląda się zdziwiony dookoła."_w); break;
      case 1: PISZLN(name + " dłubie chwilę w uchu."_w); break;
      default: PISZLN(name + " szepce \"Chyba słyszę głosy...\"."_w); break;
    }
    return false;
  }
  // Only the creature's own file is looked for here, so a stub passes and its target is checked
  // later by resolved_file().
  if (!is_slot(n) && !platform::files::exists(platform::files::game_path(dialogue::file_of(n)))) {
    PISZLN(name + " nie ma ci nic do powiedzenia.");
    return false;
  }
  if (TARVIK::WYLICZNIECHEC(m) < -4000 && !PROFF2::CZY2(MOBCODE::GADA_MIMO_NIECHECI, m)) {
    static const std::string* const kAnswers[] = {&"Spadaj."_w, &"Nie będę z tobą gadać."_w, &"Odwal się."_w,
                                                  &"Nie gadam z takimi jak ty."_w};
    PISZLN(name + " mówi:\" "_w + *kAnswers[COMMON::RAND(4)] + "\"");
    return false;
  }
  return true;
}

}  // namespace TARVIK
