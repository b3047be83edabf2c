#include "world/area_file.h"

#include "platform/files.h"
#include "state/command.h"
#include "state/objects_state.h"
#include "text/btf.h"
#include "text/strings.h"
#include "world/coords.h"
#include "world/movement.h"

namespace world {

std::shared_ptr<const AreaFile> area_file(const std::string& name) {
  if (auto held = btf::lines("area/" + name)) return held;
  // A missing or damaged file is reported by the reader and has no lines.
  return std::make_shared<const AreaFile>(btf::read_all_lines("area/" + name));
}

bool area_usable(const std::string& name) { return !btf::report_fault("area/" + name); }

void forget_area_files() { platform::files::forget_held(); }

bool has_block(const std::string& name, const TLOKWSP& at) {
  auto f = area_file(name);
  const std::size_t p = f->find(COMMON::KONWTLOKWSPTOSTR(at));
  return p != AreaFile::npos && p + 1 < f->size();
}

Way way_out(const std::string& area, const TLOKWSP& from, char d) {
  Way way{step(from, d), area};
  auto f = area_file(area);
  std::size_t at = f->find(COMMON::KONWTLOKWSPTOSTR(from));
  if (at == AreaFile::npos) return way;
  // The object lines of the block, up to its end at the first empty line;
  // "%call", "%goto" and the location modifiers ("%c") are no objects.
  for (++at; at < f->size() && !f->line(at).empty(); ++at) {
    const std::string& line = f->line(at);
    if (line[0] != '%' || line.size() < 3 || line[1] == 'c' || line.rfind("%goto", 0) == 0) continue;
    TSTRTAB t;
    COMMON::PORZNIJ(line.substr(2, 50), ";", t);
    const LongInt type = COMMON::LICZB(t[1]);
    if (type == OBIEKT::WYJSCIE && !t[3].empty() && t[3].byte(0) == static_cast<Byte>(d)) {
      way.area = t[2].str() + ".are";
    } else if (type == OBIEKT::TELEPORT && !t[2].empty() && t[2].byte(0) == static_cast<Byte>(d)) {
      way.to = TLOKWSP{static_cast<Word>(COMMON::LICZB(t[3])), static_cast<Word>(COMMON::LICZB(t[4])),
                       static_cast<Word>(COMMON::LICZB(t[5]))};
    }
  }
  return way;
}

}  // namespace world
