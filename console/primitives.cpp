#include "console/primitives.h"

#include "console/console.h"

bool colourDisplay = true;

namespace {

struct ScanLines {
  int start;
  int end;
};

// Indexed by shape 1 to 3: normal, block, hidden.
constexpr ScanLines kColourCursor[] = {{7, 7}, {0, 8}, {kCursorOffBit, 0}};
constexpr ScanLines kMonoCursor[] = {{12, 13}, {0, 14}, {kCursorOffBit, 0}};

}  // namespace

void SetForeground(std::uint8_t colour, std::uint8_t mono) {
  SetTextColour(colourDisplay ? colour : mono);
}

void SetBackground(std::uint8_t colour, std::uint8_t mono) {
  SetTextBackground(colourDisplay ? colour : mono);
}

void SetBorder(std::uint8_t colour) {
  if (colourDisplay) SetOverscanColour(colour);
}

void SetCursorShape(CursorShape shape) {
  const ScanLines& lines = (colourDisplay ? kColourCursor : kMonoCursor)[shape - 1];
  SetCursorLines(lines.start, lines.end);
}

void FlushKeyboard() {
  // A flush that follows a loop of polls still returns at once.
  while (KeyWaitingNow()) ReadKeyChar();
}

void Click() {
  StartTone(350);
  Pause(40);
  StopTone();
  Pause(50);
}
