#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

inline constexpr int kScreenColumns = 80;
inline constexpr int kScreenRows = 25;
// A cursor start line with this bit set hides the cursor; the line numbers
// themselves are the five bits below it.
inline constexpr int kCursorOffBit = 0x20;
inline constexpr int kCursorLineBits = 0x1F;

// The attribute byte of the PC text screen: foreground in bits 0-3,
// background in bits 4-6, blink in bit 7.
struct Attribute {
  std::uint8_t value = 0x07;

  int Foreground() const { return value & 0x0F; }
  int Background() const { return (value >> 4) & 0x07; }
  bool Blink() const { return (value & 0x80) != 0; }
  static Attribute Of(int foreground, int background, bool blink) {
    return {static_cast<std::uint8_t>((foreground & 0x0F) | ((background & 0x07) << 4) |
                                      (blink ? 0x80 : 0))};
  }
  friend bool operator==(const Attribute&, const Attribute&) = default;
};

struct Cell {
  std::uint8_t character = ' ';
  Attribute attribute;
  friend bool operator==(const Cell&, const Cell&) = default;
};

// Runs of cells compared by their bytes: the presenters compare every row at
// every present, and a cell has no padding.
static_assert(std::has_unique_object_representations_v<Cell>);
inline bool SameCells(const Cell* a, const Cell* b, std::size_t count) {
  return std::memcmp(a, b, count * sizeof(Cell)) == 0;
}

// Screen coordinates, inclusive, counted from 1.
struct Window {
  int left = 1;
  int top = 1;
  int right = kScreenColumns;
  int bottom = kScreenRows;
  int Width() const { return right - left + 1; }
  int Height() const { return bottom - top + 1; }
};

// The whole state of the PC text screen as a plain value: cells, output
// window, cursor, current colours, text mode, overscan (border) colour and
// cursor scan lines. Positions taken and given by the operations are
// relative to the window; the fields keep the cursor in screen coordinates.
struct Screen {
  std::array<Cell, kScreenColumns * kScreenRows> cells{};
  Window window;
  int cursorScreenColumn = 1;
  int cursorScreenRow = 1;
  Attribute attribute;
  // The text mode SelectTextMode chose: colour, or black and white (shown
  // as a monochrome monitor shows it).
  bool colourTextMode = true;
  int overscanColour = 0;
  int cursorStartLine = 6;
  int cursorEndLine = 7;

  Cell& At(int column, int row) { return cells[(row - 1) * kScreenColumns + (column - 1)]; }
  const Cell& At(int column, int row) const {
    return cells[(row - 1) * kScreenColumns + (column - 1)];
  }

  void SelectTextMode(bool colour);
  void SetWindow(int left, int top, int right, int bottom);
  void ClearWindow();
  void ClearToLineEnd();
  void InsertLine();
  void MoveCursor(int column, int row);
  int CursorColumn() const { return cursorScreenColumn - window.left + 1; }
  int CursorRow() const { return cursorScreenRow - window.top + 1; }
  void SetTextColour(int colour);
  void SetTextBackground(int colour);
  void WriteText(std::string_view text);
  void WriteNumber(int number, int width);
  void WriteLineBreak();
  void SetOverscanColour(int colour) { overscanColour = colour & 0x0F; }
  void SetCursorLines(int startLine, int endLine) {
    cursorStartLine = startLine;
    cursorEndLine = endLine;
  }
  bool CursorHidden() const { return (cursorStartLine & kCursorOffBit) != 0; }

  // One row's characters as text (code-page-437 bytes, one per cell).
  std::string RowText(int row) const;
  // The whole screen, 25 rows of 80 characters joined by newlines, with
  // code-page-437 characters as their Unicode look-alikes.
  std::string ToString() const;

 private:
  void FillRow(int row, int fromColumn, int toColumn);
  void ScrollWindowUp();
  void NextRow();
};
