#pragma once

// The real platform: the screen shown in the terminal through ncursesw, keys
// read from it, time from the steady clock.

#include <array>
#include <deque>
#include <memory>

#include "console/platform.h"
#include "console/screen.h"

class CursesTerminal : public Terminal, public Keyboard, public Clock {
 public:
  // Fails with a message when stdin or stdout is not a terminal, or the
  // terminal type is unknown; the terminal is then left untouched.
  static std::unique_ptr<CursesTerminal> Open(std::string& error);
  ~CursesTerminal() override;

  void Present(const Screen& screen) override;

  bool WaitForKey(Micros deadline) override;
  std::optional<Key> TakeKey() override;
  bool TakeBreak() override;

  Micros Now() override;
  void SleepUntil(Micros deadline) override;
  std::int64_t TimeOfDay() override;

  // Restores the terminal and leaves the last screen on it; safe to call
  // more than once.
  void Close();

 private:
  CursesTerminal() = default;
  // Reads everything the terminal has sent into the key queue; waits at most
  // until the deadline for the first byte.
  void ReadInput(Micros deadline);
  void HandleCursesKey(int code);
  void Redraw();
  void DrawCell(int column, int row, const Cell& cell);
  void DrawMargin();
  void PlaceCursor();
  void PrintLastScreen();

  bool open_ = false;
  std::deque<Key> queued_;
  bool breakPressed_ = false;
  Screen shown_;
  bool shownValid_ = false;
  int originColumn_ = 0;  // where the 80x25 screen starts in the terminal
  int originRow_ = 0;
  int lastCursorStyle_ = -1;
  int colourCount_ = 0;
  std::array<bool, 1 + 16 * 16> pairReady_{};
};
