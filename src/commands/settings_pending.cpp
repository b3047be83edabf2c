/*
 * Hands PENDING the qualified name of whichever settings or music function was called and does
 * nothing else, so the arguments are ignored and no state is touched here.
 */
#include "commands/settings.h"

#include "state/pending.h"

namespace MURGINIT {
void MUSIC_INIT() { PENDING("MURGINIT.MUSIC_INIT"); }
void MUSIC_PLAY(const std::string&) { PENDING("MURGINIT.MUSIC_PLAY"); }
void KONFIG_CHANGE(Byte, LongInt) { PENDING("MURGINIT.KONFIG_CHANGE"); }
void KONFIG_SHOW(Byte, LongInt) { PENDING("MURGINIT.KONFIG_SHOW"); }
}  // namespace MURGINIT

namespace MAIN {
void settings_screen() { PENDING("MAIN.settings_screen"); }
void settings_options(const std::string&) { PENDING("MAIN.settings_options"); }
}  // namespace MAIN
