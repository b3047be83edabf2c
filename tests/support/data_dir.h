// A temporary game directory for tests that read data files: created empty,
// made the working directory (the game opens its data files relative to it),
// and removed with everything in it when the guard goes out of scope.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "codec/types.h"

namespace testsupport {

class DataDir {
 public:
  DataDir();
  ~DataDir();
  DataDir(const DataDir&) = delete;
  DataDir& operator=(const DataDir&) = delete;

  const std::string& path() const { return path_; }

  // Writes a file under the directory (parent directories are made).
  void write(const std::string& name, const std::vector<Byte>& bytes) const;
  void write(const std::string& name, const std::string& bytes) const;
  // Encodes the lines (Windows-1250) into the binary text file name.
  void write_btf(const std::string& name, const std::vector<std::string>& lines) const;
  std::vector<Byte> read(const std::string& name) const;
  // Copies folders of the compiled demo world (all of its data by default)
  // into the directory, over what is there; a folder the world lacks is left
  // out.
  void copy_demo_world(const std::vector<std::string>& folders = {"dat", "area", "gad", "skr", "quest",
                                                                   "txt"}) const;

 private:
  std::string path_;
  std::string previous_;
};

// A binary text file made record by record from payloads as they stand
// (unscrambled, each cut or filled with zeros to 250 bytes), for files the
// encoder would never write.
std::vector<Byte> btf_image(const std::vector<std::string>& payloads);

// Runs f and returns the exit code of the program end it caused, or -1 when
// it returned normally.
int exit_code_of(const std::function<void()>& f);

}  // namespace testsupport
