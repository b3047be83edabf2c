// Asking creatures about topics.
#pragma once

#include <string>

namespace QUESTS {
void ZAPYTAJ(const std::string& s);
}  // namespace QUESTS
