#include "creatures/questslots.h"

#include "state/pending.h"

namespace MOBS {
void KILLMOBQ(const std::string&) { PENDING("MOBS.KILLMOBQ"); }
}  // namespace MOBS
