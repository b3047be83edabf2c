// The condition language: condition lines ("!spr." ...) of areas, keyed
// texts, scripts, quests and dialogues. One condition is "!spr.", a letter,
// a separator ("." keeps it, anything else negates it) and an argument; a
// line joins conditions with "&" and "|", read strictly from left to right.
#pragma once

#include <string>

#include "state/quests.h"

namespace QUESTS {
// Compiles one condition into rec (its text argument set anew).
void KONWERTUJSPR(const std::string& text, TQUESTSPR& rec);
// Evaluates one compiled condition for the running quest (none: nullptr).
bool NEWSPR(QPOINTER quest, const TQUESTSPR& rec);
// Compiles and evaluates one condition with no running quest.
bool NEWSPR_STR(const std::string& text);

void INITTQUESTSPR(TQUESTSPR& rec);
void CLEANTQUESTSPR(TQUESTSPR& rec);
void COPYTQUESTSPR(TQUESTSPR& dst, const TQUESTSPR& src);
void REMALLIF(TQUESTSPRTAB& tab);
}  // namespace QUESTS

namespace MAIN {
// Evaluates a whole condition line for the running quest (none: nullptr);
// an empty line holds.
bool SPR(const std::string& line, QPOINTER quest = nullptr);
}  // namespace MAIN
