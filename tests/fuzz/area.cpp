// The area-file parser with the description engine: the input's first byte
// picks the starting area (an even byte the town of a human, an odd one the
// village of a dwarf), the rest is that area file's text, its lines as the
// encoder reads them. The text is encoded as the build encodes the demo
// world and put in the area's place; a new character then starts there and
// walks, looks around and searches, so that every block, condition, action,
// object line and exit of the squares it reaches is read. Nothing an area
// file holds may crash the game or reach the terminal raw.
#include <string>
#include <vector>

#include "commands/interpreter.h"
#include "support/game.h"
#include "support/harness.h"
#include "text/btf.h"

namespace {

const char kWalk[] =
    "rozejrzyj\nspojrz\nprzeszukaj beczka\nn\nrozejrzyj\ns\ne\nw\nu\nd\nw\nw\nn\ns\ne\ne\n"
    "otworz n\nn\nwejdz brama\nspojrz mapa\nodpoczywaj\nx\nrozejrzyj\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::setup(fuzz::World::kDemo);
  if (size == 0) return 0;
  const bool dwarf = data[0] & 1;
  const std::string area = dwarf ? "area/hexen.are" : "area/miasto.are";
  std::vector<std::string> lines = COMMON::TEXT_LINES(std::vector<Byte>(data + 1, data + size));
  std::vector<Byte> image;
  // A text the encoder refuses (a line too long, or holding a byte that
  // separates lines) never becomes an area file.
  if (!COMMON::ENCODE_LINES(lines, image, area, nullptr)) return 0;
  fuzz::put_file(area, image);
  fuzz::Start start;
  start.code_page = 5;
  start.keys = std::string("N\nJan\n") + (dwarf ? "krasnolud" : "czlowiek") + "\nwojownik\nm\n\x1b";
  const int code = fuzz::play(start, kWalk, 4 * MAIN::kMaxRepeat);
  fuzz::restore_file(area);
  // An area file that cannot be read ends the program with a report (1).
  FUZZ_CHECK(code == 0 || code == -1 || code == 1);
  FUZZ_CHECK(fuzz::output_is_harmless());
  fuzz::clear_output();
  return 0;
}
