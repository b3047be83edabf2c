/*
 * Answers an import request with PENDING's result alone, reading no arguments.
 */
#include "saves/import58.h"

#include "state/pending.h"

namespace KONWSEJW {
bool KONWERTUJSEWA(Byte, Word, Word) { return PENDING("KONWSEJW.KONWERTUJSEWA"); }
}  // namespace KONWSEJW
