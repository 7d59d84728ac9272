#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "console/console.h"
#include "console/shown_text.h"
#include "platform/terminal/terminal_ncurses.h"
#ifdef ZARN_HAVE_SDL2
#include "platform/sound/speaker_sdl.h"
#endif
#ifdef ZARN_HAVE_WINDOW
#include "platform/window/window_sdl.h"
#include "screens/screen_texts.h"
#include "window_icon.h"
#endif
#include "game/program.h"
#include "options.h"

namespace {

struct Outcome {
  int exitCode = 0;
  std::optional<int> dyingSignal;
  std::string failure;
};

// Runs the program on the platform to its end, whatever the end is.
Outcome Play(Platform& platform) {
  Outcome outcome;
  try {
    OpenConsole(platform);
    RunProgram();
  } catch (const ProgramTerminated& terminated) {
    outcome.exitCode = terminated.exitCode;
  } catch (const TerminalSignal& signalled) {
    outcome.dyingSignal = signalled.signalNumber;
  } catch (const std::exception& caught) {
    outcome.failure = caught.what();
    outcome.exitCode = 70;
  } catch (...) {
    outcome.failure = "unknown failure";
    outcome.exitCode = 70;
  }
  CloseConsole();
  return outcome;
}

// stderr as the program found it, for its last message. While the
// speaker's thread opens the sound device, stderr points at /dev/null, and
// an opening still under way when the game ends finishes on its own.
class MessageOutput {
 public:
  MessageOutput() : copy_(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {}
  ~MessageOutput() {
    if (copy_ >= 0) close(copy_);
  }
  MessageOutput(const MessageOutput&) = delete;
  MessageOutput& operator=(const MessageOutput&) = delete;
  int Descriptor() const { return copy_ >= 0 ? copy_ : STDERR_FILENO; }

 private:
  int copy_;
};

int Finish(const Outcome& outcome, const MessageOutput& messages) {
  if (outcome.dyingSignal) DieBySignal(*outcome.dyingSignal);
  if (!outcome.failure.empty()) {
    dprintf(messages.Descriptor(), "zarn-trivia: internal error: %s\n",
            ShownText(outcome.failure).c_str());
  }
  return outcome.exitCode;
}

std::unique_ptr<Speaker> SpeakerFor(const ProgramOptions& options) {
#ifdef ZARN_HAVE_SDL2
  return OpenSpeaker(options.speaker);
#else
  (void)options;
  return std::make_unique<SilentSpeaker>();
#endif
}

int PlayInWindow(const ProgramOptions& options) {
#ifdef ZARN_HAVE_WINDOW
  WindowSettings settings;
  settings.render = {options.noFlash, options.tint};
  settings.title = std::string(kVolumeTitle);
  settings.icon = {kIconSize, kIconSize, {std::begin(kIconPixels), std::end(kIconPixels)}};
  // What the tests and the benchmarks watch.
  if (const char* framePath = std::getenv("ZARN_WINDOW_FRAME")) settings.framePath = framePath;
  if (const char* drawLog = std::getenv("ZARN_WINDOW_DRAWS")) settings.drawLogPath = drawLog;
  std::string error;
  // The window first: SDL's video starts on this thread before the speaker's
  // thread starts its audio.
  std::unique_ptr<SdlWindow> window = SdlWindow::Open(settings, error);
  if (!window) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  const MessageOutput messages;
  const std::unique_ptr<Speaker> speaker = SpeakerFor(options);
  Platform platform{*window, *window, *speaker, *window};
  const Outcome outcome = Play(platform);
  if (outcome.failure.empty()) window->HoldLastScreen();
  return Finish(outcome, messages);
#else
  (void)options;
  std::fprintf(stderr, "zarn-trivia was built without its window (SDL2's headers were missing)\n");
  return 1;
#endif
}

int PlayInTerminal(const ProgramOptions& options) {
  std::string error;
  std::unique_ptr<CursesTerminal> terminal =
      CursesTerminal::Open(error, {.noFlash = options.noFlash});
  if (!terminal) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  const MessageOutput messages;
  const std::unique_ptr<Speaker> speaker = SpeakerFor(options);
  Platform platform{*terminal, *terminal, *speaker, *terminal};
  // Every end, ordinary or not, restores the terminal in one place here.
  const Outcome outcome = Play(platform);
  terminal->Close(outcome.dyingSignal ? 128 + *outcome.dyingSignal : outcome.exitCode);
  return Finish(outcome, messages);
}

}  // namespace

int main(int argc, char** argv) {
  const Surroundings surroundings = CurrentSurroundings();
  const CommandLine commandLine = ParseCommandLine({argv + 1, argv + argc}, surroundings);
  if (!commandLine.error.empty()) {
    std::cerr << "zarn-trivia: " << commandLine.error << "\n" << UsageText();
    return 2;
  }
  if (const std::optional<int> finished = RunCommandLine(commandLine.options, std::cout, std::cerr))
    return *finished;
  SetNoFlash(commandLine.options.noFlash);
  return PlaysInWindow(commandLine.options, surroundings) ? PlayInWindow(commandLine.options)
                                                          : PlayInTerminal(commandLine.options);
}
