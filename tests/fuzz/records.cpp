// The record decoders of every record kind the content pipeline compiles
// (tools/recc_kinds.h). The input's first byte picks the kind; the rest is
// cut into records of the kind's size (a short last piece included). Each
// record the game's decoder accepts must encode again into an image that it
// accepts as the same record.
#include <span>
#include <vector>

#include "support/harness.h"
#include "tools/recc_kinds.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::vector<recc::Kind>& kinds = recc::kinds();
  const recc::Kind& kind = kinds[data[0] % kinds.size()];
  // A kind made without recc::make_kind sets its own decoder.
  FUZZ_CHECK(static_cast<bool>(kind.reencode));
  std::span<const std::uint8_t> rest(data + 1, size - 1);
  for (std::size_t at = 0; at < rest.size(); at += kind.record_size) {
    const auto image = rest.subspan(at, std::min(kind.record_size, rest.size() - at));
    std::vector<Byte> again;
    try {
      again = kind.reencode(image);
    } catch (const codec::DamagedData&) {
      continue;  // refused: the game reports the file as damaged
    }
    FUZZ_CHECK(image.size() == kind.record_size);
    FUZZ_CHECK(again.size() == kind.record_size);
    FUZZ_CHECK(kind.reencode(again) == again);
  }
  return 0;
}
