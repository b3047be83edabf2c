// The quest engine and the quest log: each active quest is a state machine
// written in quest/q<id>.qst, advanced on every time unit of the clock when
// the compiled conditions of its state hold.
#pragma once

#include <string>

#include "codec/types.h"
#include "state/quests.h"

namespace QUESTS {
// Starts a quest in the state CIAG ("0062;start") when its file
// quest/q<first four characters>.qst can be read; a missing or damaged file
// is reported in one line and starts nothing; a 41st active quest is refused
// with a message.
void INITQUEST(const std::string& CIAG);
// A quest whose file is missing or damaged waits: it stays in the list and
// in the save, and is not run until its file can be read again. Reports
// every such quest of the list once, by its number and file (after a load).
void REPORT_DORMANT();
// The title of quest number n (1..65), "" for the others.
std::string QUEST_GET_NAZWA(Byte n);
// The quest log, the command "przygody" ("przygody spotkane": the quests
// met so far).
void QINFO();
// One evaluation pass over the active quests. A pass never starts inside
// another: the clock advanced by a quest's own actions evaluates nothing.
void NEWSPRQUEST();
}  // namespace QUESTS

namespace MAIN {
void SPRQUEST();  // evaluates the active quests once
// Removes the first active quest whose state begins with id (its
// conditions released; the last active quest takes its place).
void KILLQUEST(const std::string& id);
}  // namespace MAIN
