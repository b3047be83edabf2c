/*
 * Passes the name MAIN.OZ_DOOR to PENDING and uses no argument.
 */
#include "world/doors.h"

#include "state/pending.h"

namespace MAIN {
void OZ_DOOR(const std::string&, bool, bool, bool, bool) { PENDING("MAIN.OZ_DOOR"); }
}  // namespace MAIN
