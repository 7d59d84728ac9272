#include "platform/headless/headless_run.h"

#include "console/colour_cycler.h"
#include "console/primitives.h"
#include "game/program.h"
#include "questions/question_bank.h"
#include "screens/title.h"

namespace {

void SetStartValues() {
  colourDisplay = true;
  SelectVolume(kVolumeOne);
  recentColours = kRecentColoursAtStart;
  SetNoFlash(false);
}

}  // namespace

GlobalsAtStart::GlobalsAtStart(bool colourDisplay) {
  SetStartValues();
  ::colourDisplay = colourDisplay;
}

GlobalsAtStart::~GlobalsAtStart() {
  SetStartValues();
}

void HeadlessRun::Run(const std::function<void()>& body) {
  OpenConsole(scripted.platform);
  running_ = true;
  // However the body ends, the run keeps the screen it left.
  struct KeepScreen {
    HeadlessRun& run;
    ~KeepScreen() {
      run.running_ = false;
      run.lastScreen_ = ConsoleScreen();
    }
  } keepScreen{*this};
  try {
    body();
    CloseConsole();
  } catch (const ProgramTerminated& terminated) {
    exitCode = terminated.exitCode;
  } catch (...) {
    CloseConsole();
    throw;
  }
}

int RunWholeProgram(HeadlessRun& run) {
  run.Run([] { RunProgram(); });
  return run.exitCode;
}

Screen TitleAtItsPrompt(std::uint32_t seed) {
  HeadlessRun run;
  Screen title;
  bool shown = false;
  run.keys().RespondWith([&](ScriptedKeyboard& keys, Millis nowMs) {
    if (!shown && ConsoleScreen().At(kKeyPromptColumn, kScreenRows).character != ' ') {
      title = ConsoleScreen();
      shown = true;
      keys.Type(nowMs, "x");
    } else if (shown) {
      keys.Type(nowMs + 1000, "y");
    }
  });
  run.Run([seed] {
    SeedRandom(seed);
    ShowTitle();
  });
  return title;
}
