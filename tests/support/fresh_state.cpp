// Every test of the engine starts from the state a new process has: the
// globals are put back before each test, so that no test depends on what
// the tests before it left, whatever their order.
#include <gtest/gtest.h>

#include "state/reset.h"

namespace {

class FreshState : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { state::reset(); }
};

// Appended as the program starts, before the tests run.
const bool installed = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshState);
  return true;
}();

}  // namespace
