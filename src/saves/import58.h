// The import of the oldest supported saves, version 58.
#pragma once

#include "codec/types.h"

namespace KONWSEJW {
// Reads the version-58 file set of slot K and writes it as one current save
// file; false when nothing was imported.
bool KONWERTUJSEWA(Byte K, Word od, Word doo);
}  // namespace KONWSEJW
