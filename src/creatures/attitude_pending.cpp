/*
 * Both routines pass their qualified names to PENDING; WYLICZNIECHEC returns its result.
 */
#include "creatures/attitude.h"

#include "state/pending.h"

namespace TARVIK {
LongInt WYLICZNIECHEC(const TSMOB&) { return PENDING("TARVIK.WYLICZNIECHEC"); }
}  // namespace TARVIK

namespace MOBS {
void CHECKAGRESYW() { PENDING("MOBS.CHECKAGRESYW"); }
}  // namespace MOBS
