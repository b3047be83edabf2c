// What event scripts and quest sections share: their narration lines and
// their menus.
#pragma once

#include <optional>
#include <string>

namespace scripts {

// A narration line: a chirp first when the sound option (flag 38) is on,
// then the line typed out with gender inflection; an empty line is an empty
// line of narration.
void narrate(const std::string& line);

// A menu line ("^" and its options, each ended by "#" and cut to 8
// characters) held in POSS. The player types lines until the first
// character of one is the key (first character) of one of options
// 1..choosable; the result is that option's text from its third character.
// A line with more options than POSS holds is reported and the rest left
// out; a menu with no option to choose is reported and gives nothing, so
// it never waits for a key that cannot come.
std::optional<std::string> menu(const std::string& line, int choosable, const std::string& where);

// Reports a fault of a script or quest file on the screen.
void report(const std::string& where, const std::string& what);

}  // namespace scripts
