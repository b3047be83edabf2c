// Files: existence, size, whole-file reads, the data files held in memory,
// atomic writes, directories, and the per-user configuration directory.
//
// Every change the game makes to a file goes through this module (written
// whole, appended to, copied, renamed, removed), and each such change drops
// what is held of the file, so a held file is never served stale.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::files {

// A path from the game's rules or data: a backslash is a directory separator.
std::string game_path(std::string name);

bool exists(const std::string& path);      // a file that can be opened for reading
std::optional<std::uint64_t> size(const std::string& path);
std::optional<std::vector<std::uint8_t>> read_all(const std::string& path);
// A regular file read whole, for files anyone may put in the game's way (the
// saves): nothing when it cannot be opened, is no regular file (a pipe is
// never waited on, a device never read) or holds more than `max` bytes.
std::optional<std::vector<std::uint8_t>> read_regular(const std::string& path, std::uint64_t max);

// The data files, read whole on first use and held for the run: the same
// bytes (the same object) on every call until a change of the file through
// this module drops them. nullptr, with errno set, when the file cannot be
// read; a failure is not held, so the next call tries again.
using Held = std::shared_ptr<const std::vector<std::uint8_t>>;
Held held(const std::string& path);
// Drops what is held of the file at path. A file is known by its name alone,
// so any spelling of its path (relative, absolute, with "./") drops it; a
// file of the same name in another directory is read again too, which costs
// a read and nothing else.
void forget(const std::string& path);
// Drops everything held: for a program that changes files behind the game's
// back, or its working directory (tests switching fixtures).
void forget_held();

bool make_dirs(const std::string& path);  // with parents; true when it exists afterwards
bool remove(const std::string& path);
// Creates the file empty, only when no file of that name exists: the one
// caller that succeeds owns the name. False otherwise, errno saying why.
bool create_new(const std::string& path);
bool rename(const std::string& from, const std::string& to);

// Appends bytes to the file, which is created when missing. False, with the
// reason in `error`, when it cannot be opened or written whole.
bool append(const std::string& path, const std::vector<std::uint8_t>& bytes,
            std::string* error = nullptr);

// Copies the file from to the file to (created or overwritten) in blocks of
// `block` bytes, until a block reads 0 bytes or cannot be written whole.
struct CopyResult {
  enum Fault { NONE, OPEN_SOURCE, CREATE_TARGET, READ, WRITE } fault = NONE;
  int error = 0;  // errno of the fault
};
CopyResult copy(const std::string& from, const std::string& to, std::size_t block = 2048);

// Writes the file through a temporary in the same directory: written, flushed
// and synced, renamed over the target, the directory synced. On failure the
// old file is untouched, the temporary removed, and `error` says why.
bool write_atomic(const std::string& path, const std::vector<std::uint8_t>& bytes,
                  std::string* error = nullptr);
// Removes the temporary files of write_atomic in the directory `dir` that a
// process killed while writing left behind (those of processes still
// running are theirs).
void remove_stale_temporaries(const std::string& dir);

// $XDG_CONFIG_HOME (when set and absolute) or $HOME/.config, then "Murgwal 1.3".
std::string config_dir();

}  // namespace platform::files
