// Item commands and wear slots.
#pragma once

#include <string>

#include "codec/types.h"

namespace KAVPN2 {
void PRZEDMIOTY(Byte tryb, const std::string& co);
}  // namespace KAVPN2
