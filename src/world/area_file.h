// Area files held in memory. An area file is read and unscrambled once per
// run and every line is indexed by its text, so finding a square's block
// costs the same in a small area and in one of 1200 squares. Readers walk
// the lines from the index as they would walk the file: a search for a key
// goes on from a position, alternatives with the same key are found in file
// order.
#pragma once

#include <memory>
#include <string>

#include "state/location.h"
#include "text/textfile.h"

namespace world {

using AreaFile = btf::Lines;

// The area file "area/" + name, read on first use and kept for the run. A
// file that cannot be read is reported in one line naming it and reads as
// an area of no lines. A change of the file through the platform layer
// makes the next call read it again.
std::shared_ptr<const AreaFile> area_file(const std::string& name);
// True when the area file can be read; otherwise reports it in one line
// naming the file. A way into an area asks first, and a refused way leaves
// the player where he stands.
bool area_usable(const std::string& name);
// Drops every file held (tests rewrite their fixtures behind the game's back).
void forget_area_files();

// True when the area file `name`, an existing file of area/, holds a block
// for square `at`.
bool has_block(const std::string& name, const TLOKWSP& at);

// Where the way out of square `from` of area `area` in direction d (e, w,
// n, s, u, d) leads, as the square's first block says: the next square that
// way, or the square a teleport of the block names for that direction, in
// the area an exit of the block names for it (`area` itself when none).
struct Way {
  TLOKWSP to;
  std::string area;
};
Way way_out(const std::string& area, const TLOKWSP& from, char d);

}  // namespace world
