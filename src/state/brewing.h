// The potion being brewed: the vial chosen with "warz" and the ingredients
// added with "dodaj". Flag 10 says that brewing has started. Both travel in
// the save: the flag with the other flags, the mix in the player record's
// spare fields (see keep_mix), so the ingredients taken from the player are
// never lost between a save and a load.
#pragma once

#include "codec/types.h"
#include "state/player.h"

struct TELIK {
  static constexpr int PLACES = 8;
  static constexpr int INGREDIENTS = 6;  // at most six places are ever filled
  Arr<Word, 1, 8> MIKSTURA{};            // item numbers; 0 an empty place
  Word POJ = 0;                          // the vial's item number; 0 none
};

inline TELIK ELIK;

namespace FLAG {
inline constexpr int WARZENIE = 10;  // brewing started
}  // namespace FLAG

// The save file has no block of its own for the mix, so it rides in the
// player record's spare fields, which every earlier save holds as zeros (an
// empty mix): the vial in DUMMYW[1], places 1..4 in DUMMYW[2..5], places 5..8
// in DUMMYI[1..4]. DUMMYI[5] stays free.
inline void keep_mix(const TELIK& e, TGRACZ& g) {
  g.DUMMYW[1] = e.POJ;
  for (int k = 1; k <= 4; ++k) g.DUMMYW[k + 1] = e.MIKSTURA[k];
  for (int k = 5; k <= TELIK::PLACES; ++k) g.DUMMYI[k - 4] = e.MIKSTURA[k];
}

// The mix kept by keep_mix; a place outside the item numbers (a damaged or
// crafted save) is empty.
inline TELIK kept_mix(const TGRACZ& g) {
  TELIK e;
  e.POJ = g.DUMMYW[1];
  for (int k = 1; k <= 4; ++k) e.MIKSTURA[k] = g.DUMMYW[k + 1];
  for (int k = 5; k <= TELIK::PLACES; ++k) {
    const LongInt v = g.DUMMYI[k - 4];
    e.MIKSTURA[k] = v >= 0 && v <= 65535 ? static_cast<Word>(v) : 0;
  }
  return e;
}
