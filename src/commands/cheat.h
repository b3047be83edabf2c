// The cheat-mode code: a setting of the installation, never a constant of the
// program. It comes from the environment variable MURGWAL_CHEAT_CODE or, when
// that is unset, from the first line of "cheat.cfg" in the configuration
// directory. With no code set cheat mode cannot be opened.
#pragma once

#include <string>

namespace cheat {
const std::string& code();          // empty when none is set
bool opens(const std::string& line);  // the line is the code (never an empty line)
// The line is the code once blanks and tabs around it are trimmed: such a
// line is never kept in the history, and so never in a save.
bool is_code(const std::string& line);
void reset_for_tests();
}  // namespace cheat
