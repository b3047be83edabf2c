/*
 * Writes both scripts from no source lines, which still encode to one full record.
 */
#include "support/script_files.h"

namespace testsupport {

void write_clock_scripts(const DataDir& dir) {
  for (const char* name : {"skr/skr003.skr", "skr/skr036.skr"}) dir.write_btf(name, {});
}

}  // namespace testsupport
