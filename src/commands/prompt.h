// The prompt.
#pragma once

#include <string>

#include "state/player.h"

namespace MAIN {
std::string MAKEPROMPT(const TGRACZ& g);
void PROMPT();  // shows the prompt and reads a line into S
}  // namespace MAIN
