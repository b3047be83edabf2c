/*
 * Gives a test its own working directory and fills it with game files. The constructor moves the
 * whole process into a new directory and the destructor moves it back, so guards must end in the
 * reverse order of their making. The game keeps files it has read, so the code that changes files
 * or directories also makes it forget them. Two free functions build damaged files and catch the
 * program's end.
 */
#include "support/data_dir.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/files.h"
#include "platform/process.h"
#include "text/btf.h"

namespace fs = std::filesystem;

namespace testsupport {

DataDir::DataDir() {
  previous_ = fs::current_path().string();
  // mkdtemp replaces the six X's in place, so the string must be writable and holds the real name
  // afterwards.
  std::string tmpl = (fs::temp_directory_path() / "murgwal-data-XXXXXX").string();
  if (!::mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a temporary directory");
  path_ = tmpl;
  fs::current_path(path_);
  // The game holds the data files it has read; these are other files.
  platform::files::forget_held();
}

DataDir::~DataDir() {
  std::error_code ec;
  // The process leaves the directory before it is removed. The error code keeps both calls from
  // throwing out of a destructor.
  fs::current_path(previous_, ec);
  fs::remove_all(path_, ec);
  platform::files::forget_held();
}

void DataDir::write(const std::string& name, const std::vector<Byte>& bytes) const {
  fs::path p = fs::path(path_) / name;
  fs::create_directories(p.parent_path());
  std::ofstream f(p, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!f) throw std::runtime_error("cannot write " + p.string());
  platform::files::forget(p.string());  // written behind the game's back
}

void DataDir::write(const std::string& name, const std::string& bytes) const {
  write(name, std::vector<Byte>(bytes.begin(), bytes.end()));
}

void DataDir::write_btf(const std::string& name, const std::vector<std::string>& lines) const {
  std::vector<Byte> out;
  std::string error;
  if (!COMMON::ENCODE_LINES(lines, out, name, &error)) throw std::runtime_error(error);
  write(name, out);
}

// A missing file reads as empty, which tests use to show that no target was written.
std::vector<Byte> DataDir::read(const std::string& name) const {
  std::ifstream f(fs::path(path_) / name, std::ios::binary);
  return std::vector<Byte>(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

void DataDir::copy_demo_world(const std::vector<std::string>& folders) const {
  for (const std::string& d : folders) {
    const fs::path from = fs::path(MURGWAL_GAME_DIR) / d;
    if (fs::exists(from))
      fs::copy(from, fs::path(path_) / d, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  }
  platform::files::forget_held();  // copied behind the game's back
}

std::vector<Byte> btf_image(const std::vector<std::string>& payloads) {
  std::vector<Byte> out;
  for (std::string p : payloads) {
    // Cuts or fills to 250 bytes; with the length byte pushed below, a record takes 251.
    p.resize(250, '\0');
    TLINIA rec;
    rec.assign(p);
    COMMON::ZAKODBIN(true, rec);
    out.push_back(250);
    for (std::size_t i = 0; i < 250; ++i) out.push_back(static_cast<Byte>(rec.data[i]));
  }
  return out;
}

// Only platform::Quit is caught; other exceptions pass through to the test.
int exit_code_of(const std::function<void()>& f) {
  try {
    f();
  } catch (const platform::Quit& q) {
    return q.code;
  }
  return -1;
}

}  // namespace testsupport
