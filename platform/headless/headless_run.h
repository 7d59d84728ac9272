#pragma once

// Runs the program, or one stage of it, on the scripted platform: for the
// tests, the benchmarks and the icon tool.

#include <cstdint>
#include <functional>
#include <vector>

#include "console/console.h"
#include "platform/headless/headless.h"

// The globals that outlive a run of the program (the display kind, the
// volume LoadQuestionBank reads, the colour cycler's history and the
// console's no-flash setting) at their start values, the display kind as
// given, and back at their start values when this goes, however the run
// ends: a caller sets only those it needs, and never puts them back by hand.
class GlobalsAtStart {
 public:
  explicit GlobalsAtStart(bool colourDisplay = true);
  ~GlobalsAtStart();
  GlobalsAtStart(const GlobalsAtStart&) = delete;
  GlobalsAtStart& operator=(const GlobalsAtStart&) = delete;
};

struct HeadlessRun {
  explicit HeadlessRun(bool colourDisplay = true) : globals(colourDisplay) {}

  GlobalsAtStart globals;
  ScriptedPlatform scripted;
  int exitCode = -1;

  ScriptedKeyboard& keys() { return scripted.keyboard; }
  const std::vector<ToneChange>& tones() const { return scripted.speaker.changes; }
  // The console's screen while the run goes on; after it, the screen it
  // left, whatever runs later.
  const Screen& screen() const { return running_ ? ConsoleScreen() : lastScreen_; }
  Millis nowMs() { return scripted.clock.Now() / 1000; }

  // Opens the console, runs the body until it returns or terminates, and
  // records the exit code (-1 when the body returned).
  void Run(const std::function<void()>& body);

 private:
  bool running_ = false;
  Screen lastScreen_;
};

// The whole program from its entry to Terminate.
int RunWholeProgram(HeadlessRun& run);

// The title as it stands once its animation has shown the key prompt, the
// random generator seeded with `seed`.
Screen TitleAtItsPrompt(std::uint32_t seed);
