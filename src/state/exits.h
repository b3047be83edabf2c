// The exit cache of the current area: the packed exits of every block.
#pragma once

#include "codec/pstr.h"
#include "codec/types.h"
#include "state/location.h"

using TWYJSCIAW = Arr<Word, 1, 6>;  // packed exit words, east west north south up down
using TWYJSCIAB = Arr<bool, 1, 6>;

struct TLOK {
  TWYJSCIAW WYJSCIA;
  TLOKWSP WSP;
  bool CZYQ = false;  // the block has condition lines: its exits are read from the file
};

struct TAREA {
  static constexpr int MAX = 1200;
  Arr<TLOK, 1, 1200> LOK;
  Word LAST = 0;
  PStr<12> PLIK;  // the area file the cache was built from; empty = rebuild on the next question
};

inline TAREA AREA;
