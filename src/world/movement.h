// One step of the player, its cost in movement points, and looking around.
#pragma once

#include <vector>

#include "codec/types.h"
#include "state/location.h"

namespace MAIN {
void SCAN();  // the looking-around command
// One step in direction e, w, n, s, u or d. False only when a closed door
// stopped it; true also when the player stayed for lack of movement points
// or after a failed climb upward.
bool IDZIEM(char kierunek);
// The movement points one step costs now.
Extended WSP_PORUSZANIA();
}  // namespace MAIN

namespace world {
// The square one step from loc in direction e, w, n, s, u or d (coordinates
// wrap at 16 bits; "e" X+1, "n" Y-1, "u" Z+1); loc itself for any other letter.
TLOKWSP step(const TLOKWSP& loc, char kierunek);
// The companions, summoned creatures and followers of the area's list that
// are alive and stand on square at.
std::vector<Word> followers(const TLOKWSP& at);
// Puts follower n on the player's square with "<Name> pojawia się obok."
void bring_follower(Word n);
}  // namespace world
