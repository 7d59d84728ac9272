#pragma once

// The text console the game writes through: the PC's text screen, keyboard,
// speaker, timer and random generator, as global procedures over one screen
// and one platform.

#include <cstdint>
#include <string_view>

#include "console/screen.h"
#include "platform/platform.h"

// Thrown by Terminate; the entry point (or a test harness) catches it, so a
// run ends by unwinding rather than by exit().
struct ProgramTerminated {
  int exitCode;
};

// A tone change takes this long on the clock, as a speaker port write did on
// the PC; it gives the refusal sweep's 491 changes about 0.1 s.
inline constexpr Micros kToneChangeCost = 200;
void OpenConsole(Platform& platform);
void CloseConsole();
// With noFlash set (--no-flash), an animating screen is shown at most three
// times a second; a screen that answers a key is still shown at once. It
// holds from the call on, across consoles, until set again.
void SetNoFlash(bool noFlash);
const Screen& ConsoleScreen();

void SelectTextMode(bool colour);
void SetWindow(int left, int top, int right, int bottom);
void ClearWindow();
void ClearToLineEnd();
void InsertLine();
void MoveCursor(int column, int row);
int CursorColumn();
int CursorRow();
void SetTextColour(int colour);
void SetTextBackground(int colour);
void WriteText(std::string_view text);
void WriteNumber(int number, int width);
void WriteLineBreak();
// MoveCursor, then WriteText.
void WriteAt(int column, int row, std::string_view text);
bool KeyWaiting();
// Whether a key waits, looked at once without the rest that a loop of polls
// takes: for a look that ends a wait rather than a pass of one.
bool KeyWaitingNow();
std::uint8_t ReadKeyChar();
void StartTone(int hz);
void StopTone();
void Pause(int milliseconds);
int RandomBelow(int n);
void SeedRandomFromClock();
[[noreturn]] void Terminate(int exitCode);
void SetOverscanColour(int colour);
void SetCursorLines(int startLine, int endLine);

// The random generator's state, for tests that replay a sequence.
void SeedRandom(std::uint32_t seed);
