// Attitude, aggression and arrest.
#pragma once

namespace MOBS {
void CHECKAGRESYW();  // the creatures on the player's square may attack
}  // namespace MOBS
