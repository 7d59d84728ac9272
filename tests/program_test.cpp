#include <gtest/gtest.h>

#include "tests/harness.h"

TEST(Program, WholeRunEndsThroughTerminate) {
  HeadlessRun run;
  run.keys().Type(100, "x");
  EXPECT_EQ(RunWholeProgram(run), 0);
}
