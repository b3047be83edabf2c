// Items on the ground and in containers.
#pragma once

#include <string>
#include <vector>

#include "codec/types.h"
#include "state/location.h"
#include "state/world.h"

namespace KAVPN2 {
// Adds items to (or removes them from) the pile of a square; (0,0,0) is the
// player's square. False when the items did not fit (or nothing was removed).
bool EARTH(Word nr, LongInt ile, const TLOKWSP& wsp, bool usun);
void PRZESZUKAJ();  // the command "przeszukaj"
void SPROBJ();      // shows the items lying on the player's square
void KASUJOBJ();    // the daily ageing of the ground piles
// Used by the save upgrades: a container from its text form, items on the ground.
void UPDATE_LOKOBJ(const std::string& text);
void UPDATE_EARTH(Word x, Word y, Word z, Word nr, LongInt ile);
}  // namespace KAVPN2

namespace MURGINIT {
void INITSWIAT();  // loads the containers and ground piles of a new game
}  // namespace MURGINIT

namespace world {
// The containers of a new game, as dat/lokobj.dat holds them, in file order.
// A file that cannot be read or is not made of whole records ends the game
// (codec::DamagedData).
std::vector<TPOJEMNIK> new_game_containers();
}  // namespace world
