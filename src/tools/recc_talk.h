// The record kind of the ambient chatter for the record compiler:
//
// dat/gq.dat, the creatures' ambient lines, one block per line, sorted by
// creature, the lines of a creature one after the other:
//     mob: 22          the creature 1..1500; 9999 the last record
//     max: 3           in a creature's first line: how many lines it has
//     tekst: ...       the line (at most 85 characters; stored scrambled)
#pragma once

#include "state/chatter.h"
#include "state/creatures.h"
#include "tools/recc.h"

namespace recc::talk {

inline void fill_chatter(Block& b, TGQ& r) {
  Field* mob = b.field("mob");
  r.MOB = b.integer<Word>(*mob, 1, GQ_END);
  if (r.MOB > MOBY_MAX && r.MOB != GQ_END) b.fail(*mob, "a creature 1..1500, or 9999 for the end");
  r.MAX = b.integer_or<Byte>("max", 0);
  r.SKR = b.integer_or<Word>("skr", 0);
  b.str_or("tekst", r.TEKST, Text::kScrambled);
}

inline Kind chatter_kind() {
  return make_kind<TGQ>("gq", "creatures' ambient lines (dat/gq.dat)", Placement::kInOrder, 1, 0, fill_chatter);
}

}  // namespace recc::talk
