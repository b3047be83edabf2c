/*
 * Gives the shop functions bodies that ignore their arguments, touch no stock and only pass their
 * own name to PENDING.
 */
#include "items/shops.h"

#include "state/pending.h"


namespace KAVPN2 {
void KUP() { PENDING("KAVPN2.KUP"); }
void SPRZEDAJ() { PENDING("KAVPN2.SPRZEDAJ"); }
void LISTY(const TLOKWSP&) { PENDING("KAVPN2.LISTY"); }
void SHOPDEKLAR(int, int) { PENDING("KAVPN2.SHOPDEKLAR"); }
void RANDOMSELL() { PENDING("KAVPN2.RANDOMSELL"); }
void CHECKSTOCK2() { PENDING("KAVPN2.CHECKSTOCK2"); }
void show_shop() { PENDING("KAVPN2.show_shop"); }
}  // namespace KAVPN2
