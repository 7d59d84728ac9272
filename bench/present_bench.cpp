// The real terminal's presenter on the screens that animate while they wait:
// their frames are recorded from a scripted run, then shown one after the
// other through the terminal on a pseudo-terminal of the benchmark's own, counting
// the time and the bytes each present takes; the same frames repainted whole
// give the bytes a presenter without a diff would send.

#include <benchmark/benchmark.h>
#include <curses.h>
#include <pty.h>
#include <term.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/presenter.h"
#include "console/console.h"
#include "console/primitives.h"
#include "game/ask_question.h"
#include "game/board.h"
#include "game/game_state.h"
#include "game/take_answer.h"
#include "platform/headless/headless.h"
#include "platform/terminal/terminal_ncurses.h"
#include "screens/publisher.h"
#include "screens/title.h"

namespace {

// The terminal the presenter draws on, and what it has written so far.
struct PresenterPty {
  int master = -1;
  int slave = -1;
  int savedInput = -1;
  int savedOutput = -1;
  std::atomic<long long> bytesWritten{0};
  std::thread drain;
  std::unique_ptr<CursesTerminal> terminal;
  std::string error;
};

PresenterPty* presenter = nullptr;

// The terminal type the runner gives the program in tmux, where it is known.
const char* TerminalType(int fd) {
  int error = 0;
  if (setupterm("tmux-256color", fd, &error) != OK) return "xterm-256color";
  del_curterm(cur_term);
  return "tmux-256color";
}

// The terminal opens on standard input and output, so those move to the
// pseudo-terminal for as long as the benchmarks run.
PresenterPty* OpenPresenter() {
  if (presenter != nullptr) return presenter;
  presenter = new PresenterPty;
  winsize size{kScreenRows, kScreenColumns, 0, 0};
  if (openpty(&presenter->master, &presenter->slave, nullptr, nullptr, &size) != 0) {
    presenter->error = "no pseudo-terminal";
    return presenter;
  }
  setenv("TERM", TerminalType(presenter->slave), 1);
  unsetenv("LINES");
  unsetenv("COLUMNS");
  std::fflush(stdout);
  presenter->savedInput = dup(STDIN_FILENO);
  presenter->savedOutput = dup(STDOUT_FILENO);
  dup2(presenter->slave, STDIN_FILENO);
  dup2(presenter->slave, STDOUT_FILENO);
  presenter->drain = std::thread([pty = presenter] {
    char buffer[65536];
    for (;;) {
      const ssize_t got = read(pty->master, buffer, sizeof buffer);
      if (got <= 0) return;
      pty->bytesWritten += got;
    }
  });
  presenter->terminal = CursesTerminal::Open(presenter->error);
  // The terminal catches these signals for the game; here they end the run.
  for (int signalNumber : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) std::signal(signalNumber, SIG_DFL);
  return presenter;
}

// Waits until the drain has read everything the presenter wrote.
long long SettledBytes(const PresenterPty& pty) {
  long long last = pty.bytesWritten;
  for (int quietSteps = 0; quietSteps < 5;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    const long long now = pty.bytesWritten;
    quietSteps = now == last ? quietSteps + 1 : 0;
    last = now;
  }
  return last;
}

// Keeps the screens the console presents between two clock times.
class RecordingDisplay : public Display {
 public:
  RecordingDisplay(Clock& clock, Millis fromMs, Millis toMs)
      : clock_(clock), from_(fromMs * 1000), to_(toMs * 1000) {}
  void Present(const Screen& screen) override {
    if (clock_.Now() >= from_ && clock_.Now() <= to_) frames.push_back(screen);
  }
  std::vector<Screen> frames;

 private:
  Clock& clock_;
  Micros from_;
  Micros to_;
};

// Runs one screen on the scripted platform with keys at the given times and
// keeps what it presented in the window between fromMs and toMs.
std::vector<Screen> RecordFrames(const std::function<void()>& screen,
                                 std::initializer_list<Millis> keyTimesMs, Millis fromMs,
                                 Millis toMs, std::string_view key = " ") {
  ScriptedPlatform scripted;
  RecordingDisplay recorder(scripted.clock, fromMs, toMs);
  Platform platform{recorder, scripted.keyboard, scripted.speaker, scripted.clock};
  for (Millis at : keyTimesMs) scripted.keyboard.Type(at, key);
  OpenConsole(platform);
  try {
    screen();
    CloseConsole();
  } catch (const ProgramTerminated&) {
  } catch (const ScriptExhausted&) {
    CloseConsole();
  }
  return recorder.frames;
}

void StartGame() {
  colourDisplay = true;
  SeedRandom(20240601);
  InitGame();
}

const std::vector<Screen>& FramesOf(int which) {
  static std::vector<Screen> frames[3];
  if (!frames[which].empty()) return frames[which];
  switch (which) {
    case 0:  // the end variant of the ordering screen rewrites its heading
      frames[0] = RecordFrames(
          [] {
            StartGame();
            ShowOrdering(false);
          },
          {2000}, 500, 1500);
      break;
    case 1:  // the title logo in new colours every frame
      frames[1] = RecordFrames(
          [] {
            StartGame();
            ShowTitle();
          },
          {4000, 4500}, 1000, 3000);
      break;
    case 2:  // the answer prompt flashing a half block
      frames[2] = RecordFrames(
          [] {
            StartGame();
            DrawBoard();
            AskQuestion();
            TakeAnswer();
          },
          {2000, 2500}, 500, 1500, "1");
      break;
  }
  return frames[which];
}

constexpr const char* kScreenNames[] = {"ordering end heading", "title animation", "answer prompt"};

bool repaintWhole = false;

}  // namespace

// Takes the place of the terminal library's own answer, as in the naive
// baseline, so the whole-repaint runs show what a presenter without a diff
// sends, through the same code.
bool PresenterRepaintsEverything() {
  return repaintWhole;
}

namespace {

// One present per iteration, the frames in their recorded order.
void BM_Present(benchmark::State& state, bool whole) {
  const int which = static_cast<int>(state.range(0));
  state.SetLabel(kScreenNames[which]);
  const std::vector<Screen>& frames = FramesOf(which);
  if (frames.size() < 2) {
    state.SkipWithError("the screen presented fewer than two frames");
    return;
  }
  PresenterPty& pty = *OpenPresenter();
  if (!pty.terminal) {
    state.SkipWithError(pty.error.c_str());
    return;
  }
  pty.terminal->Present(frames.back());
  const long long before = SettledBytes(pty);
  std::size_t next = 0;
  repaintWhole = whole;
  for (auto _ : state) {
    pty.terminal->Present(frames[next]);
    next = next + 1 == frames.size() ? 0 : next + 1;
  }
  repaintWhole = false;
  const long long bytes = SettledBytes(pty) - before;
  state.counters["bytes_per_present"] =
      static_cast<double>(bytes) / static_cast<double>(state.iterations());
  state.counters["frames"] = static_cast<double>(frames.size());
}

void BM_PresentChangedCells(benchmark::State& state) {
  BM_Present(state, false);
}
void BM_PresentWholeRepaint(benchmark::State& state) {
  BM_Present(state, true);
}
BENCHMARK(BM_PresentChangedCells)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PresentWholeRepaint)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// A present with nothing changed: what a wait costs when its frame comes due.
void BM_PresentUnchanged(benchmark::State& state) {
  const std::vector<Screen>& frames = FramesOf(0);
  PresenterPty& pty = *OpenPresenter();
  if (frames.empty() || !pty.terminal) {
    state.SkipWithError("no frame or no terminal");
    return;
  }
  pty.terminal->Present(frames.front());
  for (auto _ : state) pty.terminal->Present(frames.front());
}
BENCHMARK(BM_PresentUnchanged)->Unit(benchmark::kMicrosecond);

}  // namespace

void ClosePresenter() {
  if (presenter == nullptr) return;
  if (presenter->terminal) presenter->terminal->Close();
  presenter->terminal.reset();
  if (presenter->savedOutput >= 0) {
    std::fflush(stdout);
    dup2(presenter->savedInput, STDIN_FILENO);
    dup2(presenter->savedOutput, STDOUT_FILENO);
    close(presenter->savedInput);
    close(presenter->savedOutput);
  }
  if (presenter->slave >= 0) close(presenter->slave);
  if (presenter->drain.joinable()) presenter->drain.join();
  if (presenter->master >= 0) close(presenter->master);
  delete presenter;
  presenter = nullptr;
}
