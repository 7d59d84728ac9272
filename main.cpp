#include <cstdio>
#include <exception>
#include <string>

#include "console/console.h"
#include "console/terminal_ncurses.h"
#include "game/program.h"

int main(int argc, char**) {
  if (argc > 1) {
    std::fputs("zarn-trivia takes no arguments\n", stderr);
    return 2;
  }
  std::string error;
  std::unique_ptr<CursesTerminal> terminal = CursesTerminal::Open(error);
  if (!terminal) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  SilentSpeaker speaker;
  Platform platform{*terminal, *terminal, speaker, *terminal};
  int exitCode = 0;
  try {
    OpenConsole(platform);
    RunProgram();
  } catch (const ProgramTerminated& terminated) {
    exitCode = terminated.exitCode;
  } catch (const std::exception& failure) {
    CloseConsole();
    terminal->Close();
    std::fprintf(stderr, "zarn-trivia: internal error: %s\n", failure.what());
    return 70;
  }
  CloseConsole();
  terminal->Close();
  return exitCode;
}
