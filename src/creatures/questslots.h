// Lookups of the quest and summoned creature slots 240..279 (MOBQ).
#pragma once

#include <string>

#include "codec/types.h"

namespace MOBS {
// True when a slot in use carries exactly this name.
bool CZYJEST(const std::string& name);
// The first slot in use (240..279) whose identifier is exactly id; 0 when
// there is none.
Word DAJNUMERMOBQ(const std::string& id);
}  // namespace MOBS

namespace MOBS {
// Creates a slot creature from "id;template or name;square;level".
void INITMOBQ(const std::string& s);
void KILLMOBQ(const std::string& id);  // removes a quest or summoned creature
}  // namespace MOBS
