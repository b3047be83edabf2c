// What the player sees of creatures, and what creatures see of him.
#pragma once

#include <string>

#include "codec/types.h"
#include "state/location.h"

namespace MOBS {
void CHECKMOB();  // lists the creatures on the player's square
// The creatures the player sees on square loc, dist squares away.
void SCTXT(Word dist, const TLOKWSP& loc);
// Resolves a typed creature reference ("2.name" for the second match). With
// compareonly: whether typed occurs in name (name := name folded); nothing is
// printed and nr stays 0. Otherwise nr := the creature and name := its
// folded name, or "Nie ma tu nikogo takiego." and false.
bool SPRMOB(const std::string& typed, std::string& name, Word& nr, bool compareonly);
// Creature n is alive, here and seen by the player.
bool MOB_KONTAKTOWNY(LongInt n);
}  // namespace MOBS

namespace PROFF2 {
// Whether a watcher sees the watched one: N the watched one is invisible, U
// it is hidden; WN the watcher sees invisible ones, WU hidden ones.
bool CZYWIDZ(bool WN, bool WU, bool N, bool U);
}  // namespace PROFF2
