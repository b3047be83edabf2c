// The wording of blows: the hit nouns, the damage phrases and the case forms
// of the player's current opponent.
#pragma once

#include <string>

#include "codec/types.h"

namespace MAIN {
// A hit noun followed by one blank, by the striker's weapon type (1 an
// unarmed animal, 2 an unarmed humanoid, 0 no weapon: by race RASA).
std::string PRCIOS(Word RASA, Byte RIGHTWEAPON);
// EFE := the damage phrase of ILE damage against NAILE maximum hit points.
void SPRCIOS(Real ILE, Real NAILE, std::string& EFE);
// PM, PD, PC, PB, PN := the five case forms of creature JAKI's name.
void LOADMOB(LongInt JAKI);
}  // namespace MAIN
