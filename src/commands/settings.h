// Settings, the music list, the settings options and hot keys.
#pragma once

#include <string>

#include "codec/types.h"

namespace MURGINIT {
void MUSIC_INIT();
void MUSIC_PLAY(const std::string& section);
void KONFIG_CHANGE(Byte kind, LongInt n);
void KONFIG_SHOW(Byte kind, LongInt n);
}  // namespace MURGINIT

namespace MAIN {
void settings_screen();  // "/konfiguracja"
void settings_options(const std::string& line);  // the option tests, in their order
}  // namespace MAIN
