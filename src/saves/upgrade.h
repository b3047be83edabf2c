// One-way upgrades of games saved by older versions.
#pragma once

#include "codec/types.h"

namespace MAIN {
// Brings a game just loaded from a save of version 59..75 up to the current
// version, step by step through every later version, each step that has one
// naming its target version. False, with nothing done, for any other
// version. A data file a step reads that is damaged ends the game
// (codec::DamagedData).
bool KONWERSJA(Word wersja);
}  // namespace MAIN
