// The records of a compiled record file, decoded one by one; a trailing part
// of a record is left out.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "codec/le.h"
#include "platform/files.h"

namespace testsupport {

template <class T>
std::vector<T> records(const std::string& file) {
  std::vector<T> r;
  auto bytes = platform::files::read_all(file);
  const std::size_t size = codec::size_of<T>();
  for (std::size_t at = 0; bytes && at + size <= bytes->size(); at += size)
    r.push_back(codec::decode<T>(std::span<const Byte>(bytes->data() + at, size), file));
  return r;
}

}  // namespace testsupport
