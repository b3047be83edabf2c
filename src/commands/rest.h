// Rest, sleep, meditation and practice commands.
#pragma once

namespace MAIN {
void odpoczywaj();
void spij();
void medytuj();
void cwicz();
}  // namespace MAIN
