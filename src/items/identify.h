// Identification, appraisal and sacrifice.
#pragma once

#include <string>

#include "codec/types.h"

namespace KAVPN2 {
void IDENT(LongInt nr, bool krotko, std::string& s);
void POSWIEC();    // the command "poświęć"
void OBCZAJOBJ();  // the command "identyfikuj"
void ZBADAJOBJ();  // the command "zbadaj"
// Hands out a corpse's loot text (item numbers each ended by ";"); entries
// with a count are passed over, trophies need the skill "oprawianie". With
// auto-loot on and NIENAZIEMIE the items go to the carried list, otherwise
// onto the ground here.
void ZMOBA(const std::string& CIAG, bool NIENAZIEMIE);
}  // namespace KAVPN2
