// The command interpreter: one typed line through the developer and cheat
// words, the history, the repeat count, the split into the word table, the
// aliases, the "/" options, the canonicalisation of the first word, the
// command chain and the end-of-command step.
#pragma once

#include <string>
#include <string_view>

#include "codec/types.h"
#include "state/command.h"

namespace MAIN {

void CHECKS(const std::string& line, LineFrom from = LineFrom::TYPED);

// An alias name is kept as game text with the letters it was typed with, so
// that it is shown as typed; a typed word, folded to plain letters, matches
// the name folded alike.
std::string plain_alias_name(std::string_view name);

// The most rounds one typed line runs: its repeat count, and all the commands
// its aliases expand into.
inline constexpr LongInt kMaxRepeat = 1000;

}  // namespace MAIN
