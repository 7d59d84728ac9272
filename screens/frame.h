#pragma once

// The double-lined frame round the whole screen that the board and the
// ordering screen share.

#include <cstdint>
#include <initializer_list>

struct FrameColours {
  std::uint8_t foreground;
  std::uint8_t foregroundMono;
  std::uint8_t background;
  std::uint8_t backgroundMono;
};

// Draws the frame on a screen cleared in black: the top edge on row 1, the
// bottom edge on row 25, the walls between them, and a double rule across
// each of `ruleRows` (rows of the finished frame from 2 to 24, except row 8,
// where the blank line goes that pushes the bottom edge down), its ends
// joined to the walls.
void DrawScreenFrame(const FrameColours& colours, std::initializer_list<int> ruleRows);
