/*
 * Runs no action: ZROB ignores both arguments and returns PENDING's result.
 */
#include "scripts/actions.h"
#include "state/pending.h"

namespace MAIN {
Byte ZROB(const std::string&, QPOINTER) { return PENDING("MAIN.ZROB"); }
}  // namespace MAIN
