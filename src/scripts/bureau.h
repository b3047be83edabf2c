// The adventurers' bureau jobs.
#pragma once

namespace KAVPN2 {
void QUESTINIT();
bool QUESTCOMPLETE();  // the current job's goal is met
void QUESTSTOP();      // the time left := 0
}  // namespace KAVPN2
