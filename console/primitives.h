#pragma once

// The small operations every screen uses: colours, border and cursor shape
// chosen for the display kind, the keyboard flush and the key click.

#include <cstdint>

// True for a colour display. In the game, written by the display prompt
// only; the headless runs, and the tests and benchmarks that play no run,
// set it themselves.
extern bool colourDisplay;

enum CursorShape : int { kCursorNormal = 1, kCursorBlock = 2, kCursorHidden = 3 };

void SetForeground(std::uint8_t colour, std::uint8_t mono);
void SetBackground(std::uint8_t colour, std::uint8_t mono);
void SetBorder(std::uint8_t colour);
void SetCursorShape(CursorShape shape);
void FlushKeyboard();
void Click();
