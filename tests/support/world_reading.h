// Puts back what reading the world's squares leaves behind: the cached area
// files, the binary text file table, the square's objects, the exit cache
// and the silent re-read switch.
#pragma once

#include "state/exits.h"
#include "state/modes.h"
#include "text/btf.h"
#include "world/area_file.h"
#include "world/objects.h"

namespace testsupport {

inline void forget_world_reading() {
  world::forget_area_files();
  COMMON::INITPLIKBTF();
  NEWGAD::INITOBIEKTS();
  AREA.LAST = 0;
  AREA.PLIK.clear();
  LOKRELOADING = false;
}

}  // namespace testsupport
