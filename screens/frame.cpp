#include "screens/frame.h"

#include "console/console.h"
#include "console/cp437.h"
#include "console/palette.h"
#include "console/primitives.h"

namespace {

// The blank line that pushes the bottom edge from row 24 down to row 25.
constexpr int kInsertedRow = 8;

void WriteRule(int row) {
  MoveCursor(2, row);
  for (int column = 2; column < kScreenColumns; ++column) WriteText(cp437::kDoubleHorizontal);
}

}  // namespace

void DrawScreenFrame(const FrameColours& colours, std::initializer_list<int> ruleRows) {
  SetForeground(colours.foreground, colours.foregroundMono);
  SetBackground(colours.background, colours.backgroundMono);
  // The bottom edge belongs on row 25, but writing its last cell would scroll
  // the screen: it is drawn on row 24 and pushed down by a blank line, as are
  // the rules below that line.
  WriteRule(1);
  for (int row : ruleRows) WriteRule(row < kInsertedRow ? row : row - 1);
  WriteRule(kScreenRows - 1);
  WriteAt(1, 1, cp437::kTopLeft);
  WriteAt(kScreenColumns, 1, cp437::kTopRight);
  WriteAt(1, kScreenRows - 1, cp437::kBottomLeft);
  WriteAt(kScreenColumns, kScreenRows - 1, cp437::kBottomRight);

  SetBackground(colour::kBlack, colour::kBlack);
  MoveCursor(1, kInsertedRow);
  InsertLine();

  SetBackground(colours.background, colours.backgroundMono);
  for (int row = 2; row < kScreenRows; ++row) {
    WriteAt(1, row, cp437::kSingleVertical);
    WriteAt(kScreenColumns, row, cp437::kSingleVertical);
  }
  for (int row : ruleRows) {
    WriteAt(1, row, cp437::kSeparatorLeft);
    WriteAt(kScreenColumns, row, cp437::kSeparatorRight);
  }
}
