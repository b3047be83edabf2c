// Conversations with creatures.
#pragma once

#include <string>

namespace NEWGAD {
void ZAGADAJ2(const std::string& s, bool advance);
}  // namespace NEWGAD
