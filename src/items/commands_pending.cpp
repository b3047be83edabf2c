#include "items/commands.h"

#include "state/pending.h"


namespace KAVPN2 {
void PRZEDMIOTY(Byte, const std::string&) { PENDING("KAVPN2.PRZEDMIOTY"); }
}  // namespace KAVPN2
