// The action language: action lines ("~zrob." ...) of areas, keyed texts,
// scripts, quests and dialogues.
#pragma once

#include <string>

#include "codec/types.h"
#include "state/quests.h"

namespace MAIN {
// Runs one action line for the running quest (none: nullptr); 1 after the
// quest-removal action (the active-quest list changed), 0 otherwise.
Byte ZROB(const std::string& line, QPOINTER quest = nullptr);
}  // namespace MAIN
