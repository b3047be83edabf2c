// One-way upgrades of games saved by older versions.
#pragma once

#include <span>

#include "codec/types.h"

namespace MAIN {
// Brings a game just loaded from a save of version 59..75 up to the current
// version, step by step through every later version, each step that has one
// naming its target version. False, with nothing done, for any other
// version. A data file a step reads that is damaged ends the game
// (codec::DamagedData).
bool KONWERSJA(Word wersja);
}  // namespace MAIN

namespace saves {
// The steps of the chain in the order they are tested: a step runs when the
// working version is its `from` and moves it to `to`.
struct UpgradeStep {
  Word from, to;
  bool told;  // the step names its target version
  void (*work)();
};
std::span<const UpgradeStep> upgrade_steps();
}  // namespace saves
