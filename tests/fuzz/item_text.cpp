// The converter tool's item text files: the input is such a file. Whatever
// it holds, the converter reports its faults as messages, and every block it
// writes is one the record compiler takes and the game reads back: the tool
// never hands an author a source that the build then refuses.
#include <string>
#include <string_view>
#include <vector>

#include "support/harness.h"
#include "tools/converters.h"
#include "tools/item_text.h"
#include "tools/recc_items.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  item_text::Converter c;
  c.file("f.txt", text);
  const item_text::Result& r = c.result();
  for (const item_text::Message& m : r.messages) FUZZ_CHECK(m.where.rfind("f.txt:", 0) == 0);

  // Each block compiled on its own, as the compiler does it, without the
  // empty records the numbers between them would make.
  std::vector<std::string> errors;
  std::vector<recc::Block> blocks = recc::parse("f.rec", r.blocks, errors);
  FUZZ_CHECK(errors.empty());
  const recc::Kind kind = recc::catalogues::catalogue_kind();
  for (recc::Block& b : blocks) {
    try {
      b.number = b.integer<long long>(*b.field(kind.number_key), 1, 65535);
      const std::vector<Byte> record = kind.encode(b);
      b.check_all_used();
      FUZZ_CHECK(kind.reencode(record) == record);
    } catch (const recc::Error&) {
      FUZZ_CHECK(false && "the compiler refuses a block the converter wrote");
    } catch (const codec::DamagedData&) {
      FUZZ_CHECK(false && "the game refuses a record the converter wrote");
    }
  }

  // The converter itself on the whole input as each of its five texts.
  const std::string all(text);
  TOBJ o;
  const KONWERTY::Reading m = KONWERTY::KONWERTSTRTOTOBJ(all, all, all, all, all, o);
  FUZZ_CHECK(m.pairs >= 0 && m.pairs <= 10);
  for (const TMODYF_PAIR& p : o.MODYF) {
    FUZZ_CHECK(p.PARAM <= 30);
    if (p.OILE == 0) FUZZ_CHECK(p.PARAM == 0);
  }
  KONWERTY::GET_NUMER_RASY(all);
  KONWERTY::GET_NUMER_PARAM_MOBA(all);
  return 0;
}
