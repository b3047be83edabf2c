/*
 * Answers MAIN::SAVE by returning whatever PENDING gives for its name.
 */
#include "saves/save.h"

#include "state/pending.h"


namespace MAIN {
bool SAVE() { return PENDING("MAIN.SAVE"); }
}  // namespace MAIN
