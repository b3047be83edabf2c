#include "world/area_file.h"

#include "platform/files.h"
#include "text/btf.h"

namespace world {

std::shared_ptr<const AreaFile> area_file(const std::string& name) {
  if (auto held = btf::lines("area/" + name)) return held;
  // A missing or damaged file is reported by the reader and has no lines.
  return std::make_shared<const AreaFile>(btf::read_all_lines("area/" + name));
}

bool area_usable(const std::string& name) { return !btf::report_fault("area/" + name); }

void forget_area_files() { platform::files::forget_held(); }

}  // namespace world
