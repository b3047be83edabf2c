/*
 * Both entry points pass their own name to PENDING.
 */
#include "creatures/actions.h"

#include "state/pending.h"

namespace PROFF2 {
void KLAWISZWAR(char, const std::string&) { PENDING("PROFF2.KLAWISZWAR"); }
void DEKLARBOOL() { PENDING("PROFF2.DEKLARBOOL"); }
}  // namespace PROFF2
