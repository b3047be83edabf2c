// A record file read whole, for the trade files that are read from their
// first record to their last: every record must be whole, and a file that
// holds more than a reader can take is refused rather than read in part.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "codec/le.h"
#include "platform/files.h"

namespace items {

// Every record of the file `name`. A file that cannot be read, that ends in
// the middle of a record, that holds more than `most` records (0: no bound)
// or a record its decoder refuses throws codec::DamagedData.
template <class T>
std::vector<T> read_record_file(const std::string& name, std::size_t most = 0) {
  constexpr std::size_t size = codec::size_of<T>();
  auto bytes = platform::files::read_all(platform::files::game_path(name));
  if (!bytes) throw codec::DamagedData(name + ": the file cannot be read");
  if (bytes->size() % size != 0)
    throw codec::DamagedData(name + ": " + std::to_string(bytes->size()) + " bytes are no whole number of " +
                             std::to_string(size) + "-byte records");
  const std::size_t count = bytes->size() / size;
  if (most != 0 && count > most)
    throw codec::DamagedData(name + ": " + std::to_string(count) + " records, at most " + std::to_string(most));
  std::vector<T> records;
  records.reserve(count);
  for (std::size_t k = 0; k < count; ++k)
    records.push_back(codec::decode<T>(std::span<const Byte>(bytes->data() + k * size, size),
                                       name + " record " + std::to_string(k + 1)));
  return records;
}

}  // namespace items
