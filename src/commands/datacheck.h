// The start-up check of the record files: everything that can be known
// about a record file before play (whole records, every record accepted by
// its decoder, no more records than a reader takes) is checked once, so
// that a damaged file ends start-up with one line naming it, before any
// game is made or loaded, instead of meeting the player during play.
#pragma once

#include <string>

#include "codec/le.h"

namespace datacheck {

// Checks every record file; the first damaged one is reported in one line
// and ends the program (exit code 1).
void check_record_files();

// The Polish line for a damaged record file met anywhere else: names the
// file and, when the fault is in one record, that record.
std::string damaged_line(const codec::DamagedData& e);

}  // namespace datacheck
