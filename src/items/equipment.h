// Equipment lists.
#pragma once

#include "state/itemlist.h"

namespace KAVPN2 {
void EKWIP(const TOBJLIST& lista, bool ziemia);
void UZBROJENIE(const TOBJLIST& lista);
}  // namespace KAVPN2
