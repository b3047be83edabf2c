// The objects of the described square: exits to other areas, entrances,
// movable things, scripts, speech triggers, teleports, doors and traps.
// Rebuilt on every description; nothing of it is saved.
#pragma once

#include <optional>

#include "codec/pstr.h"
#include "codec/types.h"

struct TOBIEKT {
  Byte TYP = 0;              // 1..10; 0 marks a record being released
  PStr<30> NAZWA;            // a word, a direction letter or an area file name, by type
  Arr<LongInt, 1, 4> PARAM;  // four numbers, meaning by type
  friend constexpr bool operator==(const TOBIEKT&, const TOBIEKT&) = default;
};

// Object types.
namespace OBIEKT {
inline constexpr Byte WYJSCIE = 1;    // exit to another area: NAZWA the area, PARAM[1] the direction's code
inline constexpr Byte WEJSCIE = 2;    // entrance: NAZWA the word, PARAM[1..3] the target square
inline constexpr Byte PRZELOZ = 3;    // thing to move: PARAM[1] flag, [2] table, [3] script
inline constexpr Byte PCHNIJ = 4;     // thing to push, as type 3
inline constexpr Byte OBROC = 5;      // thing to turn, as type 3
inline constexpr Byte SKRYPT = 6;     // script run whenever the block is read: PARAM[1]
inline constexpr Byte POWIEDZ = 7;    // speech trigger: NAZWA the phrase, PARAM[1] the script
inline constexpr Byte TELEPORT = 8;   // NAZWA's first letter the direction, PARAM[1..3] the target
inline constexpr Byte DRZWI = 9;      // door: NAZWA the direction, PARAM difficulty, key, door, record
inline constexpr Byte PULAPKA = 10;   // trap: PARAM[1] the label number, PARAM[3] the arming flag
inline constexpr int SLOTY = 6;
}  // namespace OBIEKT

struct TOBIEKTY {
  Arr<std::optional<TOBIEKT>, 1, 6> OBI;  // an empty slot holds nothing
  Byte LAST = 1;                          // the slot registered last; 1 after a clear
};

inline TOBIEKTY OBIEKTY;
