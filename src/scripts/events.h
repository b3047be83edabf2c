// Event scripts: the labelled blocks of skr/skr<NNN>.skr that the engine and
// the content run.
#pragma once

#include <string>

#include "codec/types.h"

namespace NEWGAD {
// Runs script NR (with NR 0 the file named PLIK) from the label ETYKIETA;
// returns the last result an "@" line set, 0 when none.
Word RUN_SKRYPT(Word NR, const std::string& PLIK, const std::string& ETYKIETA);
}  // namespace NEWGAD
