// Ambient chatter: now and then a creature on the player's square says one
// of its lines of dat/gq.dat.
#pragma once

namespace QUESTS {
void NEWGQ();  // once per clock call: the creatures present may chatter
}  // namespace QUESTS

namespace chatter {
inline constexpr const char* FILE = "dat/gq.dat";
}  // namespace chatter
