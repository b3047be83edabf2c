#include "text/textfile.h"

#include <algorithm>
#include <type_traits>

#include "platform/files.h"
#include "text/btf.h"
#include "text/codepage.h"

namespace btf {

Lines::Lines(std::vector<std::string> lines) : lines_(std::move(lines)) {
  where_.reserve(lines_.size());
  // Positions are appended in rising order, which leaves each list sorted for the binary search in
  // `find`: lines a, b, a give a the list {0, 2}.
  for (std::size_t i = 0; i < lines_.size(); ++i)
    where_[std::string_view(lines_[i])].push_back(static_cast<std::uint32_t>(i));
}

std::size_t Lines::find(std::string_view text, std::size_t from) const {
  auto it = where_.find(text);
  if (it == where_.end()) return npos;
  const std::vector<std::uint32_t>& at = it->second;
  // With positions {0, 2}, from = 1 yields 2 and from = 3 runs off the list, giving npos.
  auto p = std::lower_bound(at.begin(), at.end(), from);
  return p == at.end() ? npos : static_cast<std::size_t>(*p);
}

std::size_t Lines::find_folded(const std::string& folded) const {
  if (!folded_built_) {
    // emplace leaves an existing key alone, so when two different lines fold to the same text the
    // earlier position stays.
    folded_.reserve(where_.size());
    // Each distinct line once, in file order of its first occurrence.
    for (std::size_t i = 0; i < lines_.size(); ++i)
      if (where_.find(lines_[i])->second.front() == i)
        folded_.emplace(COMMON::OBETNIJ(lines_[i]), static_cast<std::uint32_t>(i));
    folded_built_ = true;
  }
  auto it = folded_.find(folded);
  return it == folded_.end() ? npos : it->second;
}

std::size_t Lines::Section::first_equal(std::string_view text) const {
  auto it = first.find(text);
  return it == first.end() ? npos : it->second;
}

namespace {

// The first of `texts` (the entries, as written or folded) that begins with
// p, by the index of the prefixes' first kPrefixIndexed bytes.
template <typename Text>
std::size_t first_with_prefix(const std::unordered_map<std::string_view, std::uint32_t>& index,
                              const std::vector<Text>& texts, std::string_view p) {
  auto text = [](const Text& t) -> std::string_view {
    if constexpr (std::is_pointer_v<Text>) {
      return *t;
    } else {
      return t;
    }
  };
  // The index holds lengths 1 to 16. For a p of 20 bytes it gives the first entry sharing the
  // leading 16; no earlier entry can match, so the scan begins there. An empty p is not in the
  // index and gives npos.
  auto it = index.find(p.substr(0, Lines::Section::kPrefixIndexed));
  if (it == index.end()) return Lines::npos;
  if (p.size() <= Lines::Section::kPrefixIndexed) return it->second;
  for (std::size_t k = it->second; k < texts.size(); ++k)
    if (text(texts[k]).substr(0, p.size()) == p) return k;
  return Lines::npos;
}

}  // namespace

std::size_t Lines::Section::first_raw_prefix(std::string_view p) const {
  return first_with_prefix(raw_prefix, entries, p);
}

std::size_t Lines::Section::first_ascii_prefix(std::string_view p) const {
  return first_with_prefix(ascii_prefix, ascii_, p);
}

const Lines::Section& Lines::section(const std::string& start, const std::string& stop) const {
  // Byte 1 never stands in a line, so no two pairs share a key that could
  // both be found.
  std::string key = start;
  key += '\1';
  key += stop;
  auto it = sections_.find(key);
  if (it != sections_.end()) return *it->second;
  auto s = std::make_unique<Section>();
  const std::size_t at = find(start);
  if (at != npos) {
    // `present` tells a section without entries from one whose start line is absent.
    s->present = true;
    for (std::size_t i = at + 1; i < lines_.size() && lines_[i] != stop; ++i) s->entries.push_back(&lines_[i]);
  }
  s->ascii_.reserve(s->entries.size());
  // All folded texts are stored before the next loop takes views of them; growing the vector later
  // could move the strings and leave those views dangling.
  for (const std::string* e : s->entries) s->ascii_.push_back(COMMON::KONWERT_F(*e, 3));
  for (std::uint32_t k = 0; k < s->entries.size(); ++k) {
    const std::string& raw = *s->entries[k];
    const std::string& ascii = s->ascii_[k];
    s->first.emplace(std::string_view(raw), k);
    // An entry "abc" adds "a", "ab" and "abc"; a prefix already taken by an earlier entry keeps
    // that entry's number.
    for (std::size_t n = 1; n <= std::min(raw.size(), Section::kPrefixIndexed); ++n)
      s->raw_prefix.emplace(std::string_view(raw).substr(0, n), k);
    for (std::size_t n = 1; n <= std::min(ascii.size(), Section::kPrefixIndexed); ++n)
      s->ascii_prefix.emplace(std::string_view(ascii).substr(0, n), k);
  }
  return *sections_.emplace(std::move(key), std::move(s)).first->second;
}

namespace {

// The weak pointer lets the image be released without this table keeping it alive; the split lines
// themselves are held strongly.
struct Held {
  std::weak_ptr<const Image> from;
  std::shared_ptr<const Lines> lines;
};

std::unordered_map<std::string, Held>& held() {
  static std::unordered_map<std::string, Held> h;
  return h;
}

}  // namespace

std::shared_ptr<const Lines> lines(const std::string& name) {
  if (!hold_lines) return nullptr;
  const std::string path = platform::files::game_path(name);
  std::shared_ptr<const Image> im = image(path);
  if (!im) return nullptr;
  // A new entry has an empty weak pointer, which cannot equal the non-null image, so it falls
  // through to the split.
  Held& h = held()[path];
  if (h.from.lock() == im) return h.lines;  // nullptr for a damaged file
  h.from = im;
  std::vector<std::string> all;
  h.lines = split_lines(*im, all) ? std::make_shared<const Lines>(std::move(all)) : nullptr;
  return h.lines;
}

}  // namespace btf

namespace btf {

Reader::Reader(const std::string& name) : f(name) {
  held = lines(name);
  // A missing or damaged file is reported once for this walk and read as a
  // file of no lines: whatever looked in it finds nothing.
  if (!held && report_fault(name)) {
    static const std::shared_ptr<const Lines> none = std::make_shared<const Lines>(std::vector<std::string>{});
    held = none;
  }
  if (held && (slot = COMMON::ADDPLIK()) == 0) held.reset();
  if (!held) COMMON::RESETBTF(f, slot, 1);
}

Reader::~Reader() {
  // A walk left early (a report ending the program unwinds through here)
  // gives its slot back without the reader's own checks.
  if (open_) COMMON::REMPLIK(slot);
}

bool Reader::next(std::string& line) {
  if (held) {
    if (pos >= held->size()) return false;
    line = held->line(pos++);
    return true;
  }
  if (COMMON::EOFBTF(f, slot)) return false;
  COMMON::READBTF(f, line, slot);
  return true;
}

bool Reader::at_end() { return held ? pos >= held->size() : COMMON::EOFBTF(f, slot); }

// Call only with `held` set. An index past the end moves pos to the end, so a following `next`
// returns false.
bool Reader::read_up_to(std::size_t i, std::string& line) {
  if (i == Lines::npos || i >= held->size()) {
    pos = held->size();
    return false;
  }
  line = held->line(i);
  pos = i + 1;
  return true;
}

bool Reader::seek(std::string_view text) {
  std::string line;
  if (held) return read_up_to(held->find(text, pos), line);
  while (next(line))
    if (line == text) return true;
  return false;
}

void Reader::close() {
  if (!open_) return;
  // Cleared before the release, so neither a second close nor the destructor gives the slot back
  // again.
  open_ = false;
  if (!held) {
    COMMON::CLOSEBTF(f, slot);
    return;
  }
  COMMON::REMPLIK(slot);
  slot = 0;
}

}  // namespace btf
