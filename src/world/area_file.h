// Area files held in memory. An area file is read and unscrambled once per
// run and every line is indexed by its text, so finding a square's block
// costs the same in a small area and in one of 1200 squares. Readers walk
// the lines from the index as they would walk the file: a search for a key
// goes on from a position, alternatives with the same key are found in file
// order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace world {

class AreaFile {
 public:
  static constexpr std::size_t npos = static_cast<std::size_t>(-1);

  // Indexes the lines of a file as read.
  explicit AreaFile(std::vector<std::string> lines);
  AreaFile(const AreaFile&) = delete;
  AreaFile& operator=(const AreaFile&) = delete;

  std::size_t size() const { return lines_.size(); }
  const std::string& line(std::size_t i) const { return lines_[i]; }
  // The position of the first line at or after `from` whose text equals
  // `text` exactly; npos when there is none.
  std::size_t find(std::string_view text, std::size_t from = 0) const;

 private:
  std::vector<std::string> lines_;
  // Line text -> its positions in file order; the views point into lines_.
  std::unordered_map<std::string_view, std::vector<std::uint32_t>> where_;
};

// The area file "area/" + name, read on first use and kept for the run. A
// file that cannot be read is reported as the binary text file reader
// reports it (which ends the program). The file is read again only when it
// has been replaced on disk (tests rewrite their fixtures).
std::shared_ptr<const AreaFile> area_file(const std::string& name);
// Drops every area file held.
void forget_area_files();

}  // namespace world
