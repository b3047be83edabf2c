// Shops.
#pragma once

#include "state/location.h"

namespace KAVPN2 {
void KUP();
void SPRZEDAJ();
void LISTY(const TLOKWSP& wsp);
void SHOPDEKLAR(int od, int doo);
void RANDOMSELL();   // the daily turnover
void CHECKSTOCK2();  // the stock check
// The developer listing of the shops' first stock entries.
void show_shop();
}  // namespace KAVPN2
