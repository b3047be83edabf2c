#include "creatures/questslots.h"

#include "state/questmobs.h"

namespace MOBS {

// A slot is in use while it has a name: creation takes the first slot whose
// name is empty, removal empties it.
bool CZYJEST(const std::string& name) {
  for (const auto& q : MOBQ)
    if (!q.IMIE.empty() && q.IMIE.str() == name) return true;
  return false;
}

Word DAJNUMERMOBQ(const std::string& id) {
  for (Word k = MOBQ_FIRST; k <= MOBQ_LAST; ++k)
    if (!MOBQ[k].IMIE.empty() && MOBQ[k].ID.str() == id) return k;
  return 0;
}

}  // namespace MOBS
