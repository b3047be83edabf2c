// What the lower layers ask of the layers above them. The command layer at
// the top, the saves and the item catalogue install these as the program
// starts (each beside the procedure it installs), so that the subsystems and
// the text engine never include what stands above them: the character's
// revival does not include the saves, the text engine not the items. They
// are wiring, not game state: a reset leaves them as they are.
#pragma once

#include <cstdint>
#include <string>

#include "codec/types.h"
#include "state/command.h"

namespace seams {

// Runs one command line through the interpreter (MAIN::CHECKS): one the
// player typed, or one of the content's.
inline void (*run_command)(const std::string& line, MAIN::LineFrom from) = nullptr;
// The prompt as the player sees it now (MAIN::MAKEPROMPT of the player).
inline std::string (*prompt_text)() = nullptr;
// Plays the music of an area section (MURGINIT::MUSIC_PLAY).
inline void (*play_music)(const std::string& section) = nullptr;
// Saves the game in its slot (MAIN::SAVE); false when it was not saved.
inline bool (*save_game)() = nullptr;
// Text line n of item k of the catalogue: 1 its name, 3 its description.
inline std::string (*item_text)(std::uint64_t k, LongInt n) = nullptr;

// The calls, each doing nothing (or giving "") while nothing is installed.
inline void command(const std::string& line, MAIN::LineFrom from) {
  if (run_command) run_command(line, from);
}
inline std::string prompt() { return prompt_text ? prompt_text() : std::string(); }
inline void music(const std::string& section) {
  if (play_music) play_music(section);
}

}  // namespace seams
