// The numbers of a fight: the base damage of a blow, a creature's blows per
// round, armour, to-hit and dodge points, strength and dexterity, and the
// dexterity modifier of a weapon type.
//
// A fighter number KTO is 0 for the player and 1..1500 for a creature. The
// skill terms roll the player's own skill whoever KTO names, so a creature's
// number may count the player's success (and the roll may raise his skill).
#pragma once

#include "codec/types.h"
#include "state/creatures.h"

namespace WALKAU {
Byte GETSILA(Word CZYJA);
Byte GETZRE(Word CZYJA);
Byte GETZRETRAFIENIA(Word KTO);
Byte GETPTRAFIENIA(Word KTO);
Byte GETZREUNIKU(Word KTO);
Real GETAC(Word KTO);
// A creature's armour with its armour codes 50..53.
Real GETACMOBA(const TSMOB& MOB);
// The base damage of one blow, before its variation and the armour.
Real GETDAM(Word KTO, const TSMOB& MOB);
// A creature's blows in one round, 1..3.
Byte GETATAKIMOBA(const TSMOB& MOB);
// The weapon type's dexterity modifier of the player; 18 for a creature.
Byte GETMODDEX(Word KTO, Word TYPBRONI);
Real GETHP(Word KTO);
}  // namespace WALKAU
