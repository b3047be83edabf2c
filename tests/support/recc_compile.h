// Record sources compiled in memory through the record compiler, for the
// tests of the record kinds.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "codec/le.h"
#include "tools/recc.h"

namespace testsupport {

struct Compiled {
  std::vector<Byte> image;
  std::vector<std::string> errors;
};

inline Compiled compile(const std::string& source, const recc::Kind& kind,
                        const std::string& name = "f.rec") {
  Compiled c;
  std::vector<recc::Block> blocks = recc::parse(name, source, c.errors);
  if (c.errors.empty()) c.image = recc::compile(kind, blocks, c.errors, name);
  return c;
}

// The image of record i of `size` bytes, and the same decoded by its codec.
inline std::span<const Byte> record_image(const Compiled& c, std::size_t i, std::size_t size) {
  return std::span<const Byte>(c.image).subspan(i * size, size);
}
template <class T>
T record(const Compiled& c, std::size_t i) {
  return codec::decode<T>(record_image(c, i, codec::size_of<T>()));
}

inline std::string first_error(const Compiled& c) { return c.errors.empty() ? "" : c.errors.front(); }

}  // namespace testsupport
