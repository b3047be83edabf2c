/*
 * Stands in for the object commands: each passes its name to PENDING, and the bool ones return its
 * result.
 */
#include "commands/objects.h"

#include "state/pending.h"


namespace MAIN {
void poruszaj(Byte) { PENDING("MAIN.poruszaj"); }
void wejdz() { PENDING("MAIN.wejdz"); }
bool spojrz() { return PENDING("MAIN.spojrz"); }
bool obejrzyj() { return PENDING("MAIN.obejrzyj"); }
void powiedz() { PENDING("MAIN.powiedz"); }
}  // namespace MAIN
