// The save file and its writer.
#pragma once



namespace MAIN {
// Writes the game to its slot file; false (after a message) when it failed,
// with the previous save left intact.
bool SAVE();
}  // namespace MAIN
