/*
 * Builds two parallel images of 1500 records, numbered ones and default ones, so that creature n
 * has the same index in both files.
 */
#include "support/creature_files.h"

#include "state/creatures.h"

namespace testsupport {

void write_unplaced_creatures(const DataDir& dir) {
  std::vector<Byte> init, dekl;
  for (Word n = 1; n <= 1500; ++n) {
    TSMOB s;
    s.NUMER = n;
    codec::encode(init, s);
    codec::encode(dekl, TMOBIK{});
  }
  dir.write("dat/mobyinit.dat", init);
  dir.write("dat/mobydekl.dat", dekl);
  dir.write("dat/shopinit.dat", std::string());
}

}  // namespace testsupport
