#include "tests/harness.h"

#include "console/primitives.h"
#include "game/program.h"

void HeadlessRun::Run(const std::function<void()>& body) {
  OpenConsole(scripted.platform);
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

std::string Text(const Screen& screen, int row, int from, int to) {
  return screen.RowText(row).substr(from - 1, to - from + 1);
}
