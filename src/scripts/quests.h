// The quest engine and the quest log.
#pragma once



namespace QUESTS {
void QINFO();  // the quest log
}  // namespace QUESTS

namespace MAIN {
void SPRQUEST();  // evaluates the active quests once
}  // namespace MAIN
