// The journal's file. It starts in the data directory; the first save of a
// new game moves it beside the save, and loading a game names the loaded
// game's journal.
#pragma once

#include <string>

inline std::string FLOG = "dat/log.dat";
