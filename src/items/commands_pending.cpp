/*
 * Placeholder bodies for four item commands: each only hands its qualified name to PENDING, and
 * the queries leave their reference parameters untouched.
 */
#include "items/commands.h"

#include "state/pending.h"


namespace KAVPN2 {
void PRZEDMIOTY(Byte, const std::string&) { PENDING("KAVPN2.PRZEDMIOTY"); }
bool CZYWOLNYSLOT(const TOBJLIST&, Byte, Word&, Byte&) { return PENDING("KAVPN2.CZYWOLNYSLOT"); }
LongInt CZYMASZGDZIESIL(const TOBJLIST&, Byte) { return PENDING("KAVPN2.CZYMASZGDZIESIL"); }
LongInt COWPRAWEJ(const TOBJLIST&, Byte, bool&, LongInt&) { return PENDING("KAVPN2.COWPRAWEJ"); }
}  // namespace KAVPN2
