#include "game/board.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "console/primitives.h"
#include "game/game_state.h"
#include "tests/game_fixture.h"
#include "tests/screen_checks.h"

namespace game_test {
namespace {

// What one cell of the board must hold. Blank cells of the cleared screen
// and of the inserted line have no foreground of their own to check.
struct ExpectedCell {
  std::uint8_t character;
  std::optional<int> foreground;
  int background;
};

constexpr Pair kFrameFg{2, 0}, kFrameBg{1, 7};
constexpr Pair kInsideBg{0, 0};
constexpr Pair kStatusBg{1, 7}, kTitleFg{15, 0}, kLabelFg{11, 0};
constexpr Pair kHelpBg{1, 0}, kHelpFg{12, 7}, kHelpKeyFg{14, 15};
constexpr Pair kPromptFg{2, 7};
constexpr Pair kBoxFg{14, 0}, kBoxBg{4, 7};

struct Placed {
  int column, row;
  std::string_view text;
  Pair foreground, background;
};

// The texts of the board at their places, as the layout gives them.
constexpr Placed kTexts[] = {
    {2, 2, "ZARN TRIVIA - VOLUME I", kTitleFg, kStatusBg},
    {29, 2, "Question:", kLabelFg, kStatusBg},
    {46, 2, "Correct:", kLabelFg, kStatusBg},
    {63, 2, "Bonus Credits:", kLabelFg, kStatusBg},
    {13, 24, "Press ", kHelpFg, kHelpBg},
    {19, 24, "1", kHelpKeyFg, kHelpBg},
    {20, 24, ", ", kHelpFg, kHelpBg},
    {22, 24, "2", kHelpKeyFg, kHelpBg},
    {23, 24, ", ", kHelpFg, kHelpBg},
    {25, 24, "3 ", kHelpKeyFg, kHelpBg},
    {27, 24, "or ", kHelpFg, kHelpBg},
    {30, 24, "4", kHelpKeyFg, kHelpBg},
    {31, 24, " to pick your answer.   Hit ", kHelpFg, kHelpBg},
    {59, 24, "Q ", kHelpKeyFg, kHelpBg},
    {61, 24, "to quit.", kHelpFg, kHelpBg},
    {34, 5, "Your question:", kPromptFg, kInsideBg},
    {2, 10, "Which answer do you choose:", kPromptFg, kInsideBg},
    {2, 12, " 1 ", kBoxFg, kBoxBg},
    {2, 14, " 2 ", kBoxFg, kBoxBg},
    {2, 16, " 3 ", kBoxFg, kBoxBg},
    {2, 18, " 4 ", kBoxFg, kBoxBg},
};

std::optional<std::uint8_t> FrameCharacter(int column, int row) {
  const bool left = column == 1, right = column == 80;
  switch (row) {
    case 1:
      return left ? 213 : right ? 184 : 205;
    case 3:
    case 23:
      return left ? 198 : right ? 181 : 205;
    case 25:
      return left ? 212 : right ? 190 : 205;
    default:
      if (left || right) return 179;
      return std::nullopt;
  }
}

ExpectedCell ExpectedBoardCell(int column, int row, bool colour) {
  if (auto frame = FrameCharacter(column, row)) {
    return {*frame, kFrameFg.For(colour), kFrameBg.For(colour)};
  }
  for (const Placed& text : kTexts) {
    const int offset = column - text.column;
    if (row == text.row && offset >= 0 && offset < static_cast<int>(text.text.size())) {
      return {static_cast<std::uint8_t>(text.text[offset]), text.foreground.For(colour),
              text.background.For(colour)};
    }
  }
  if (row == 2) return {' ', std::nullopt, kStatusBg.For(colour)};
  if (row == 24) return {' ', std::nullopt, kHelpBg.For(colour)};
  return {' ', std::nullopt, kInsideBg.For(colour)};
}

Screen DrawnBoard(bool colour) {
  HeadlessRun run;
  run.Run([colour] {
    colourDisplay = colour;
    SelectTextMode(colour);
    DrawBoard();
  });
  return run.screen();
}

class BoardCells : public ::testing::TestWithParam<bool> {};

TEST_P(BoardCells, EveryCellHoldsItsCharacterAndColours) {
  const bool colour = GetParam();
  const Screen board = DrawnBoard(colour);
  int mismatches = 0;
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      const ExpectedCell expected = ExpectedBoardCell(column, row, colour);
      const Cell& cell = board.At(column, row);
      const bool same =
          cell.character == expected.character &&
          cell.attribute.Background() == expected.background && !cell.attribute.Blink() &&
          (!expected.foreground || cell.attribute.Foreground() == *expected.foreground);
      if (!same && ++mismatches <= 10) {
        ADD_FAILURE() << "cell (" << column << ", " << row << "): expected character "
                      << int{expected.character} << " fg "
                      << (expected.foreground ? std::to_string(*expected.foreground) : "any")
                      << " bg " << expected.background << ", found " << int{cell.character}
                      << " fg " << cell.attribute.Foreground() << " bg "
                      << cell.attribute.Background() << "\nrow " << row << ": \""
                      << board.RowText(row) << "\"";
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
  EXPECT_TRUE(board.CursorHidden());
  // The border colour takes effect on colour displays only.
  EXPECT_EQ(board.overscanColour, colour ? 5 : 0);
}

INSTANTIATE_TEST_SUITE_P(Board, BoardCells, ::testing::Bool(), DisplayName);

struct CounterCase {
  int value;
  std::string_view shown;
};

TEST(Status, CountersOfOneToThreeDigitsEndInColumns41And57And79) {
  const CounterCase cases[] = {{0, "  0"}, {7, "  7"}, {13, " 13"}, {100, "100"}};
  for (bool colour : {true, false}) {
    for (const CounterCase& counter : cases) {
      SCOPED_TRACE(std::string(colour ? "colour, " : "monochrome, ") +
                   std::to_string(counter.value));
      HeadlessRun run;
      run.Run([&] {
        colourDisplay = colour;
        SelectTextMode(colour);
        DrawBoard();
        gameState.questionsAsked = static_cast<std::int16_t>(counter.value);
        gameState.correctAnswers = static_cast<std::int16_t>(counter.value);
        gameState.credits = static_cast<std::int16_t>(counter.value);
        ShowStatus();
      });
      const Screen& screen = run.screen();
      const int fg = Pair{15, 0}.For(colour), bg = Pair{1, 7}.For(colour);
      EXPECT_TRUE(TextAt(screen, 39, 2, counter.shown, fg, bg));
      EXPECT_TRUE(TextAt(screen, 55, 2, counter.shown, fg, bg));
      EXPECT_TRUE(TextAt(screen, 77, 2, counter.shown, fg, bg));
      // The labels stay whole: the fields start after them.
      EXPECT_EQ(Text(screen, 2, 29, 38), "Question: ");
      EXPECT_EQ(Text(screen, 2, 63, 76), "Bonus Credits:");
      EXPECT_EQ(screen.At(80, 2).character, 179);
    }
  }
}

}  // namespace
}  // namespace game_test
