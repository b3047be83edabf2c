// Creature record files for tests that run the clock or the declarations:
// every creature 1..1500 present, unplaced, with no attributes; and a shop
// file without shops, which the clock's daily turnover reads.
#pragma once

#include "support/data_dir.h"

namespace testsupport {
void write_unplaced_creatures(const DataDir& dir);
}  // namespace testsupport
