// The record kind of dat/drzwi.dat for the record compiler, one block per
// door text record:
//     nr: 1                                   the record number (the fourth
//                                             number of the door objects)
//     zamkniete: Dębowe drzwi są zamknięte.   the step runs into the closed door
//     otwarcie: Przekręcasz klucz w zamku.    opened with the key
//     zamkniecie: Zamykasz drzwi na klucz.    closed with the key
//     wywazenie: Drzwi wylatują z zawiasów.   forced open
//     wytrych: Zamek ustępuje z cichym trzaskiem.   picked open
//     id: 1                                   not read by the game (default: nr)
// Only "zamkniete" is required; the texts hold at most 80 characters and
// are stored scrambled. A record number without a block is an all-zero
// record.
#pragma once

#include "state/doors.h"
#include "tools/recc.h"

namespace recc::doors {

inline void fill(Block& b, TDRZWI& d) {
  d.ID = b.integer_or<LongInt>("id", static_cast<LongInt>(b.number));
  b.str("zamkniete", d.TXTCLOSED, Text::kScrambled);
  b.str_or("otwarcie", d.TXTO, Text::kScrambled);
  b.str_or("zamkniecie", d.TXTC, Text::kScrambled);
  b.str_or("wywazenie", d.TXTWYW, Text::kScrambled);
  b.str_or("wytrych", d.TXTWYTR, Text::kScrambled);
}

inline Kind kind() { return make_kind<TDRZWI>("drzwi", "door texts (dat/drzwi.dat)", Placement::kNumbered, 0, 0, fill); }

}  // namespace recc::doors
