// The start menu and character creation.
#pragma once

namespace MAIN {
void POCZATEK();
}  // namespace MAIN
