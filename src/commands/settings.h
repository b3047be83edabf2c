// Settings, the music list, the settings options and hot keys.
#pragma once

#include <string>

#include "codec/types.h"
#include "state/settings_state.h"

namespace MURGINIT {

void MUSIC_INIT();
void MUSIC_PLAY(const std::string& section);
// Kind 1 inverts flag n, 2 sets the code page to n, 3 the combat interval,
// 4 the speech interval; then the setting is shown. A value the setting
// cannot hold is refused with a message and changes nothing.
void KONFIG_CHANGE(Byte kind, LongInt n);
// One setting line: kind 1 with a flag of the settings, or kinds 2, 3, 4.
void KONFIG_SHOW(Byte kind, LongInt n);

}  // namespace MURGINIT

namespace MAIN {
void settings_screen();  // "/konfiguracja"
// The option tests, in their order, with element 1 of the word table holding
// the full option word; line is the interpreter's working line.
void settings_options(const std::string& line);
}  // namespace MAIN
