// What the player sees of creatures.
#pragma once

namespace MOBS {
void CHECKMOB();  // lists the creatures on the player's square
}  // namespace MOBS
