#include <cstdio>
#include <exception>
#include <iostream>
#include <optional>
#include <string>

#include "console/console.h"
#include "console/utf8.h"
#include "platform/terminal/terminal_ncurses.h"
#ifdef ZARN_HAVE_SDL2
#include "platform/sound/speaker_sdl.h"
#endif
#include "game/program.h"
#include "options.h"

int main(int argc, char** argv) {
  const CommandLine commandLine = ParseCommandLine({argv + 1, argv + argc});
  if (!commandLine.error.empty()) {
    std::cerr << "zarn-trivia: " << commandLine.error << "\n" << UsageText();
    return 2;
  }
  if (const std::optional<int> finished = RunCommandLine(commandLine.options, std::cout, std::cerr))
    return *finished;
  std::string error;
  std::unique_ptr<CursesTerminal> terminal = CursesTerminal::Open(error);
  if (!terminal) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
#ifdef ZARN_HAVE_SDL2
  const std::unique_ptr<Speaker> audioSpeaker = OpenSpeaker(commandLine.options.speaker);
  Speaker& speaker = *audioSpeaker;
#else
  SilentSpeaker speaker;
#endif
  Platform platform{*terminal, *terminal, speaker, *terminal};
  // Every end, ordinary or not, restores the terminal in one place below.
  int exitCode = 0;
  std::optional<int> dyingSignal;
  std::string failure;
  try {
    OpenConsole(platform);
    RunProgram();
  } catch (const ProgramTerminated& terminated) {
    exitCode = terminated.exitCode;
  } catch (const TerminalSignal& signalled) {
    dyingSignal = signalled.signalNumber;
  } catch (const std::exception& caught) {
    failure = caught.what();
    exitCode = 70;
  } catch (...) {
    failure = "unknown failure";
    exitCode = 70;
  }
  CloseConsole();
  terminal->Close(dyingSignal ? 128 + *dyingSignal : exitCode);
  if (dyingSignal) DieBySignal(*dyingSignal);
  if (!failure.empty())
    std::fprintf(stderr, "zarn-trivia: internal error: %s\n", ShownText(failure).c_str());
  return exitCode;
}
