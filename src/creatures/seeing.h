// What the player sees of creatures, and what creatures see of him.
#pragma once

namespace MOBS {
void CHECKMOB();  // lists the creatures on the player's square
}  // namespace MOBS

namespace PROFF2 {
// Whether a watcher sees the watched one: N the watched one is invisible, U
// it is hidden; WN the watcher sees invisible ones, WU hidden ones.
bool CZYWIDZ(bool WN, bool WU, bool N, bool U);
}  // namespace PROFF2
