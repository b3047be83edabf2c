// Potion brewing and the dice game.
#pragma once

#include <string>

namespace TARVIK {
void ELIKSIR(const std::string& co, const std::string& czym);
void HAZARD();
}  // namespace TARVIK
