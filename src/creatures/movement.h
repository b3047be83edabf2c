// Creature movement: wandering, hunting, following.
#pragma once

namespace MOBS {
void RUCHMOB();  // the next creature of the area list wanders
void SCANMOB();  // hostile hunters within four squares step closer
}  // namespace MOBS
