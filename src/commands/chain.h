// The command chain: one fixed list of independent tests in order, each
// comparing the canonical command word with its words and calling its
// handler; a handler may rewrite the word table for the rows after it.
#pragma once

#include <string>

namespace MAIN {

// Runs the chain for the word table of the current command. `rest` is the
// line from its third word on (the body of an alias definition). True when
// the command goes to the chain end (the hint text) instead of straight to
// the end-of-command step.
bool command_chain(const std::string& rest);

}  // namespace MAIN
