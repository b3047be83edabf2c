// The potion being brewed: the vial chosen with "warz" and the ingredients
// added with "dodaj". Flag 10 says that brewing has started. Only the flag is
// saved with the game; the mix itself lasts for one run.
#pragma once

#include "codec/types.h"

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
