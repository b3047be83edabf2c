// What the terminal and the key decoder share inside the platform layer:
// the terminal's raw mode decides how keys are read, and the cursor query at
// start-up reads its answer through the key decoder.
#pragma once

#include <vector>

namespace platform::detail {
// Standard input is a terminal that the game put in raw mode.
bool input_raw();
// Waits up to timeout_ms (-1: forever) for an input byte; -1 at end of input
// or on timeout.
int next_byte(int timeout_ms);
// Bytes read ahead that are keys after all go back before the next ones.
void unread(const std::vector<int>& bytes);
}  // namespace platform::detail
