#include "world/area_file.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/files.h"
#include "text/btf.h"

namespace world {

AreaFile::AreaFile(std::vector<std::string> lines) : lines_(std::move(lines)) {
  where_.reserve(lines_.size());
  for (std::size_t i = 0; i < lines_.size(); ++i)
    where_[std::string_view(lines_[i])].push_back(static_cast<std::uint32_t>(i));
}

std::size_t AreaFile::find(std::string_view text, std::size_t from) const {
  auto it = where_.find(text);
  if (it == where_.end()) return npos;
  const std::vector<std::uint32_t>& at = it->second;
  auto p = std::lower_bound(at.begin(), at.end(), from);
  return p == at.end() ? npos : static_cast<std::size_t>(*p);
}

namespace {

// What identifies the file on disk that a held copy was read from.
struct Identity {
  std::uintmax_t size = 0;
  std::filesystem::file_time_type written{};
  bool operator==(const Identity&) const = default;
};

struct Held {
  Identity id;
  std::shared_ptr<const AreaFile> file;
};

std::unordered_map<std::string, Held>& held() {
  static std::unordered_map<std::string, Held> h;
  return h;
}

bool identify(const std::string& path, std::string& key, Identity& id) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path p = fs::absolute(path, ec);
  if (ec) return false;
  key = p.string();
  id.size = fs::file_size(p, ec);
  if (ec) return false;
  id.written = fs::last_write_time(p, ec);
  return !ec;
}

}  // namespace

std::shared_ptr<const AreaFile> area_file(const std::string& name) {
  const std::string path = platform::files::game_path("area/" + name);
  std::string key;
  Identity id;
  if (identify(path, key, id)) {
    auto it = held().find(key);
    if (it != held().end() && it->second.id == id) return it->second.file;
  }
  // Missing or unreadable files go through the reader, which reports them.
  auto file = std::make_shared<const AreaFile>(btf::read_all_lines("area/" + name));
  if (!key.empty()) held()[key] = Held{id, file};
  return file;
}

void forget_area_files() { held().clear(); }

}  // namespace world
