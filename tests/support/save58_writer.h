// A writer of the version-58 file set, for tests only: the game's own save of
// the same game (a version-76 image) cut into the blocks that version wrote
// and laid out at the offsets of its record, so the import is checked against
// an independent statement of the old layout.
#pragma once

#include <string>
#include <vector>

#include "saves/save_file.h"

namespace testsupport::save58 {

// The ".mud" file of the game of `image`: its player record as version 58
// held it (the weight carried at 304, the later fields moved down, those
// that version lacked left out), shops 1..70, wound records 1..10, creatures
// 1..1200, the quest-creature slots, the aliases, the flags, the history, the
// quests and the 202-byte run-time record (filled with `filler`).
std::vector<Byte> mud(const saves::Image& image, Byte filler = 0xA5);
// The ".dat" and ".swp" files: the containers and the piles, in the order
// given.
std::vector<Byte> containers(const std::vector<TPOJEMNIK>& list);
std::vector<Byte> piles(const std::vector<TLOKOBJLIST>& list);

// The three files of slot k under `dir` ("<dir>/zapisy/zapis<k>.mud" ...).
void write_set(const std::string& dir, int k, const saves::Image& image);

}  // namespace testsupport::save58
