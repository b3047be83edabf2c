/*
 * Wraps the POSIX calls for reading, writing, copying and replacing files, and keeps whole files
 * in one process-wide map. held() fills that map through read_all(), and the functions that change
 * a file call forget() before they touch the disk, so the next held() reads afresh. Failures come
 * back as return values, with errno or an error text giving the reason.
 */
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <unordered_map>

namespace platform::files {

namespace {

// The temporary of write_atomic: the target's name, ".tmp" and the writer's
// process number.
constexpr char kTmp[] = ".tmp";

// Keyed by the path exactly as given to held(), so two spellings of one file make two entries.
std::unordered_map<std::string, Held>& store() {
  static std::unordered_map<std::string, Held> s;
  return s;
}

// The result points into the argument's characters and must not outlive them.
std::string_view base_name(std::string_view path) {
  std::size_t slash = path.find_last_of("/\\");
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::string game_path(std::string name) {
  for (char& c : name)
    if (c == '\\') c = '/';
  return name;
}

bool exists(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY);
  if (fd < 0) return false;
  struct stat st{};
  // A directory can also be opened read-only, so a successful open alone doesn't prove that this
  // is a file.
  bool ok = ::fstat(fd, &st) == 0 && !S_ISDIR(st.st_mode);
  ::close(fd);
  return ok;
}

std::optional<std::uint64_t> size(const std::string& path) {
  struct stat st{};
  if (::stat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return std::nullopt;
  return static_cast<std::uint64_t>(st.st_size);
}

std::optional<std::vector<std::uint8_t>> read_all(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY);
  if (fd < 0) return std::nullopt;
  std::vector<std::uint8_t> data;
  std::uint8_t buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    data.insert(data.end(), buf, buf + n);
  }
  ::close(fd);
  return data;
}

std::optional<std::vector<std::uint8_t>> read_regular(const std::string& path, std::uint64_t max) {
  // O_NONBLOCK keeps the open from waiting for a writer on a FIFO, and O_NOCTTY keeps a terminal
  // device from becoming the controlling terminal. The type is then checked on the open
  // descriptor, so the file checked is the file read.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return std::nullopt;
  struct stat st{};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || static_cast<std::uint64_t>(st.st_size) > max) {
    ::close(fd);
    return std::nullopt;
  }
  std::vector<std::uint8_t> data;
  std::uint8_t buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    data.insert(data.end(), buf, buf + n);
    if (data.size() > max) {  // grew while it was read
      ::close(fd);
      return std::nullopt;
    }
  }
  ::close(fd);
  return data;
}

Held held(const std::string& path) {
  auto it = store().find(path);
  if (it != store().end()) return it->second;
  auto bytes = read_all(path);
  if (!bytes) return nullptr;
  Held h = std::make_shared<const std::vector<std::uint8_t>>(std::move(*bytes));
  // The map and the caller share ownership: a later forget() drops only the map's reference, and
  // bytes already handed out stay valid.
  store().emplace(path, h);
  return h;
}

void forget(const std::string& path) {
  const std::string_view name = base_name(path);
  // Compares last components only: forget("./data/a.dat") drops both "data/a.dat" and "old/a.dat".
  std::erase_if(store(), [name](const auto& e) { return base_name(e.first) == name; });
}

void forget_held() { store().clear(); }

bool make_dirs(const std::string& path) {
  if (path.empty()) return false;
  std::string cur;
  std::size_t i = 0;
  while (i <= path.size()) {
    std::size_t j = path.find('/', i);
    if (j == std::string::npos) j = path.size();
    // For "a/b/c" this yields "a", "a/b" and "a/b/c" in turn. A leading slash yields an empty
    // prefix, which is skipped.
    cur = path.substr(0, j);
    if (!cur.empty()) {
      if (::mkdir(cur.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    i = j + 1;
  }
  // EEXIST is also reported when a plain file has the name, so the final path is checked to be a
  // directory.
  struct stat st{};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool remove(const std::string& path) {
  forget(path);
  return ::unlink(path.c_str()) == 0;
}

bool create_new(const std::string& path) {
  forget(path);
  // O_EXCL makes the existence test and the creation one step, so two processes can't both
  // succeed.
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

bool rename(const std::string& from, const std::string& to) {
  forget(from);
  forget(to);
  return ::rename(from.c_str(), to.c_str()) == 0;
}

namespace {

// Writes all of bytes to fd; false with errno set when a write fails.
bool write_whole(int fd, const std::uint8_t* p, std::size_t left) {
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // write() may accept fewer bytes than asked, so the loop goes on from the first unwritten one.
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

bool append(const std::string& path, const std::vector<std::uint8_t>& bytes, std::string* error) {
  forget(path);
  auto fail = [&](const std::string& why) {
    if (error) *error = why + ": " + std::strerror(errno);
    return false;
  };
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0666);
  if (fd < 0) return fail("cannot open " + path);
  if (!write_whole(fd, bytes.data(), bytes.size())) {
    // close() may overwrite errno, and fail() builds its message from it, so the write's error is
    // kept across the call.
    int e = errno;
    ::close(fd);
    errno = e;
    return fail("cannot write " + path);
  }
  if (::close(fd) != 0) return fail("cannot close " + path);
  return true;
}

CopyResult copy(const std::string& from, const std::string& to, std::size_t block) {
  forget(to);
  CopyResult r;
  int in = ::open(from.c_str(), O_RDONLY);
  if (in < 0) return {CopyResult::OPEN_SOURCE, errno};
  int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
  if (out < 0) {
    r = {CopyResult::CREATE_TARGET, errno};
    ::close(in);
    return r;
  }
  // A block of 0 becomes 1, because a read of 0 bytes returns 0 and would look like the end of the
  // file.
  std::vector<std::uint8_t> buf(block > 0 ? block : 1);
  for (;;) {
    ssize_t n = ::read(in, buf.data(), buf.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      r = {CopyResult::READ, errno};
      break;
    }
    if (n == 0) break;
    if (!write_whole(out, buf.data(), static_cast<std::size_t>(n))) {
      r = {CopyResult::WRITE, errno};
      break;
    }
  }
  // close() can report a write error that was delayed until now. An earlier fault is kept, since
  // it came first.
  if (::close(out) != 0 && r.fault == CopyResult::NONE) r = {CopyResult::WRITE, errno};
  ::close(in);
  return r;
}

bool write_atomic(const std::string& path, const std::vector<std::uint8_t>& bytes,
                  std::string* error) {
  forget(path);
  auto fail = [&](const std::string& why, const std::string& tmp) {
    if (error) *error = why + ": " + std::strerror(errno);
    if (!tmp.empty()) ::unlink(tmp.c_str());
    return false;
  };
  std::string dir = ".";
  std::size_t slash = path.rfind('/');
  // The directory is needed for the sync at the end: "saves/x" gives "saves", "/x" gives "/", and
  // a bare "x" gives ".".
  if (slash != std::string::npos) dir = slash == 0 ? "/" : path.substr(0, slash);
  std::string tmp = path + kTmp + std::to_string(::getpid());
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return fail("cannot create " + tmp, "");
  if (!write_whole(fd, bytes.data(), bytes.size())) {
    int e = errno;
    ::close(fd);
    errno = e;
    return fail("cannot write " + tmp, tmp);
  }
  // The data must reach the disk before the rename; otherwise a crash could leave the new name on
  // incomplete contents.
  if (::fsync(fd) != 0) {
    int e = errno;
    ::close(fd);
    errno = e;
    return fail("cannot sync " + tmp, tmp);
  }
  if (::close(fd) != 0) return fail("cannot close " + tmp, tmp);
  if (::rename(tmp.c_str(), path.c_str()) != 0) return fail("cannot rename to " + path, tmp);
  // Syncing the directory makes the rename itself durable. The target is already replaced by now,
  // so a failure here is not reported.
  int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

void remove_stale_temporaries(const std::string& dir) {
  DIR* d = ::opendir(dir.c_str());
  if (!d) return;
  while (dirent* e = ::readdir(d)) {
    const std::string name = e->d_name;
    const std::size_t at = name.rfind(kTmp);
    if (at == std::string::npos || at == 0) continue;
    // sizeof kTmp counts the terminating zero, hence the - 1: in "save.tmp123" the suffix starts
    // at 4 and the digits at 8, giving "123".
    const std::string digits = name.substr(at + sizeof kTmp - 1);
    // At most nine digits are accepted, so the number fits both long and a 32-bit process number.
    if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos)
      continue;
    const pid_t pid = static_cast<pid_t>(std::stol(digits));
    if (pid <= 0 || pid == ::getpid()) continue;
    // Signal 0 delivers nothing and only tests for the process. ESRCH alone shows that it is gone;
    // a refusal for lack of permission means it exists.
    if (::kill(pid, 0) == 0 || errno != ESRCH) continue;  // still running, or not ours to judge
    struct stat st{};
    const std::string path = dir + "/" + name;
    // lstat() doesn't follow symbolic links, so a link with a matching name is left alone.
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) remove(path);
  }
  ::closedir(d);
}

std::string config_dir() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  std::string base;
  // A relative XDG_CONFIG_HOME is ignored. With HOME unset or empty too, the base is "./.config",
  // under the working directory.
  if (xdg && xdg[0] == '/') {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    base = std::string(home && home[0] ? home : ".") + "/.config";
  }
  return base + "/Murgwal 1.3";
}

}  // namespace platform::files
