// Creature movement: wandering, hunting, following.
#pragma once

#include "codec/types.h"
#include "state/location.h"

namespace MOBS {
void RUCHMOB();  // the next creature of the area list wanders
void SCANMOB();  // hostile hunters within four squares step closer
// Creature n steps one square in direction dir (e, w, n, s, u, d), or
// through a random open exit for "0"; with `to`, the step in direction dir
// ends on that square (the way out the square's exit leads).
void SUNMOBA2(Word n, char dir, const TLOKWSP* to = nullptr);
}  // namespace MOBS
