// The movement commands and drunken steps.
#pragma once

namespace MAIN {
void ruch();  // the movement block of the command chain
}  // namespace MAIN
