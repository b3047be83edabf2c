#include "commands/rest.h"

#include "state/pending.h"

namespace MAIN {
void odpoczywaj() { PENDING("MAIN.odpoczywaj"); }
void spij() { PENDING("MAIN.spij"); }
void medytuj() { PENDING("MAIN.medytuj"); }
void cwicz() { PENDING("MAIN.cwicz"); }
}  // namespace MAIN
