/*
 * Passes the names of meditation and practice to PENDING, nothing more.
 */
#include "commands/rest.h"

#include "state/pending.h"

namespace MAIN {
void medytuj() { PENDING("MAIN.medytuj"); }
void cwicz() { PENDING("MAIN.cwicz"); }
}  // namespace MAIN
