// Identification, appraisal and sacrifice.
#pragma once

#include <string>

#include "codec/types.h"
#include "state/itemlist.h"

namespace KAVPN2 {
// The item of SRC that the typed name SSR means; 0 when nothing matches.
Word STRTONR(std::string& SSR, const TOBJLIST& SRC);
void IDENT(LongInt nr, bool krotko, std::string& s);
void POSWIEC();    // the command "poświęć"
void OBCZAJOBJ();  // the command "identyfikuj"
void ZBADAJOBJ();  // the command "zbadaj"
}  // namespace KAVPN2
