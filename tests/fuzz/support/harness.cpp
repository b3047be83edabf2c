/*
 * Gives the harnesses one scratch directory per process and a captured transcript of what the game
 * prints. setup() must come first: it makes the directory, moves the process into it and points
 * the terminal at g_output. The file writers then place each input under that directory, and the
 * output functions check, show and empty the transcript between inputs. Trouble with the scratch
 * files themselves aborts, as a failed check does.
 */
#include "support/harness.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/terminal.h"
#include "text/btf.h"

namespace fs = std::filesystem;

namespace fuzz {
namespace {

// Empty until setup() has made the directory, which is also how setup() knows it has run.
std::string g_dir;
std::string g_world;  // where the demo world was copied from
std::string g_output;

// Runs at normal exit only; abort() skips exit handlers, so a failed check leaves the scratch
// directory behind.
void remove_scratch() {
  platform::term::capture(nullptr);
  std::error_code ec;
  fs::current_path("/", ec);
  if (!g_dir.empty()) fs::remove_all(g_dir, ec);
}

void copy_world(const std::string& from) {
  for (const char* sub : {"dat", "area", "gad", "skr", "quest", "txt"}) {
    const fs::path src = fs::path(from) / sub;
    if (fs::is_directory(src)) fs::copy(src, fs::path(g_dir) / sub, fs::copy_options::recursive);
  }
}

}  // namespace

// The first call decides the world; a later call asking for another one changes nothing.
void setup(World world) {
  if (!g_dir.empty()) return;
  std::string tmpl = (fs::temp_directory_path() / "murgwal-fuzz-XXXXXX").string();
  // mkdtemp() writes the unique name over the six X's in place, hence the writable buffer.
  if (!::mkdtemp(tmpl.data())) {
    std::perror("murgwal fuzz: cannot make a scratch directory");
    std::abort();
  }
  g_dir = tmpl;
  std::atexit(remove_scratch);
  if (world == World::kDemo) {
    const char* env = std::getenv("MURGWAL_FUZZ_WORLD");
    g_world = env && *env ? env : MURGWAL_GAME_DIR;
    if (!fs::is_directory(fs::path(g_world) / "dat")) {
      std::fprintf(stderr, "murgwal fuzz: no demo world in %s\n", g_world.c_str());
      std::abort();
    }
    copy_world(g_world);
  }
  fs::current_path(g_dir);
  const std::string config = g_dir + "/config";
  fs::create_directories(config);
  ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  platform::clock::set_virtual(true);
  platform::term::capture(&g_output);
}

const std::string& dir() { return g_dir; }

void put_file(const std::string& name, std::string_view bytes) {
  put_file(name, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

// An absolute name replaces g_dir in the join, so full paths work as well as relative ones.
void put_file(const std::string& name, const std::vector<std::uint8_t>& bytes) {
  const fs::path p = fs::path(g_dir) / name;
  std::error_code ec;
  fs::create_directories(p.parent_path(), ec);
  std::string why;
  if (!platform::files::write_atomic(p.string(), bytes, &why)) {
    std::fprintf(stderr, "murgwal fuzz: %s\n", why.c_str());
    std::abort();
  }
}

// A line end always opens another line: "a\nb\n" gives "a", "b" and an empty third line, and an
// empty text gives one empty line.
void put_text_file(const std::string& name, std::string_view text) {
  std::vector<std::string> lines(1);
  for (char c : text) {
    if (c == '\n') {
      lines.emplace_back();
    } else if (c != '\x01' && c != '\xFE' && lines.back().size() < 248) {
      lines.back() += c;
    }
  }
  std::vector<Byte> image;
  std::string why;
  if (!COMMON::ENCODE_LINES(lines, image, name, &why)) {
    std::fprintf(stderr, "murgwal fuzz: %s\n", why.c_str());
    std::abort();
  }
  put_file(name, image);
}

// Needs setup(World::kDemo), since only that sets g_world.
void restore_file(const std::string& name) {
  auto bytes = platform::files::read_all((fs::path(g_world) / name).string());
  if (!bytes) {
    std::fprintf(stderr, "murgwal fuzz: no %s in the demo world\n", name.c_str());
    std::abort();
  }
  put_file(name, *bytes);
}

std::string& output() { return g_output; }

bool output_is_harmless() {
  for (char ch : g_output) {
    // Without the cast, bytes from 128 up would be negative where char is signed and count as
    // control bytes. As it is, 0xB1 passes, while 27 (escape) and 9 (tab) fail.
    const unsigned char c = static_cast<unsigned char>(ch);
    if ((c < 32 && c != '\n') || c == 127) return false;
  }
  return true;
}

void clear_output() {
  // MURGWAL_FUZZ_SHOW=1 shows what each input made the game print.
  static const bool show = std::getenv("MURGWAL_FUZZ_SHOW") != nullptr;
  if (show) std::fwrite(g_output.data(), 1, g_output.size(), stderr);
  g_output.clear();
}

void fail(const char* file, int line, const char* what) {
  // Capture ends first, so that the transcript stays as the check saw it.
  platform::term::capture(nullptr);
  if (std::getenv("MURGWAL_FUZZ_SHOW")) std::fwrite(g_output.data(), 1, g_output.size(), stderr);
  std::fprintf(stderr, "%s:%d: fuzz check failed: %s\n", file, line, what);
  std::abort();
}

// Only the first zero splits: "ab\0cd\0e" gives "ab" and "cd\0e". Both views point into data,
// which must outlive them.
std::pair<std::string_view, std::string_view> split_at_zero(const std::uint8_t* data, std::size_t size) {
  std::string_view all(reinterpret_cast<const char*>(data), size);
  std::size_t z = all.find('\0');
  if (z == std::string_view::npos) return {all, {}};
  return {all.substr(0, z), all.substr(z + 1)};
}

}  // namespace fuzz
