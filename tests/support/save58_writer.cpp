/*
 * Derives a version-58 file set from the current encoding of a game. The player record is put
 * together first, from its unchanged start, a patched version and weight, and the blocks listed in
 * kTail; the shorter world tables follow. Blocks are appended in file order, so that order is the
 * layout. Containers and piles go to files of their own, and a block that does not fit throws
 * instead of writing a wrong file.
 */
#include "save58_writer.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace testsupport::save58 {

namespace {

using Bytes = std::vector<Byte>;

void append(Bytes& out, const Bytes& from, std::size_t at, std::size_t n) {
  if (at + n > from.size()) throw std::logic_error("save58 writer: a block beyond the save");
  out.insert(out.end(), from.begin() + static_cast<long>(at), from.begin() + static_cast<long>(at + n));
}

// The old player record's fields after the first 1102 bytes: where each
// lies in today's record and how long it is, in the old record's order.
struct Moved {
  // Offset in the current record, then the number of bytes to copy.
  std::size_t now, size;
};
// The sizes add up to 5534, and 1102 + 5534 = 6636, the length checked in mud. Gaps between
// entries are fields left out: CZARKI stops at 4702, and the next block starts at 5062.
constexpr Moved kTail[] = {
    {1102, 3360},  // UMI
    {4462, 240},   // CZARKI 1..20
    {5062, 4},     // MINEXP
    {5066, 4},     // EXPLIMIT
    {5070, 6},     // PASKI
    {5076, 12},    // QUESTBT up to LOKACQ
    {5140, 4},     // KOSZTMANY
    {5144, 4},     // WSP_MAG_DAM
    {5152, 200},   // BOOLE_QUESTY_ZNALEZIONE
    {5352, 200},   // BOOLE_QUESTY_WYKONANE
    {5552, 1200},  // BOOLE_MOBY 1..1200
    {7052, 300},   // BOOLE_DRZWI 1..300
};

// Overwrites four bytes in place, low byte first: 900 becomes 84 03 00 00 in hexadecimal. The
// bytes must already exist in out.
void put_long(Bytes& out, std::size_t at, LongInt v) {
  for (int i = 0; i < 4; ++i) out[at + static_cast<std::size_t>(i)] = static_cast<Byte>(static_cast<LongWord>(v) >> (8 * i));
}

void write_file(const std::string& path, const Bytes& bytes) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!f) throw std::runtime_error("save58 writer: cannot write " + path);
}

}  // namespace

Bytes mud(const saves::Image& image, Byte filler) {
  const Bytes now = saves::encode(image);
  Bytes out;
  append(out, now, 0, 1102);
  out[0] = 58;
  out[1] = 0;
  // The weight lies at 7916 in the current record, outside the copied start, so it is written over
  // the bytes at 304 after that copy.
  put_long(out, 304, image.fixed.G1.UDZWIG);
  for (const Moved& m : kTail) append(out, now, m.now, m.size);
  if (out.size() != 6636) throw std::logic_error("save58 writer: the player record is not 6636 bytes");
  // The wound records start at 44912, which is 8112 + 100 * 368, so 70 shops are only the leading
  // part of their table.
  append(out, now, 8112, 70 * 368);      // shops 1..70
  append(out, now, 44912, 10 * 24);      // wound records 1..10
  append(out, now, 45872, 1200 * 18);    // creatures 1..1200
  // These four are taken whole and end at 72872 + 10536 = 83408, where the quest block begins.
  append(out, now, 72872, 2160 + 4480 + 3000 + 896);  // slots, aliases, flags, history
  append(out, now, 83408, 2 + image.quests.size() * 582);
  out.insert(out.end(), 202, filler);
  return out;
}

// No count is written; an empty list gives an empty file.
Bytes containers(const std::vector<TPOJEMNIK>& list) {
  Bytes out;
  for (const TPOJEMNIK& c : list) codec::encode(out, c);
  return out;
}

Bytes piles(const std::vector<TLOKOBJLIST>& list) {
  Bytes out;
  for (const TLOKOBJLIST& p : list) codec::encode(out, p);
  return out;
}

void write_set(const std::string& dir, int k, const saves::Image& image) {
  const std::string base = dir + "/zapisy/zapis" + std::to_string(k);
  write_file(base + ".mud", mud(image));
  write_file(base + ".dat", containers(image.containers));
  write_file(base + ".swp", piles(image.piles));
}

}  // namespace testsupport::save58
