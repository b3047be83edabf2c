// The content compiler recc: the input's first line names the record kind
// (as recc -k does), the rest is a source in the readable text form. A
// source is either refused with messages or compiled into whole records,
// each of which the game's own decoder reads back as the same record.
#include <string>
#include <string_view>
#include <vector>

#include "support/harness.h"
#include "tools/recc_kinds.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view all(reinterpret_cast<const char*>(data), size);
  const std::size_t nl = all.find('\n');
  const std::string kind_name(all.substr(0, nl));
  const std::string_view source = nl == std::string_view::npos ? std::string_view() : all.substr(nl + 1);
  std::vector<std::string> errors;
  const std::vector<Byte> image = recc::compile_source("f.rec", source, kind_name, "dat/f.dat", errors);
  const recc::Kind* kind = recc::find_kind(kind_name);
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
      FUZZ_CHECK(!"the compiler wrote a record the game refuses");
    }
    FUZZ_CHECK(std::vector<Byte>(record.begin(), record.end()) == again);
  }
  return 0;
}
