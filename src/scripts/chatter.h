// Ambient chatter of the creatures present.
#pragma once

namespace QUESTS {
void NEWGQ();  // once per clock call: a creature present may chatter
}  // namespace QUESTS
