// The import of the oldest supported saves, version 58.
#pragma once

#include "codec/types.h"
#include "saves/save58.h"

namespace KONWSEJW {
// Reads the version-58 file set of slot K from the working directory and
// writes it as the slot's save file of the current version, where the loader
// looks (the file it replaces kept beside it). False, and nothing written,
// when the set cannot be imported: a ".mud" file of another version says
// nothing, a missing or damaged file is named. TOLD, when given, is set when
// the import printed why it refused, so the caller adds no line of its own.
bool KONWERTUJSEWA(Byte K, Word od, Word doo, bool* TOLD = nullptr);
// Copies a version-58 player record into a current one.
void PRZEPISZ(const TGRACZ_V58& old, TGRACZ& nowy);
}  // namespace KONWSEJW
