#include "console/console.h"

namespace {

Screen screen;
Platform* platform = nullptr;
// The key code of a key without a character, read as kEscape and waiting to
// be read next.
int pendingKeyCode = -1;
bool presentDue = false;
Micros lastPresent = -kFrameInterval;
// Set at the start and when a key arrives, as the player then looks for the
// screen's answer: the next wait that sleeps shows the screen at once, due or
// not. Polls that do not sleep leave it set, so the answer is drawn first.
bool showAtNextSleep = true;
// Busy-waiting loops poll with no pause between polls; after this many such
// polls a poll sleeps a slice, so the loop still runs but costs no CPU, and
// once a loop has polled about a second it is a screen waiting for the
// player: its polls then sleep until the next frame. A key ends any sleep at
// once, so the sleeps bound only how often the loop runs, and each wake-up
// costs the process far more than its loop's work.
constexpr int kPollsBeforeSleep = 4;
constexpr Micros kPollSlice = ZARN_NAIVE_BASELINE ? 0 : 7'000;
constexpr int kPollsBeforeFrameSleeps = kPollsBeforeSleep + 150;
// A loop that changes the screen between polls has no pace of its own: it
// is given a step every other frame, which keeps its change continual at half
// the presents of a step a frame (each present is a few terminal writes).
constexpr Micros kChangingLoopStep = 2 * kFrameInterval;
int pollsWithoutWait = 0;
std::uint32_t randomState = 1;

Micros Now() {
  return platform->clock.Now();
}

void PresentNow() {
  platform->terminal.Present(screen);
  presentDue = false;
  lastPresent = Now();
}

// A present starts a frame, in which the screen is shown no more.
bool FrameShown() {
  return Now() - lastPresent < kFrameInterval;
}

Micros NextFrame() {
  return lastPresent + kFrameInterval;
}

void PresentIfDue(bool aboutToSleep = false) {
  if (aboutToSleep && showAtNextSleep) {
    showAtNextSleep = false;
    if (presentDue) PresentNow();
    return;
  }
  if (presentDue && !FrameShown()) PresentNow();
}

// Sleeps until the deadline, or until a key waits when wakeOnKey is set,
// presenting a changed screen in the next frame: a sleep longer than a frame
// wakes for it when that frame begins, a shorter one shows it as it ends
// rather than wake twice (a loop of 15 ms steps shows every other step).
bool WaitUntil(Micros deadline, bool wakeOnKey) {
  for (;;) {
    PresentIfDue(Now() < deadline);
    Micros until = deadline;
    if (presentDue && deadline - Now() > kFrameInterval) until = NextFrame();
    bool keyWaiting = false;
    if (wakeOnKey) {
      keyWaiting = platform->keyboard.WaitForKey(until);
    } else {
      platform->clock.SleepUntil(until);
    }
    if (keyWaiting || Now() >= deadline) {
      PresentIfDue();
      if (keyWaiting) showAtNextSleep = true;
      return keyWaiting;
    }
  }
}

void CheckBreak() {
  if (!platform->keyboard.TakeBreak()) return;
  screen.WriteText("^C");
  screen.WriteLineBreak();
  presentDue = true;  // Terminate shows it
  Terminate(255);
}

// Every screen change goes through here: the break check, then the change.
template <typename Change>
void ChangeScreen(Change change) {
  CheckBreak();
  change();
  presentDue = true;
  PresentIfDue();
}

}  // namespace

void OpenConsole(Platform& newPlatform) {
  platform = &newPlatform;
  screen = Screen{};
  pendingKeyCode = -1;
  presentDue = false;
  lastPresent = Now() - kFrameInterval;
  showAtNextSleep = true;
  pollsWithoutWait = 0;
}

void CloseConsole() {
  if (platform == nullptr) return;
  if (presentDue) PresentNow();
  platform->speaker.StopTone(Now());
  platform = nullptr;
}

const Screen& ConsoleScreen() {
  return screen;
}

void SelectTextMode(bool colour) {
  ChangeScreen([&] { screen.SelectTextMode(colour); });
}
void SetWindow(int left, int top, int right, int bottom) {
  screen.SetWindow(left, top, right, bottom);
}
void ClearWindow() {
  ChangeScreen([] { screen.ClearWindow(); });
}
void ClearToLineEnd() {
  ChangeScreen([] { screen.ClearToLineEnd(); });
}
void InsertLine() {
  ChangeScreen([] { screen.InsertLine(); });
}
void MoveCursor(int column, int row) {
  screen.MoveCursor(column, row);
  presentDue = true;
}
int CursorColumn() {
  return screen.CursorColumn();
}
int CursorRow() {
  return screen.CursorRow();
}
void SetTextColour(int colour) {
  screen.SetTextColour(colour);
}
void SetTextBackground(int colour) {
  screen.SetTextBackground(colour);
}
void WriteText(std::string_view text) {
  ChangeScreen([&] { screen.WriteText(text); });
}
void WriteNumber(int number, int width) {
  ChangeScreen([&] { screen.WriteNumber(number, width); });
}
void WriteAt(int column, int row, std::string_view text) {
  MoveCursor(column, row);
  WriteText(text);
}
void WriteLineBreak() {
  ChangeScreen([] { screen.WriteLineBreak(); });
}
void SetOverscanColour(int colour) {
  ChangeScreen([&] { screen.SetOverscanColour(colour); });
}
void SetCursorLines(int startLine, int endLine) {
  ChangeScreen([&] { screen.SetCursorLines(startLine, endLine); });
}

bool KeyWaiting() {
  CheckBreak();
  if (pendingKeyCode >= 0) return true;
  Micros deadline = Now();
  if (++pollsWithoutWait > kPollsBeforeSleep) {
    deadline += pollsWithoutWait > kPollsBeforeFrameSleeps ? kFrameInterval : kPollSlice;
    if ((presentDue || FrameShown()) && lastPresent + kChangingLoopStep > deadline) {
      deadline = lastPresent + kChangingLoopStep;
    }
  }
  return WaitUntil(deadline, true);
}

std::uint8_t ReadKeyChar() {
  CheckBreak();
  pollsWithoutWait = 0;
  if (pendingKeyCode >= 0) {
    std::uint8_t code = static_cast<std::uint8_t>(pendingKeyCode);
    pendingKeyCode = -1;
    return code;
  }
  std::optional<Key> key;
  while (!(key = platform->keyboard.TakeKey())) {
    WaitUntil(kForever, true);
    CheckBreak();
  }
  if (key->hasCharacter) return key->value;
  pendingKeyCode = key->value;
  return kEscape;
}

namespace {

// The deadline of the last timed wait. A wait that starts right after it
// counts from that deadline rather than from the late wake-up, so a sound
// made of hundreds of short steps keeps its length.
Micros lastWaitDeadline = 0;
constexpr Micros kWakeUpLateness = 500;

Micros WaitStart() {
  const Micros now = Now();
  return now > lastWaitDeadline && now - lastWaitDeadline < kWakeUpLateness ? lastWaitDeadline
                                                                            : now;
}

}  // namespace

void StartTone(int hz) {
  if (hz < kLowestTone) return;
  platform->speaker.StartTone(hz, Now());
  lastWaitDeadline = WaitStart() + kToneChangeCost;
  platform->clock.SleepUntil(lastWaitDeadline);
}

void StopTone() {
  platform->speaker.StopTone(Now());
  lastWaitDeadline = WaitStart() + kToneChangeCost;
  platform->clock.SleepUntil(lastWaitDeadline);
}

void Pause(int milliseconds) {
  pollsWithoutWait = 0;
  lastWaitDeadline = WaitStart() + Micros{milliseconds} * 1000;
  WaitUntil(lastWaitDeadline, false);
}

// A 32-bit xorshift generator: small, fast, and uniform enough once reduced
// without modulo bias.
int RandomBelow(int n) {
  if (n <= 1) return 0;
  const std::uint32_t range = static_cast<std::uint32_t>(n);
  const std::uint32_t limit = UINT32_MAX - UINT32_MAX % range;
  std::uint32_t value;
  do {
    randomState ^= randomState << 13;
    randomState ^= randomState >> 17;
    randomState ^= randomState << 5;
    value = randomState;
  } while (value >= limit);
  return static_cast<int>(value % range);
}

void SeedRandom(std::uint32_t seed) {
  randomState = seed == 0 ? 0x9E3779B9u : seed;
}

void SeedRandomFromClock() {
  // Multiplied as unsigned, which wraps as defined: the microseconds of a
  // day times the constant pass the signed 64-bit range within the first hour.
  const auto micros = static_cast<std::uint64_t>(platform->clock.TimeOfDay());
  SeedRandom(static_cast<std::uint32_t>(micros * 2654435761u));
}

void Terminate(int exitCode) {
  CloseConsole();
  throw ProgramTerminated{exitCode};
}
