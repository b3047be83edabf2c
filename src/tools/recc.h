// The record compiler's framework: the readable text form of a record file,
// the registry entry of a record kind, and the compilation of a source into
// the record file's bytes through the engine's record codecs.
//
// Text form (UTF-8):
//
//     # a comment line (its first non-blank character is "#")
//     nr: 12
//     nazwa: Krótki miecz
//     opis: "  keeps its blanks between the quotes  "
//     uwagi: a long value may go on
//       on the next lines, each indented; they are joined by one blank
//
//     nr: 13
//     ...
//
// A block of "key: value" lines is one record; blocks are separated by one or
// more blank lines. Keys are ASCII letters, digits, "_", "." and "-". A value
// runs from the first non-blank character after the colon to the end of the
// line, trailing blanks dropped; a value in double quotes keeps its blanks,
// and inside the quotes \" stands for a quote and \\ for a backslash.
//
// Every fault in a source is reported as "source:line: message" and stops
// the build; nothing is written then.
#pragma once

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "codec/le.h"
#include "codec/pstr.h"
#include "codec/types.h"
#include "text/scrambler.h"
#include "text/utf8.h"

namespace recc {

// One fault in a source, at a line.
struct Error : std::runtime_error {
  std::string file;
  std::size_t line;
  std::string message;
  Error(std::string f, std::size_t l, std::string m)
      : std::runtime_error(f + ":" + std::to_string(l) + ": " + m),
        file(std::move(f)),
        line(l),
        message(std::move(m)) {}
};

struct Field {
  std::string key;
  std::string value;  // UTF-8, quotes removed
  std::size_t line = 0;
  bool used = false;
};

// Whether a text field is stored as written or scrambled with COMMON::ZAKOD.
enum class Text { kPlain, kScrambled };

// One record of a source: its fields in source order. A kind's fill function
// reads the fields it knows through the accessors below; every accessor
// marks its field used, and a field nobody used is reported as unknown.
class Block {
 public:
  std::string file;
  std::size_t line = 0;  // line of the first field
  std::vector<Field> fields;
  long long number = 0;  // the record number of a numbered kind (1-based)

  [[noreturn]] void fail(const std::string& message) const { throw Error(file, line, message); }
  [[noreturn]] void fail(const Field& f, const std::string& message) const {
    throw Error(file, f.line, "'" + f.key + "': " + message);
  }

  bool has(std::string_view key) const {
    return std::any_of(fields.begin(), fields.end(), [&](const Field& f) { return f.key == key; });
  }

  // The one field of that key; null when it is absent and optional.
  Field* field(std::string_view key, bool required = true) {
    Field* found = nullptr;
    for (Field& f : fields) {
      if (f.key != key) continue;
      if (found) fail(f, "given twice (first at line " + std::to_string(found->line) + ")");
      found = &f;
    }
    if (!found && required) fail("missing field '" + std::string(key) + "'");
    if (found) found->used = true;
    return found;
  }

  // Every field of that key, in source order (a repeated field).
  std::vector<Field*> all(std::string_view key) {
    std::vector<Field*> r;
    for (Field& f : fields)
      if (f.key == key) {
        f.used = true;
        r.push_back(&f);
      }
    return r;
  }

  // The raw UTF-8 value, for fields with a syntax of their own.
  std::string value(std::string_view key) { return field(key)->value; }

  // A text of at most `max` Windows-1250 characters.
  std::string text(Field& f, std::size_t max, Text how = Text::kPlain) const {
    std::string w;
    std::size_t col = 0;
    if (!textconv::utf8_to_w1250(f.value, w, &col))
      fail(f, "character " + std::to_string(col) + " of the value is neither ASCII nor a Polish letter");
    if (w.size() > max)
      fail(f, "text of " + std::to_string(w.size()) + " characters, at most " + std::to_string(max));
    if (how == Text::kScrambled) w = COMMON::ZAKOD(true, w);
    return w;
  }
  std::string text(std::string_view key, std::size_t max, Text how = Text::kPlain) {
    return text(*field(key), max, how);
  }
  // An optional text: empty when the field is absent.
  std::string text_or(std::string_view key, std::size_t max, Text how = Text::kPlain) {
    Field* f = field(key, false);
    return f ? text(*f, max, how) : std::string();
  }

  template <std::size_t N>
  void str(std::string_view key, PStr<N>& out, Text how = Text::kPlain) {
    out = text(key, N, how);
  }
  template <std::size_t N>
  void str_or(std::string_view key, PStr<N>& out, Text how = Text::kPlain) {
    out = text_or(key, N, how);
  }

  // A whole decimal number within lo..hi.
  template <class Int>
  Int integer(Field& f, Int lo = std::numeric_limits<Int>::min(),
              Int hi = std::numeric_limits<Int>::max()) const {
    const std::string& v = f.value;
    std::string_view digits = v;
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    long long n = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (digits.empty() || ec == std::errc::invalid_argument || end != digits.data() + digits.size())
      fail(f, "'" + v + "' is not a whole number");
    if (ec == std::errc::result_out_of_range || n < static_cast<long long>(lo) ||
        n > static_cast<long long>(hi))
      fail(f, v + " outside " + std::to_string(lo) + ".." + std::to_string(hi));
    return static_cast<Int>(n);
  }
  template <class Int>
  Int integer(std::string_view key, Int lo = std::numeric_limits<Int>::min(),
              Int hi = std::numeric_limits<Int>::max()) {
    return integer<Int>(*field(key), lo, hi);
  }
  // An optional number: `otherwise` when the field is absent.
  template <class Int>
  Int integer_or(std::string_view key, Int otherwise, Int lo = std::numeric_limits<Int>::min(),
                 Int hi = std::numeric_limits<Int>::max()) {
    Field* f = field(key, false);
    return f ? integer<Int>(*f, lo, hi) : otherwise;
  }

  // A finite real number in decimal notation ("12", "-0.25", "1e3").
  double real(Field& f) const {
    const std::string& v = f.value;
    std::string_view s = v;
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    double d = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), d);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size() || !std::isfinite(d))
      fail(f, "'" + v + "' is not a real number");
    return d;
  }
  double real(std::string_view key) { return real(*field(key)); }
  double real_or(std::string_view key, double otherwise) {
    Field* f = field(key, false);
    return f ? real(*f) : otherwise;
  }

  // "tak"/"nie" (also "1"/"0", "true"/"false").
  bool flag(Field& f) const {
    const std::string& v = f.value;
    if (v == "tak" || v == "1" || v == "true") return true;
    if (v == "nie" || v == "0" || v == "false") return false;
    fail(f, "'" + v + "' is neither tak nor nie");
  }
  bool flag(std::string_view key) { return flag(*field(key)); }
  bool flag_or(std::string_view key, bool otherwise) {
    Field* f = field(key, false);
    return f ? flag(*f) : otherwise;
  }

  // Reports the first field no accessor asked for.
  void check_all_used() const {
    for (const Field& f : fields)
      if (!f.used) fail(f, "unknown field");
  }
};

namespace detail {

inline bool blank(char c) { return c == ' ' || c == '\t'; }

inline std::string_view trim(std::string_view s) {
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

inline bool key_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '.' || c == '-';
}

// Removes the quotes of a quoted value; false when they are not closed.
inline bool unquote(std::string& v) {
  if (v.empty() || v.front() != '"') return true;
  std::string out;
  std::size_t i = 1;
  for (; i < v.size(); ++i) {
    char c = v[i];
    if (c == '\\' && i + 1 < v.size() && (v[i + 1] == '"' || v[i + 1] == '\\')) {
      out += v[++i];
    } else if (c == '"') {
      break;
    } else {
      out += c;
    }
  }
  if (i + 1 != v.size()) return false;  // no closing quote, or text after it
  v = out;
  return true;
}

}  // namespace detail

// Splits a source into blocks. Syntax faults are collected in `errors` (one
// message per faulty line); the blocks of the lines that were understood are
// returned all the same.
inline std::vector<Block> parse(const std::string& file, std::string_view text,
                                std::vector<std::string>& errors) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    std::size_t nl = text.find('\n');
    lines.push_back(text.substr(0, nl));
    text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
  }
  std::vector<Block> blocks;
  bool in_block = false;        // the lines above belong to a block still open
  bool after_field = false;     // the line above is a field or its continuation
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::size_t lineno = i + 1;
    std::string_view raw = lines[i];
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    std::string_view t = detail::trim(raw);
    if (t.empty()) {
      in_block = after_field = false;
      continue;
    }
    if (t.front() == '#') continue;
    if (detail::blank(raw.front())) {
      // An indented line continues the value of the field above it.
      if (!after_field) {
        errors.push_back(Error(file, lineno, "an indented line continues nothing "
                                             "(a value goes on only right under its field)").what());
        continue;
      }
      Field& f = blocks.back().fields.back();
      f.value += f.value.empty() ? std::string(t) : " " + std::string(t);
      continue;
    }
    std::size_t colon = t.find(':');
    std::string_view key = colon == std::string_view::npos ? std::string_view() : t.substr(0, colon);
    if (key.empty() || !std::all_of(key.begin(), key.end(), detail::key_char)) {
      errors.push_back(Error(file, lineno, "expected a line 'key: value'").what());
      after_field = false;
      continue;
    }
    if (!in_block) {
      blocks.emplace_back();
      blocks.back().file = file;
      blocks.back().line = lineno;
      in_block = true;
    }
    Field f;
    f.key = std::string(key);
    f.value = std::string(detail::trim(t.substr(colon + 1)));
    f.line = lineno;
    blocks.back().fields.push_back(std::move(f));
    after_field = true;
  }
  // Quotes are removed once the continuation lines have been joined.
  for (Block& b : blocks)
    for (Field& f : b.fields)
      if (!detail::unquote(f.value))
        errors.push_back(
            Error(file, f.line, "'" + f.key + "': the quotes do not close at the end of the value").what());
  return blocks;
}

// Where the records of a file stand.
enum class Placement {
  kInOrder,   // one record per block, in source order
  kNumbered,  // the block's number field n puts it at index n-1; gaps are zero-filled
};

// A record kind: everything the compiler knows about one record file.
struct Kind {
  std::string name;   // the record file's name without digits and extension: "prof" for prof3.dat
  std::string about;  // one line for the listing
  std::size_t record_size = 0;
  Placement placement = Placement::kInOrder;
  std::size_t min_records = 0;  // the file holds at least this many records
  std::size_t max_records = 0;  // and at most this many (0: no bound of its own)
  std::string number_key = "nr";
  std::function<std::vector<Byte>(Block&)> encode;  // fills a record from a block and encodes it
  // Decodes one record image as the game reads it and encodes the record
  // again; throws codec::DamagedData for an image the game refuses.
  std::function<std::vector<Byte>(std::span<const Byte>)> reencode;
  // A numbered kind's record for a number no block gives: the record's bytes,
  // or none to leave the number out of the file (the records that are given
  // then stand in number order, one after the other). Unset: zero-filled.
  std::function<std::vector<Byte>(long long number)> gap;
};

// A numbered file without a bound of its own stops here, so that a mistyped
// number gives a message instead of a file of millions of empty records.
inline constexpr std::size_t kNumberedLimit = 65535;

// Makes the kind of the record type T from the small function that fills a
// record from the fields of one block.
template <class T>
Kind make_kind(std::string name, std::string about, Placement placement, std::size_t min_records,
               std::size_t max_records, void (*fill)(Block&, T&)) {
  Kind k;
  k.name = std::move(name);
  k.about = std::move(about);
  k.record_size = codec::size_of<T>();
  k.placement = placement;
  k.min_records = min_records;
  k.max_records = max_records;
  k.encode = [fill, what = k.name](Block& b) {
    T v{};
    fill(b, v);
    std::vector<Byte> bytes = codec::encode(v);
    // The record's own checks (ranges of codes and counts) run in its
    // decoder; a record the game would refuse is refused here already.
    codec::decode<T>(bytes, what);
    return bytes;
  };
  k.reencode = [what = k.name](std::span<const Byte> image) {
    return codec::encode(codec::decode<T>(image, what));
  };
  return k;
}

// The kind name of a record file: its file name without directories, the
// extension and trailing digits ("dat/prof3.dat" -> "prof").
inline std::string kind_of_target(const std::string& target) {
  std::string n = target.substr(target.find_last_of("/\\") + 1);
  n = n.substr(0, n.find('.'));
  while (!n.empty() && n.back() >= '0' && n.back() <= '9') n.pop_back();
  return n;
}

// Compiles the blocks of a source into the record file image. Faults are
// collected in `errors`, each block stopping at its first; the image is only
// meaningful when `errors` stays empty.
inline std::vector<Byte> compile(const Kind& kind, std::vector<Block>& blocks,
                                 std::vector<std::string>& errors, const std::string& file) {
  std::vector<std::vector<Byte>> records;
  std::map<long long, std::size_t> lines_of;  // record number -> line of its block
  const std::size_t limit = kind.max_records ? kind.max_records : kNumberedLimit;
  for (Block& b : blocks) {
    try {
      if (kind.placement == Placement::kNumbered) {
        Field* nf = b.field(kind.number_key);
        b.number = b.integer<long long>(*nf, 1, static_cast<long long>(limit));
        auto [it, fresh] = lines_of.emplace(b.number, nf->line);
        if (!fresh)
          b.fail(*nf, "record " + std::to_string(b.number) + " is already given at line " +
                          std::to_string(it->second));
      }
      std::vector<Byte> bytes = kind.encode(b);
      b.check_all_used();
      if (bytes.size() != kind.record_size)
        b.fail("the record encodes to " + std::to_string(bytes.size()) + " bytes instead of " +
               std::to_string(kind.record_size));
      if (kind.placement == Placement::kNumbered) {
        std::size_t at = static_cast<std::size_t>(b.number - 1);
        if (records.size() <= at) records.resize(at + 1);
        records[at] = std::move(bytes);
      } else {
        records.push_back(std::move(bytes));
      }
    } catch (const Error& e) {
      errors.push_back(e.what());
    } catch (const codec::DamagedData& e) {
      // The record's own checks (enum ranges and the like) refused the value.
      errors.push_back(Error(b.file, b.line, e.what()).what());
    }
  }
  if (records.size() < kind.min_records) records.resize(kind.min_records);
  if (kind.placement == Placement::kInOrder) {
    std::size_t n = blocks.size();
    if (n < kind.min_records)
      errors.push_back(Error(file, 1, "too few records for " + kind.name + ": " + std::to_string(n) +
                                          ", at least " + std::to_string(kind.min_records))
                           .what());
    if (n > limit)
      errors.push_back(Error(file, blocks[limit].line, "too many records for " + kind.name + ": " +
                                                           std::to_string(n) + ", at most " +
                                                           std::to_string(limit))
                           .what());
  }
  std::vector<Byte> image;
  image.reserve(records.size() * kind.record_size);
  for (std::size_t i = 0; i < records.size(); ++i) {
    const std::vector<Byte>& r = records[i];
    if (!r.empty()) {
      image.insert(image.end(), r.begin(), r.end());
    } else if (kind.gap) {  // a record not given, as the kind fills it
      std::vector<Byte> g = kind.gap(static_cast<long long>(i) + 1);
      if (!g.empty() && g.size() != kind.record_size)
        throw std::logic_error(kind.name + ": the record for a gap is not " +
                               std::to_string(kind.record_size) + " bytes");
      image.insert(image.end(), g.begin(), g.end());
    } else {
      image.insert(image.end(), kind.record_size, 0);  // a record not given
    }
  }
  return image;
}

}  // namespace recc
