// What the music list chose.
#pragma once

#include <string>

#include "codec/types.h"

namespace MURGINIT {
// The music list's player program and system (1 "w98", 2 "xp", 3 "w2k",
// 4 "test", 0 none), as the list names them; nothing plays music.
inline std::string WINAMP;
inline Byte SYSTEM_OS = 0;
// The track line the last MUSIC_PLAY chose; empty when it chose none.
inline std::string MUSIC_TRACK;
}  // namespace MURGINIT
