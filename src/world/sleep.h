// Sleeping and resting.
#pragma once

namespace MAIN {
void LULU();  // sleep
void REST();  // rest until a key is pressed
}  // namespace MAIN
