// The start-up check of the data files against the sizes of the released
// ones, and three small file helpers.
#pragma once

#include <string>

#include "codec/types.h"

// The expected sizes: entry i - 1 belongs to the i-th name listed after the
// line "pliki:" of dat/tn.dat, and only its low 16 bits count. The table is
// generated from the compiled data files and set by a static initializer of
// the game executable; an empty table makes the check pass at once.
namespace CHECKARE {
inline const LongInt* KTORYRANDOM = nullptr;
inline int ILE = 0;
}  // namespace CHECKARE

namespace TARVIK {
// True when every listed file has the expected size (low 16 bits). The first
// changed or missing file is reported on the terminal and ends the check.
bool CHECKFILES();
}  // namespace TARVIK

namespace COMMON {
// The size of the file in bytes; a file that cannot be opened ends the
// program with an input/output error.
LongInt LICZPLIK(const std::string& name);
// True when the file can be opened for reading.
bool FILEEXIST(const std::string& name);
// Copies source over target in blocks of 2048 bytes. A block that cannot be
// read or written whole is reported and gives false; a file that cannot be
// opened or created ends the program with an input/output error.
bool COPYFILES(const std::string& source, const std::string& target);
}  // namespace COMMON
