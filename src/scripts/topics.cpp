#include "scripts/topics.h"

#include "codec/cp1250.h"
#include "codec/pstr.h"
#include "creatures/seeing.h"
#include "platform/files.h"
#include "scripts/conditions.h"
#include "scripts/dialogue.h"
#include "state/questmobs.h"
#include "text/codepage.h"
#include "text/textfile.h"
#include "text/writers.h"

namespace {

constexpr std::size_t kLineMax = 100;   // characters of a question section's line
constexpr std::size_t kTopicMax = 35;   // characters of a topic a "%dek:" line compares
constexpr std::size_t kGroupTopicMax = 40;

const char* const kQuestQuestions = "gad/texts3.gad";
const char* const kGroups = "dat/pytdata.dat";
const char* const kDefinitions = "dat/texts2.dat";

bool begins(const std::string& s, const char* p) { return s.rfind(p, 0) == 0; }

bool present(const std::string& file) { return platform::files::exists(platform::files::game_path(file)); }

// A line of a question section as it is compared: cut, Polish letters plain.
std::string reduced(const std::string& line) { return COMMON::OBETNIJ(cut(line, kLineMax)); }

// Whether the group of dat/pytdata.dat (every block of that name) holds the
// topic; topic := the entry's own spelling.
bool in_group(const std::string& group, std::string& topic) {
  if (!present(kGroups)) return false;
  const std::string header = "%grupa:" + group;
  const std::string wanted = "%dek:" + topic;
  btf::Reader r(kGroups);
  std::string line;
  while (r.next(line)) {
    if (COMMON::OBETNIJ(line) != header) continue;
    while (r.next(line) && line != "/") {
      const std::string entry = line.substr(0, line.find(';'));
      if (COMMON::DOWNCASE(COMMON::KONWERT_F(entry, 3), 3) != wanted) continue;
      topic = cut(entry.substr(std::min<std::size_t>(5, entry.size())), kGroupTopicMax);
      r.close();
      return true;
    }
  }
  r.close();
  return false;
}

// The answer blocks of the topic after its "%dek:" line, up to the next
// question section: the first that tells anything. True when it did.
bool answer(btf::Reader& r, const std::string& topic) {
  const std::string label = "%def:" + topic;
  std::string line;
  for (;;) {
    bool found = false;
    while (r.next(line)) {
      const std::string l = reduced(line);
      // Another creature's questions begin: this one has no answer.
      if (begins(l, "%pytania")) return false;
      if (l == label) {
        found = true;
        break;
      }
    }
    if (!found) return false;
    bool shown = true, told = false;
    while (r.next(line)) {
      const std::string l = reduced(line);
      if (l == "/") break;
      if (begins(l, "%pytania")) return told;
      if (begins(l, "%def:")) continue;
      if (begins(l, "!")) {
        shown = MAIN::SPR(cut(line, kLineMax));
        continue;
      }
      if (shown) {
        TARVIK::PISZLN2(cut(line, kLineMax));
        told = true;
      }
    }
    if (told) return true;
  }
}

// The question section of file from its header: true when the creature
// answered the topic.
bool ask(const std::string& file, const std::string& header, const std::string& topic) {
  btf::Reader r(file);
  std::string line;
  bool answered = false;
  bool in_section = false;
  while (!in_section && r.next(line)) in_section = reduced(line) == header;
  while (in_section && r.next(line)) {
    const std::string l = reduced(line);
    if (l.empty() || l == "/") break;
    if (begins(l, "%dek:") && l.substr(5, kTopicMax) == topic.substr(0, kTopicMax)) {
      answered = answer(r, topic);
      break;
    }
    if (begins(l, "%grupa:")) {
      std::string t = topic;
      if (in_group(l.substr(7), t)) {
        QUESTS::PYTINFO("%def:" + t);
        answered = true;
        break;
      }
    }
  }
  r.close();
  return answered;
}

}  // namespace

namespace QUESTS {

void ZAPYTAJ(const std::string& s) {
  const std::size_t blank = s.find(' ');
  std::string found;
  Word n = 0;
  if (!MOBS::SPRMOB(s.substr(0, blank), found, n, false) || n == 0) return;
  if (!TARVIK::CZYMOBGADA(n)) return;
  const std::string name = dialogue::display_name(n);
  const std::string topic = blank == std::string::npos ? std::string() : COMMON::OBETNIJ(s.substr(blank + 1));
  const bool slot = n >= MOBQ_FIRST && n <= MOBQ_LAST;
  const std::string file = slot ? std::string(kQuestQuestions) : dialogue::resolved_file(n);
  const std::string header = slot ? COMMON::OBETNIJ("%pytania:" + MOBQ[n].IMIE.str()) : std::string("%pytania");
  if (file.empty() || !present(file) || !ask(file, header, topic))
    TARVIK::PISZLN2(name + " mówi \"Nie wiem nic o tym.\""_w);
}

void PYTINFO(const std::string& label) {
  if (!present(kDefinitions)) return;
  btf::Reader r(kDefinitions);
  if (r.seek(label)) {
    bool shown = true;
    std::string line;
    while (r.next(line) && !line.empty()) {
      if (line[0] == '%') continue;
      if (line[0] == '!') {
        shown = QUESTS::NEWSPR_STR(line);
        continue;
      }
      if (shown) TARVIK::PISZLN2(line);
    }
  }
  r.close();
}

}  // namespace QUESTS
