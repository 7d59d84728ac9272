#pragma once

// Runs the program, or one stage of it, on the scripted platform.

#include <functional>
#include <string>

#include "console/console.h"
#include "platform/headless/headless.h"

struct HeadlessRun {
  ScriptedPlatform scripted;
  int exitCode = -1;

  ScriptedKeyboard& keys() { return scripted.keyboard; }
  const std::vector<ToneChange>& tones() const { return scripted.speaker.changes; }
  const Screen& screen() const { return ConsoleScreen(); }
  Micros nowMs() { return scripted.clock.Now() / 1000; }

  // Opens the console, runs the body until it returns or terminates, and
  // records the exit code (-1 when the body returned).
  void Run(const std::function<void()>& body);
};

// The whole program from its entry to Terminate.
int RunWholeProgram(HeadlessRun& run);

// A row's characters, columns from..to inclusive, as code-page-437 bytes.
std::string Text(const Screen& screen, int row, int from = 1, int to = kScreenColumns);
