// The quest engine and the quest log.
#pragma once

#include <string>

namespace QUESTS {
void QINFO();  // the quest log
// Starts a quest in the state ciag ("0090;areszt") when its file exists.
void INITQUEST(const std::string& ciag);
}  // namespace QUESTS

namespace MAIN {
void SPRQUEST();  // evaluates the active quests once
}  // namespace MAIN
