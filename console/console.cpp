#include "console/console.h"

#include <algorithm>

#include "console/refresh.h"

namespace {

// The naive baseline the benchmarks measure against is this file built with
// ZARN_NAIVE_BASELINE=1: polls that never sleep, and every change shown at
// once. Its other half, the whole repaint at every present, is
// bench/naive_repaint.cpp.
#ifndef ZARN_NAIVE_BASELINE
#define ZARN_NAIVE_BASELINE 0
#endif
constexpr bool kNaive = ZARN_NAIVE_BASELINE;

// One present a frame at most: the clock is cut into frames as long as the
// PC's refresh (rounded up to the microsecond, so a little slower than the
// display's own frames), so that a loop of 15 ms steps has every step shown
// at once, however late each of its wake-ups.
constexpr Micros kFrameInterval = StartOfFrame(1);
// With --no-flash the presents of an animating screen are this far apart at
// least, so that nothing on it changes more than three times a second.
constexpr Micros kNoFlashInterval = 333'334;

Screen screen;
Platform* platform = nullptr;
// The key code of a key without a character, read as kEscape and waiting to
// be read next.
int pendingKeyCode = -1;
bool noFlash = false;

// The screen is shown when the game waits, not as it writes: a loop's pass
// is whole once it pauses or polls with a sleep, and a tone shows what was
// written before it sounds.
bool presentDue = false;
Micros lastPresent = 0;
// Set at the start and when a key arrives, as the player then looks for the
// screen's answer: the next present is made at once, however soon after the
// last one.
bool presentAtOnce = true;

// Busy-waiting loops poll with no pause between polls. After a few polls in
// a row, a poll sleeps: a loop that changes the screen between polls is given
// 20 steps a second, each one shown; a loop that changes nothing sleeps in slices,
// and once it has changed nothing for a while it is a screen waiting for the
// player: it rests, a pass a second, so that what it draws per pass still
// grows with the player's time (the platform wakes for its own needs, such
// as a blink, without waking the loop). A resting pass waits on to the next
// frame where the text blinks, as the cursor does then too, so a screen that
// blinks wakes once for both. A key or the break ends any sleep at once, so
// the sleeps bound only how often the loop runs.
constexpr int kPollsBeforeSleep = 4;
constexpr Micros kPollSlice = 7'000;
constexpr Micros kQuietBeforeRest = 200'000;
constexpr Micros kRestingPass = 1'000'000;
constexpr Micros kChangingLoopStep = 50'000;
int pollsWithoutWait = 0;
bool changedSincePoll = false;
Micros quietSince = -1;  // the first poll of a run of polls that found nothing changed

// The deadline of the last timed wait. A wait that starts right after it
// counts from that deadline rather than from the late wake-up, so a sound
// made of hundreds of short steps keeps its length. A terminal's sleep ends
// some tens of microseconds late, a browser's timer, which runs whole
// milliseconds, up to a millisecond and more; a wake-up later than that is a
// stall, which the waits after it do not make up for.
Micros lastWaitDeadline = 0;
constexpr Micros kWakeUpLateness = 2'000;

std::uint32_t randomState = 1;

Micros Now() {
  return platform->clock.Now();
}

// The present counts from when it began, `now`.
void PresentNow(Micros now) {
  platform->display.Present(screen);
  presentDue = false;
  presentAtOnce = false;
  lastPresent = now;
}

void PresentNow() {
  PresentNow(Now());
}

Micros EarliestPresent() {
  if (presentAtOnce || kNaive) return 0;
  if (noFlash) return lastPresent + kNoFlashInterval;
  return (lastPresent / kFrameInterval + 1) * kFrameInterval;
}

Micros WaitStart() {
  const Micros now = Now();
  return now > lastWaitDeadline && now - lastWaitDeadline < kWakeUpLateness ? lastWaitDeadline
                                                                            : now;
}

void CheckBreak() {
  if (!platform->keyboard.TakeBreak()) return;
  screen.WriteText("^C");
  screen.WriteLineBreak();
  presentDue = true;  // Terminate shows it
  Terminate(255);
}

// Sleeps until the deadline, or until a key waits when wakeOnKey is set;
// the break ends it at once. A changed screen is shown before the sleep, or
// as soon during it as it may be; a wait that is only a look (its deadline
// has come) shows nothing, as the pass it belongs to goes on.
bool WaitUntil(Micros deadline, bool wakeOnKey) {
  for (;;) {
    const Micros now = Now();
    if (now >= deadline) return wakeOnKey && platform->keyboard.WaitForKey(deadline);
    if (presentDue && now >= EarliestPresent()) PresentNow(now);
    const Micros until = presentDue ? std::min(deadline, EarliestPresent()) : deadline;
    if (wakeOnKey) {
      if (platform->keyboard.WaitForKey(until)) {
        presentAtOnce = true;
        return true;
      }
    } else {
      platform->clock.SleepUntil(until);
      CheckBreak();
    }
  }
}

// Every screen change goes through here: the break check, then the change.
template <typename Change>
void ChangeScreen(Change change) {
  CheckBreak();
  change();
  presentDue = true;
  changedSincePoll = true;
  if (kNaive) PresentNow();
}

}  // namespace

void OpenConsole(Platform& newPlatform) {
  platform = &newPlatform;
  screen = Screen{};
  pendingKeyCode = -1;
  presentDue = false;
  lastPresent = Now();
  presentAtOnce = true;
  pollsWithoutWait = 0;
  changedSincePoll = false;
  quietSince = -1;
  // No wait of an earlier console counts: the first wait starts from its call.
  lastWaitDeadline = Now() - kWakeUpLateness;
}

void SetNoFlash(bool on) {
  noFlash = on;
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
  const Micros now = Now();
  if (changedSincePoll) {
    quietSince = -1;
  } else if (quietSince < 0) {
    quietSince = now;
  }
  changedSincePoll = false;
  Micros deadline = now;
  if (!kNaive && ++pollsWithoutWait > kPollsBeforeSleep) {
    if (quietSince < 0) {
      // The pass is whole: it is shown, and the loop's next step follows.
      if (presentDue && now >= EarliestPresent()) PresentNow(now);
      deadline = std::max(now, lastPresent + (noFlash ? kNoFlashInterval : kChangingLoopStep));
    } else if (now - quietSince < kQuietBeforeRest) {
      deadline = now + kPollSlice;
    } else {
      deadline = NextBlinkChange(now + kRestingPass - 1, kTextBlinkFrames);
    }
  }
  const bool waiting = WaitUntil(deadline, true);
  CheckBreak();
  return waiting;
}

bool KeyWaitingNow() {
  CheckBreak();
  return pendingKeyCode >= 0 || platform->keyboard.WaitForKey(Now());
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

void StartTone(int hz) {
  if (hz < kLowestTone) return;
  if (presentDue) PresentNow();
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
  CheckBreak();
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
