#include "commands/prompt.h"

#include "state/pending.h"

namespace MAIN {
std::string MAKEPROMPT(const TGRACZ&) { return PENDING("MAIN.MAKEPROMPT"); }
void PROMPT() { PENDING("MAIN.PROMPT"); }
}  // namespace MAIN
