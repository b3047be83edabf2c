// Event scripts for tests that let the clock run past the times of day at
// which it runs scripts 3 and 36: the files exist and do nothing.
#pragma once

#include "support/data_dir.h"

namespace testsupport {
void write_clock_scripts(const DataDir& dir);
}  // namespace testsupport
