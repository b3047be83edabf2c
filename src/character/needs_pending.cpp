/*
 * Defines the needs functions as bare calls to PENDING, each passing its own name, with no game
 * logic.
 */
#include "character/needs.h"
#include "state/pending.h"

namespace MAIN {
void SPRGLOD() { PENDING("MAIN.SPRGLOD"); }
void SMIERC(bool) { PENDING("MAIN.SMIERC"); }
}  // namespace MAIN

namespace TARVIK {
void INCHPMANA() { PENDING("TARVIK.INCHPMANA"); }
LongInt REFRESH_WAGA() { return PENDING("TARVIK.REFRESH_WAGA"); }
}  // namespace TARVIK
