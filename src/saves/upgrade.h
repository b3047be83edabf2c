// One-way upgrades of games saved by older versions.
#pragma once

#include "codec/types.h"

namespace MAIN {
// Brings a game just loaded from a save of version 59..75 up to the current
// version, step by step through every later version; false when it cannot,
// and the loader then refuses the save.
bool KONWERSJA(Word wersja);
}  // namespace MAIN
