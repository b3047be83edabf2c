// For the scripted games: turns a save written by the game into a game of
// version 58, as that version left it.
//
//   write_save58 SAVE DIR K
//
// writes the file set DIR/zapisy/zapisK.mud, .dat and .swp of the game in
// SAVE and stamps SAVE itself with version 58, so that the game, loading
// it, imports the set.
#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../support/save58_writer.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: write_save58 SAVE DIR K\n");
    return 2;
  }
  try {
    std::ifstream in(argv[1], std::ios::binary);
    std::vector<Byte> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.eof() && !in) throw std::runtime_error(std::string("cannot read ") + argv[1]);
    saves::Image image;
    saves::decode(bytes, image);
    testsupport::save58::write_set(argv[2], std::stoi(argv[3]), image);
    bytes[0] = 58;
    bytes[1] = 0;
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error(std::string("cannot write ") + argv[1]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "write_save58: %s\n", e.what());
    return 1;
  }
  return 0;
}
