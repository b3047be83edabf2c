// The command interpreter: one typed line through the developer and cheat
// words, the history, the repeat count, the split into the word table, the
// aliases, the "/" options, the canonicalisation of the first word, the
// command chain and the end-of-command step.
#pragma once

#include <string>

#include "codec/types.h"

namespace MAIN {

inline bool S2T = false;           // the command has a second word
inline LongInt ILEROZKAZOW = 0;    // repetitions of the current line still to run

void CHECKS(const std::string& line);

// Limits that keep a typed line from running away with the game.
inline constexpr LongInt kMaxRepeat = 1000;
inline constexpr int kMaxAliasDepth = 8;

}  // namespace MAIN
