#pragma once

// The real platform: the screen shown in the terminal through ncursesw, keys
// read from it, time from the steady clock.

#include <termios.h>

#include <array>
#include <deque>
#include <memory>
#include <string>

#include "console/screen.h"
#include "platform/platform.h"
#include "platform/terminal/terminal_signals.h"

class CursesTerminal : public Terminal, public Keyboard, public Clock {
 public:
  // Fails with a message when stdin or stdout is not a terminal, or the
  // terminal type is unknown or cannot place its cursor; the terminal is then
  // left untouched.
  static std::unique_ptr<CursesTerminal> Open(std::string& error);
  ~CursesTerminal() override;

  // While the terminal is smaller than the screen it shows a note with the
  // size needed instead, keeps the latest screen for when it is large
  // enough again, and lets no key through that arrives meanwhile.
  void Present(const Screen& screen) override;

  // The waits also follow resizes, Ctrl-Z, the signals and, where the
  // terminal cannot blink, the blinking cells.
  bool WaitForKey(Micros deadline) override;
  std::optional<Key> TakeKey() override;
  bool TakeBreak() override;

  Micros Now() override;
  void SleepUntil(Micros deadline) override;
  std::int64_t TimeOfDay() override;

  // Restores the terminal (modes, colours, cursor) and leaves the last
  // screen on it with the shell prompt below; safe to call more than once.
  // The program is ending with `exitCode`, so should the terminal no longer
  // take output, the end comes all the same, soon.
  void Close(int exitCode = 0);

 private:
  CursesTerminal() = default;

  enum class Colours { kNone, kEight, kSixteen, k256, kDirect };
  struct Glyph {
    wchar_t character = L' ';
    unsigned extraAttributes = 0;  // the alternate character set, for line drawing
    friend bool operator==(const Glyph&, const Glyph&) = default;
  };
  // How one cell is shown: the curses attributes and colour pair, the
  // terminal's colour numbers (-1 without colour), and the glyph.
  struct CellLook {
    unsigned attributes = 0;
    int pair = 0;
    int foreground = -1;
    int background = -1;
    Glyph glyph;
    friend bool operator==(const CellLook&, const CellLook&) = default;
  };

  void Start();
  // Sleeps in the kernel until input, a signal, the deadline or an inner
  // timer (an Esc's wait, a blink), then handles whatever came.
  void ReadInput(Micros deadline);
  void ReadBytes();
  void DecodeInput();
  void HandleSignals();
  void Suspend();
  void Resume();
  void FollowSize();
  bool TooSmall() const;

  CellLook LookAt(int column, int row);
  bool InUnderlinedRun(int column, int row) const;
  int PairFor(int foreground, int background);
  int TerminalColour(int pcColour) const;
  void DrawScreen(bool everything);
  void DrawLook(int terminalRow, int terminalColumn, const CellLook& look);
  void DrawMargin();
  void DrawSizeNote();
  void PlaceCursor();
  void SendCursorStyle();
  bool SelfBlinking() const;
  void FollowBlink();

  void LeaveScreen();
  int RowsToKeep() const;
  void PrintLastScreen();
  void PlacePromptBelowScreen();

  bool open_ = false;
  termios shellModes_{};
  bool utf8_ = false;
  Colours colours_ = Colours::kNone;
  bool terminalBlinks_ = false;
  bool alternateScreen_ = false;
  bool cursorStyles_ = false;
  std::array<Glyph, 256> glyphs_{};
  std::array<int, 16 * 16> pairs_{};
  int nextPair_ = 1;

  std::string input_;  // bytes read but not yet whole keys
  Micros inputArrived_ = 0;
  std::deque<Key> queued_;
  bool breakPressed_ = false;

  Screen shown_;
  std::array<CellLook, kScreenColumns * kScreenRows> drawn_{};
  Screen lookedAt_;        // the cells the looks in drawn_ were worked out from
  bool onScreen_ = false;  // the terminal shows shown_ as drawn
  bool blinkVisible_ = true;
  bool hasBlinkingCells_ = false;
  int originColumn_ = 0;  // where the 80x25 screen starts in the terminal
  int originRow_ = 0;
  int cursorStyleSent_ = -1;
};
