// The content compiler recc: the input's first line names the record kind
// (as recc -k does), the rest is a source in the readable text form. A
// source is either refused with messages or compiled into whole records,
// each of which the game's own decoder reads back as the same record.
// (Sources that number records past 4096 are passed over: see numbers_far.)
#include <string>
#include <string_view>
#include <vector>

#include "support/harness.h"
#include "tools/recc_kinds.h"

namespace {

// A numbered kind's record number n makes the compiler write n records, the
// gaps before it included: a source numbering a record past the first few
// thousand only takes long (the limit itself is the compiler's tests'), and
// is passed over here.
bool numbers_far(const recc::Kind* kind, std::string_view source) {
  if (!kind || kind->placement != recc::Placement::kNumbered) return false;
  const std::string key = kind->number_key + ":";
  for (std::size_t at = 0; at < source.size();) {
    std::size_t end = source.find('\n', at);
    if (end == std::string_view::npos) end = source.size();
    std::string_view line = source.substr(at, end - at);
    at = end + 1;
    if (line.substr(0, key.size()) != key) continue;
    line.remove_prefix(key.size());
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t' || line.front() == '+')) line.remove_prefix(1);
    std::size_t digits = 0;
    while (digits < line.size() && line[digits] >= '0' && line[digits] <= '9') ++digits;
    if (digits > 4 || (digits == 4 && line.substr(0, 4) > "4096")) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view all(reinterpret_cast<const char*>(data), size);
  const std::size_t nl = all.find('\n');
  const std::string kind_name(all.substr(0, nl));
  const std::string_view source = nl == std::string_view::npos ? std::string_view() : all.substr(nl + 1);
  const recc::Kind* kind = recc::find_kind(kind_name);
  if (numbers_far(kind, source)) return 0;
  std::vector<std::string> errors;
  const std::vector<Byte> image = recc::compile_source("f.rec", source, kind_name, "dat/f.dat", errors);
  if (!kind) FUZZ_CHECK(!errors.empty());
  if (!errors.empty()) return 0;
  FUZZ_CHECK(image.size() % kind->record_size == 0);
  FUZZ_CHECK(image.size() / kind->record_size >= kind->min_records);
  for (std::size_t at = 0; at < image.size(); at += kind->record_size) {
    const std::span<const Byte> record(image.data() + at, kind->record_size);
    std::vector<Byte> again;
    try {
      again = kind->reencode(record);
    } catch (const codec::DamagedData&) {
      FUZZ_CHECK(false && "the compiler wrote a record the game refuses");
    }
    FUZZ_CHECK(std::vector<Byte>(record.begin(), record.end()) == again);
  }
  return 0;
}
