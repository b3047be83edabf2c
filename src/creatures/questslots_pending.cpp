/*
 * INITMOBQ and KILLMOBQ ignore their argument and only call PENDING.
 */
#include "creatures/questslots.h"

#include "state/pending.h"

namespace MOBS {
void INITMOBQ(const std::string&) { PENDING("MOBS.INITMOBQ"); }
void KILLMOBQ(const std::string&) { PENDING("MOBS.KILLMOBQ"); }
}  // namespace MOBS
