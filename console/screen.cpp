#include "console/screen.h"

#include <algorithm>

void Screen::SelectTextMode(bool colour) {
  colourMode = colour;
  window = Window{};
  cursorColumn = 1;
  cursorRow = 1;
  border = 0;
}

void Screen::SetWindow(int left, int top, int right, int bottom) {
  if (left < 1 || top < 1 || right > kScreenColumns || bottom > kScreenRows || left > right ||
      top > bottom) {
    return;
  }
  window = {left, top, right, bottom};
  cursorColumn = left;
  cursorRow = top;
}

void Screen::FillRow(int row, int fromColumn, int toColumn) {
  for (int column = fromColumn; column <= toColumn; ++column) At(column, row) = {' ', attribute};
}

void Screen::ClearWindow() {
  for (int row = window.top; row <= window.bottom; ++row) FillRow(row, window.left, window.right);
  cursorColumn = window.left;
  cursorRow = window.top;
}

void Screen::ClearToLineEnd() {
  FillRow(cursorRow, cursorColumn, window.right);
}

void Screen::InsertLine() {
  for (int row = window.bottom; row > cursorRow; --row) {
    std::copy_n(&At(window.left, row - 1), window.Width(), &At(window.left, row));
  }
  FillRow(cursorRow, window.left, window.right);
}

void Screen::MoveCursor(int column, int row) {
  if (column < 1 || row < 1 || column > window.Width() || row > window.Height()) return;
  cursorColumn = window.left + column - 1;
  cursorRow = window.top + row - 1;
}

void Screen::SetTextColour(int colour) {
  attribute = Attribute::Of(colour % 16, attribute.Background(), colour >= 16);
}

void Screen::SetTextBackground(int colour) {
  attribute = Attribute::Of(attribute.Foreground(), colour % 8, attribute.Blink());
}

void Screen::ScrollWindowUp() {
  for (int row = window.top; row < window.bottom; ++row) {
    std::copy_n(&At(window.left, row + 1), window.Width(), &At(window.left, row));
  }
  FillRow(window.bottom, window.left, window.right);
}

void Screen::NextRow() {
  cursorColumn = window.left;
  if (cursorRow == window.bottom) {
    ScrollWindowUp();
  } else {
    ++cursorRow;
  }
}

void Screen::WriteText(std::string_view text) {
  for (char character : text) {
    At(cursorColumn, cursorRow) = {static_cast<std::uint8_t>(character), attribute};
    if (cursorColumn == window.right) {
      NextRow();
    } else {
      ++cursorColumn;
    }
  }
}

void Screen::WriteNumber(int number, int width) {
  std::string digits = std::to_string(number);
  if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), ' ');
  WriteText(digits);
}

void Screen::WriteLineBreak() {
  NextRow();
}

std::string Screen::RowText(int row) const {
  std::string text;
  for (int column = 1; column <= kScreenColumns; ++column) {
    text += static_cast<char>(At(column, row).character);
  }
  return text;
}

std::string Screen::ToString() const {
  std::string text;
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      text += Cp437ToUtf8(At(column, row).character);
    }
    if (row < kScreenRows) text += '\n';
  }
  return text;
}
