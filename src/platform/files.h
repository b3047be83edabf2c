// Files: existence, size, whole-file reads, atomic writes, directories, and the
// per-user configuration directory.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform::files {

// A path from the game's rules or data: a backslash is a directory separator.
std::string game_path(std::string name);

bool exists(const std::string& path);      // a file that can be opened for reading
std::optional<std::uint64_t> size(const std::string& path);
std::optional<std::vector<std::uint8_t>> read_all(const std::string& path);
bool make_dirs(const std::string& path);  // with parents; true when it exists afterwards
bool remove(const std::string& path);
// Creates the file empty, only when no file of that name exists: the one
// caller that succeeds owns the name. False otherwise, errno saying why.
bool create_new(const std::string& path);
bool rename(const std::string& from, const std::string& to);

// Writes the file through a temporary in the same directory: written, flushed
// and synced, renamed over the target, the directory synced. On failure the
// old file is untouched, the temporary removed, and `error` says why.
bool write_atomic(const std::string& path, const std::vector<std::uint8_t>& bytes,
                  std::string* error = nullptr);

// $XDG_CONFIG_HOME (when set and absolute) or $HOME/.config, then "Murgwal 1.3".
std::string config_dir();

}  // namespace platform::files
