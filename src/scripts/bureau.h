// The adventurers' bureau jobs.
#pragma once

namespace KAVPN2 {
void QUESTINIT();
}  // namespace KAVPN2
