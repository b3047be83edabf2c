// Exits of the squares of the current area: the exit cache AREA with one
// packed word per direction, the exit question, and the visibility rule.
//
// Packed exit word: bits 0..9 the door number (0 = no door), bit 12 a
// hunting creature's line passes, bit 14 creatures may pass, bit 15 the
// player may pass.
#pragma once

#include <string>

#include "codec/types.h"
#include "state/command.h"
#include "state/exits.h"
#include "state/location.h"

namespace COMMON {
// text: the exit character of the flags line followed by its characters 7
// to 46; d: the direction 1..6 (east, west, north, south, up, down). A door
// number outside 1..500 is refused with a message and not packed.
Word SPAKUJTLOKWYJSCIE(const std::string& text, Byte d, LongInt door);
void ROZPAKUJTLOKWYJSCIE(Word w, Word& door, bool& player, bool& creatures, bool& hunters);
}  // namespace COMMON

namespace KAVPN2 {
// Rebuilds AREA from "area/" + G1.PLIKAREA. An area of more than 1200
// blocks is refused with a message and leaves the cache empty.
void LOADLOK();
// Packs the six exit words of one block from its line table: line 1 the
// key, line 2 the flags line, lines 3 on the block's "%" lines.
TLOK ANALIZUJ_LOKACJE(const TSTRTAB& t);
// The exits of square loc of area file `plik` (the cache is rebuilt when it
// holds another area): mode 0 for the player, a creature's number for that
// creature, -1 for a hunter's line. False, all closed, when the square has
// no entry.
bool SPRWYJ(LongInt mode, const TLOKWSP& loc, const std::string& plik, TWYJSCIAB& exits);
// The visibility of the player's square: 1 light, 2 dim, 3 dark. Sets
// CZYDZIEN and SWIATLO.
Word SPRWID();
}  // namespace KAVPN2
