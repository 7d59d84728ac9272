#include "console/screen.h"

#include <algorithm>

#include "console/cp437.h"

void Screen::SelectTextMode(bool colour) {
  colourTextMode = colour;
  window = Window{};
  cursorScreenColumn = 1;
  cursorScreenRow = 1;
  overscanColour = 0;
}

void Screen::SetWindow(int left, int top, int right, int bottom) {
  if (left < 1 || top < 1 || right > kScreenColumns || bottom > kScreenRows || left > right ||
      top > bottom) {
    return;
  }
  window = {left, top, right, bottom};
  cursorScreenColumn = left;
  cursorScreenRow = top;
}

void Screen::FillRow(int row, int fromColumn, int toColumn) {
  for (int column = fromColumn; column <= toColumn; ++column) At(column, row) = {' ', attribute};
}

void Screen::ClearWindow() {
  for (int row = window.top; row <= window.bottom; ++row) FillRow(row, window.left, window.right);
  cursorScreenColumn = window.left;
  cursorScreenRow = window.top;
}

void Screen::ClearToLineEnd() {
  FillRow(cursorScreenRow, cursorScreenColumn, window.right);
}

void Screen::InsertLine() {
  for (int row = window.bottom; row > cursorScreenRow; --row) {
    std::copy_n(&At(window.left, row - 1), window.Width(), &At(window.left, row));
  }
  FillRow(cursorScreenRow, window.left, window.right);
}

void Screen::MoveCursor(int column, int row) {
  if (column < 1 || row < 1 || column > window.Width() || row > window.Height()) return;
  cursorScreenColumn = window.left + column - 1;
  cursorScreenRow = window.top + row - 1;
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
  cursorScreenColumn = window.left;
  if (cursorScreenRow == window.bottom) {
    ScrollWindowUp();
  } else {
    ++cursorScreenRow;
  }
}

void Screen::WriteText(std::string_view text) {
  for (char character : text) {
    At(cursorScreenColumn, cursorScreenRow) = {static_cast<std::uint8_t>(character), attribute};
    if (cursorScreenColumn == window.right) {
      NextRow();
    } else {
      ++cursorScreenColumn;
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
