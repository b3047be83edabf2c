/*
 * Both routines do nothing but pass their qualified names to PENDING.
 */
#include "creatures/arealist.h"

#include "state/pending.h"

namespace TARVIK {
void SETRANGE() { PENDING("TARVIK.SETRANGE"); }
}  // namespace TARVIK

namespace MOBS {
void CLEARMOBLOK() { PENDING("MOBS.CLEARMOBLOK"); }
}  // namespace MOBS
