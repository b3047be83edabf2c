/*
 * The bank and tavern commands here do nothing but pass their qualified names to PENDING.
 */
#include "items/bank.h"

#include "state/pending.h"


namespace KAVPN2 {
void WYPLATA() { PENDING("KAVPN2.WYPLATA"); }
void WPLATA() { PENDING("KAVPN2.WPLATA"); }
void WYMIANA() { PENDING("KAVPN2.WYMIANA"); }
}  // namespace KAVPN2

namespace MAIN {
void CHECKKARCZMA() { PENDING("MAIN.CHECKKARCZMA"); }
}  // namespace MAIN
