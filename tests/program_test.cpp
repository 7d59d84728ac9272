#include <gtest/gtest.h>

#include "platform/headless/headless_run.h"

TEST(Program, WholeRunEndsThroughTerminate) {
  HeadlessRun run;
  run.keys().Type(100, "x");
  // Every later wait gets a "q", which the ordering screen takes as the exit.
  run.keys().RespondWith([](ScriptedKeyboard& keys, Millis nowMs) { keys.Type(nowMs + 50, "q"); });
  EXPECT_EQ(RunWholeProgram(run), 0);
}
