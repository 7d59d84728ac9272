#include "console/screen.h"

#include <gtest/gtest.h>

namespace {

Screen Filled(char character) {
  Screen screen;
  for (Cell& cell : screen.cells) cell.character = static_cast<std::uint8_t>(character);
  return screen;
}

}  // namespace

TEST(ScreenCursor, PositionsAreWindowRelativeAndOutsideMovesAreIgnored) {
  Screen screen;
  screen.SetWindow(2, 4, 79, 22);
  EXPECT_EQ(screen.CursorColumn(), 1);
  EXPECT_EQ(screen.CursorRow(), 1);
  EXPECT_EQ(screen.cursorScreenColumn, 2);
  EXPECT_EQ(screen.cursorScreenRow, 4);

  screen.MoveCursor(5, 3);
  EXPECT_EQ(screen.cursorScreenColumn, 6);
  EXPECT_EQ(screen.cursorScreenRow, 6);

  struct Outside {
    int column, row;
  };
  for (Outside outside : {Outside{0, 1}, {1, 0}, {79, 1}, {1, 20}, {-3, 5}}) {
    screen.MoveCursor(outside.column, outside.row);
    EXPECT_EQ(screen.CursorColumn(), 5) << outside.column << "," << outside.row;
    EXPECT_EQ(screen.CursorRow(), 3) << outside.column << "," << outside.row;
  }
  screen.MoveCursor(78, 19);
  EXPECT_EQ(screen.cursorScreenColumn, 79);
  EXPECT_EQ(screen.cursorScreenRow, 22);
}

TEST(ScreenWrite, WrapsAfterTheWindowsLastColumnAndScrollsOnlyInsideTheWindow) {
  Screen screen = Filled('.');
  screen.SetWindow(11, 5, 20, 7);
  screen.MoveCursor(8, 3);
  screen.WriteText("abc");  // c lands in the window's last column of its bottom row
  EXPECT_EQ(screen.RowText(7).substr(10, 10), "          ");
  EXPECT_EQ(screen.RowText(6).substr(10, 10), ".......abc");
  EXPECT_EQ(screen.CursorColumn(), 1);
  EXPECT_EQ(screen.CursorRow(), 3);
  EXPECT_EQ(screen.RowText(4), std::string(80, '.'));
  EXPECT_EQ(screen.RowText(8), std::string(80, '.'));
  EXPECT_EQ(screen.RowText(6).substr(0, 10), "..........");
}

TEST(ScreenWrite, TheBottomRightCellScrollsTheWholeScreenAtOnce) {
  Screen screen;
  screen.MoveCursor(1, 1);
  screen.WriteText("top");
  screen.MoveCursor(80, 25);
  screen.WriteText("X");
  EXPECT_EQ(screen.RowText(24).substr(79), "X");
  EXPECT_EQ(screen.RowText(25), std::string(80, ' '));
  EXPECT_NE(screen.RowText(1).substr(0, 3), "top");
  EXPECT_EQ(screen.CursorColumn(), 1);
  EXPECT_EQ(screen.CursorRow(), 25);
}

TEST(ScreenWrite, LineBreakGoesToColumnOneAndScrollsOnTheBottomRow) {
  Screen screen = Filled('.');
  screen.SetWindow(1, 1, 80, 3);
  screen.MoveCursor(40, 2);
  screen.WriteLineBreak();
  EXPECT_EQ(screen.CursorColumn(), 1);
  EXPECT_EQ(screen.CursorRow(), 3);
  screen.WriteText("last");
  screen.WriteLineBreak();
  EXPECT_EQ(screen.CursorRow(), 3);
  EXPECT_EQ(screen.RowText(2).substr(0, 5), "last.");
  EXPECT_EQ(screen.RowText(3), std::string(80, ' '));
  EXPECT_EQ(screen.RowText(4), std::string(80, '.'));
}

TEST(ScreenWrite, NumbersArePaddedOnTheLeftAndNeverCut) {
  struct Case {
    int number, width;
    std::string shown;
  };
  for (const Case& c : {Case{7, 3, "  7"},
                        {42, 3, " 42"},
                        {100, 3, "100"},
                        {12345, 3, "12345"},
                        {-5, 3, " -5"},
                        {0, 0, "0"}}) {
    Screen screen;
    screen.WriteNumber(c.number, c.width);
    EXPECT_EQ(screen.RowText(1).substr(0, c.shown.size() + 1), c.shown + " ") << c.number;
  }
}

TEST(ScreenClear, ClearsUseTheCurrentColoursAndStayInsideTheWindow) {
  Screen screen = Filled('.');
  screen.SetTextBackground(4);
  screen.SetWindow(3, 2, 10, 4);
  screen.MoveCursor(5, 2);
  screen.ClearToLineEnd();
  EXPECT_EQ(screen.RowText(3).substr(0, 12), "......    ..");
  EXPECT_EQ(screen.At(7, 3).attribute.Background(), 4);
  EXPECT_EQ(screen.CursorColumn(), 5);

  screen.ClearWindow();
  EXPECT_EQ(screen.RowText(2).substr(0, 12), "..        ..");
  EXPECT_EQ(screen.RowText(5).substr(0, 12), "............");
  EXPECT_EQ(screen.CursorColumn(), 1);
  EXPECT_EQ(screen.CursorRow(), 1);
}

TEST(ScreenInsertLine, MovesRowsDownInsideTheWindowAndLosesTheBottomOne) {
  Screen screen;
  for (int row = 1; row <= 25; ++row) {
    screen.MoveCursor(1, row);
    screen.WriteText(std::string(1, static_cast<char>('A' + row - 1)));
  }
  screen.SetWindow(1, 5, 40, 10);
  screen.MoveCursor(3, 2);  // screen row 6
  screen.InsertLine();
  EXPECT_EQ(screen.RowText(5)[0], 'E');
  EXPECT_EQ(screen.RowText(6)[0], ' ');
  EXPECT_EQ(screen.RowText(7)[0], 'F');
  EXPECT_EQ(screen.RowText(10)[0], 'I');  // J was lost
  EXPECT_EQ(screen.RowText(11)[0], 'K');
  EXPECT_EQ(screen.CursorColumn(), 3);
  EXPECT_EQ(screen.CursorRow(), 2);
}

TEST(ScreenColours, ForegroundSixteenAndAboveBlinksAndBackgroundWrapsAtEight) {
  struct Case {
    int colour;
    int foreground;
    bool blink;
  };
  for (const Case& c :
       {Case{0, 0, false}, {15, 15, false}, {16, 0, true}, {25, 9, true}, {31, 15, true}}) {
    Screen screen;
    screen.SetTextBackground(3);
    screen.SetTextColour(c.colour);
    EXPECT_EQ(screen.attribute.Foreground(), c.foreground) << c.colour;
    EXPECT_EQ(screen.attribute.Blink(), c.blink) << c.colour;
    EXPECT_EQ(screen.attribute.Background(), 3) << c.colour;
  }
  Screen screen;
  screen.SetTextColour(30);
  screen.SetTextBackground(12);
  EXPECT_EQ(screen.attribute.Background(), 4);
  EXPECT_EQ(screen.attribute.Foreground(), 14);
  EXPECT_TRUE(screen.attribute.Blink());
}

TEST(ScreenMode, SelectingATextModeResetsWindowAndBorder) {
  Screen screen;
  screen.SetWindow(2, 2, 10, 10);
  screen.SetOverscanColour(5);
  screen.SelectTextMode(false);
  EXPECT_FALSE(screen.colourTextMode);
  EXPECT_EQ(screen.overscanColour, 0);
  EXPECT_EQ(screen.window.Width(), 80);
  EXPECT_EQ(screen.window.Height(), 25);
}

TEST(ScreenText, ShowsCodePage437AsUnicode) {
  Screen screen;
  screen.WriteText("\xDB\xDC\xDF\xCD\x10\x11\xB3");
  EXPECT_EQ(screen.ToString().substr(0, 21), "█▄▀═►◄│");
}
