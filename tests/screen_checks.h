#pragma once

// Reading a screen as cells: a row's text, and texts at their positions in
// their colours.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "console/screen.h"

// Names a case run on both kinds of display.
inline std::string DisplayName(const ::testing::TestParamInfo<bool>& info) {
  return info.param ? "Colour" : "Monochrome";
}

// A row's characters, columns from..to inclusive, as code-page-437 bytes.
inline std::string Text(const Screen& screen, int row, int from = 1, int to = kScreenColumns) {
  return screen.RowText(row).substr(from - 1, to - from + 1);
}

inline Attribute Colours(int foreground, int background, bool blink = false) {
  return Attribute::Of(foreground, background, blink);
}

inline std::string Describe(Attribute attribute) {
  return "fg " + std::to_string(attribute.Foreground()) + " bg " +
         std::to_string(attribute.Background()) + (attribute.Blink() ? " blinking" : "");
}

// The text stands from (column, row) on, every cell of it in the colours.
inline ::testing::AssertionResult ShowsAt(const Screen& screen, int column, int row,
                                          std::string_view text, Attribute colours) {
  for (std::size_t index = 0; index < text.size(); ++index) {
    const int at = column + static_cast<int>(index);
    const Cell& cell = screen.At(at, row);
    if (cell.character != static_cast<std::uint8_t>(text[index]) || !(cell.attribute == colours)) {
      return ::testing::AssertionFailure()
             << "at (" << at << ", " << row << ") expected '" << text[index] << "' "
             << Describe(colours) << ", found '" << static_cast<char>(cell.character) << "' ("
             << int{cell.character} << ") " << Describe(cell.attribute) << "\nrow: \""
             << screen.RowText(row) << "\"";
    }
  }
  return ::testing::AssertionSuccess();
}

// The column of the row's last non-blank cell, 0 for a blank row.
inline int LastWrittenColumn(const Screen& screen, int row) {
  for (int column = kScreenColumns; column >= 1; --column) {
    if (screen.At(column, row).character != ' ') return column;
  }
  return 0;
}

// The column of the row's first non-blank cell, 0 for a blank row.
inline int FirstWrittenColumn(const Screen& screen, int row) {
  for (int column = 1; column <= kScreenColumns; ++column) {
    if (screen.At(column, row).character != ' ') return column;
  }
  return 0;
}
