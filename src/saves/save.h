// The save writer.
#pragma once

namespace MAIN {
// Writes the game to its slot file (a game without a slot takes the first
// free one); false, after a message, when it failed, with the previous save
// left intact.
bool SAVE();
}  // namespace MAIN
