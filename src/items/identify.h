// Identification, appraisal and sacrifice.
#pragma once

#include <string>

#include "codec/types.h"

namespace KAVPN2 {
void IDENT(LongInt nr, bool krotko, std::string& s);
void POSWIEC();    // the command "poświęć"
void OBCZAJOBJ();  // the command "identyfikuj"
void ZBADAJOBJ();  // the command "zbadaj"
}  // namespace KAVPN2
