// The lines of a binary text file held in memory, with indexes built on
// first use, so that a key is found at once however long the file is.
//
// Every answer is the one a reader walking the file from its start would
// give: positions count the lines as READBTF returns them, and of several
// equal lines the first in file order wins. Only a sound file is held this
// way; for a missing or damaged one `lines` gives nullptr and callers read
// it through the reader, which reports the fault where a walk meets it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "text/btf.h"

namespace btf {

struct Image;

class Lines {
 public:
  static constexpr std::size_t npos = static_cast<std::size_t>(-1);

  explicit Lines(std::vector<std::string> lines);
  Lines(const Lines&) = delete;
  Lines& operator=(const Lines&) = delete;

  std::size_t size() const { return lines_.size(); }
  const std::string& line(std::size_t i) const { return lines_[i]; }

  // The first line at or after `from` whose text equals `text` exactly.
  std::size_t find(std::string_view text, std::size_t from = 0) const;
  // The first line whose text with diacritics removed (COMMON::OBETNIJ)
  // equals `folded`.
  std::size_t find_folded(const std::string& folded) const;

  // A keyed section: the entries after the first line `start`, up to the
  // first line `stop` after it (or the end of the file).
  struct Section {
    bool present = false;  // the file holds the start line
    std::vector<const std::string*> entries;
    // Every prefix of an entry up to kPrefixIndexed bytes (as written, and
    // folded to plain ASCII with COMMON::KONWERT code page 3) -> the first
    // entry it begins. Longer prefixes start from their indexed beginning
    // and scan: indexing every length would cost the square of a line.
    static constexpr std::size_t kPrefixIndexed = 16;
    std::unordered_map<std::string_view, std::uint32_t> raw_prefix, ascii_prefix;
    // Entry text -> the first entry of that text.
    std::unordered_map<std::string_view, std::uint32_t> first;

    // The first entry equal to text; npos when there is none.
    std::size_t first_equal(std::string_view text) const;
    // The first entry that begins with p (p not empty), written or folded.
    std::size_t first_raw_prefix(std::string_view p) const;
    std::size_t first_ascii_prefix(std::string_view p) const;

   private:
    friend class Lines;
    std::vector<std::string> ascii_;  // folded entries, the views of ascii_prefix point here
  };
  const Section& section(const std::string& start, const std::string& stop) const;

 private:
  std::vector<std::string> lines_;
  // Line text -> its positions in file order; the views point into lines_.
  std::unordered_map<std::string_view, std::vector<std::uint32_t>> where_;
  mutable bool folded_built_ = false;
  mutable std::unordered_map<std::string, std::uint32_t> folded_;
  mutable std::unordered_map<std::string, std::unique_ptr<Section>> sections_;
};

// The lines of the binary text file `name` (a game path), held while the
// file is held (see platform::files::held); nullptr when the file cannot be
// read or is damaged anywhere.
std::shared_ptr<const Lines> lines(const std::string& name);

// One binary text file walked line by line from its start, the way every
// lookup reads it: a sound file from its held lines (whose index finds a
// line at once) or, with hold_lines off, through the reader itself; a
// missing or damaged one is reported in one line naming it and walks as a
// file of no lines. Both give the same lines in the same order, and the file
// takes one of the seven slots while it is open.
struct Reader {
  std::shared_ptr<const Lines> held;
  std::size_t pos = 0;  // the next held line
  BTFFILE f;
  Byte slot = 0;

  explicit Reader(const std::string& name);
  ~Reader();
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;

  // The next line; false (line untouched) when none is left.
  bool next(std::string& line);
  bool at_end();
  // Held lines: goes on after line i as if the walk had just read it; false
  // (at the end) for npos.
  bool read_up_to(std::size_t i, std::string& line);
  // Reads on to the first line equal to text: true when one was read, false
  // (at the end) when the file ends first.
  bool seek(std::string_view text);
  void close();

 private:
  bool open_ = true;
};

// Tests: false makes `lines` give nullptr, so that every lookup walks its
// file through the reader; the answers must be the same.
inline bool hold_lines = true;

}  // namespace btf
