#include "character/modifiers.h"

#include "state/pending.h"

namespace KAVPN2 {
void CZYTMOD(bool, const TMODYF&) { PENDING("KAVPN2.CZYTMOD"); }
}  // namespace KAVPN2

namespace COMMON {
void CIAGTOTMODYF(const std::string&, TMODYF&) { PENDING("COMMON.CIAGTOTMODYF"); }
}  // namespace COMMON
