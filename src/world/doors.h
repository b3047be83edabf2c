// Doors: opening, closing, forcing and picking.
#pragma once

#include <string>

namespace MAIN {
void OZ_DOOR(const std::string& kierunek, bool otw, bool wyw, bool txt, bool mag);
}  // namespace MAIN
