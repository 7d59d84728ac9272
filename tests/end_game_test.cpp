#include "game/end_game.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "console/primitives.h"
#include "game/game_state.h"
#include "tests/game_fixture.h"
#include "tests/screen_checks.h"

namespace game_test {
namespace {

struct RankCase {
  int correctAnswers;
  int credits;
  std::string_view title;
};

// Both sides of every band edge, with the credits making up part of the
// points in some cases.
constexpr RankCase kBandEdges[] = {
    {0, 0, "Academy Drop Out"},
    {2, 3, "Academy Drop Out"},
    {3, 3, "Mess Hall Cook"},
    {24, 0, "Mess Hall Cook"},
    {22, 3, "Transporter Operator"},
    {34, 0, "Transporter Operator"},
    {35, 0, "Captain of the Scout Shuttle"},
    {43, 1, "Captain of the Scout Shuttle"},
    {45, 0, "Helmsman"},
    {54, 0, "Helmsman"},
    {50, 5, "Security Chief"},
    {64, 0, "Security Chief"},
    {65, 0, "Science Officer"},
    {74, 0, "Science Officer"},
    {70, 5, "Lieutenant Commander"},
    {84, 0, "Lieutenant Commander"},
    {85, 0, "Starbase Commander"},
    {92, 0, "Starbase Commander"},
    {93, 0, "Starship Captain"},
    {90, 9, "Starship Captain"},
    {100, 0, "Commodore"},
    {100, 7, "Commodore"},
    {100, 8, "Admiral"},
    {100, 12, "Admiral"},
    {100, 13, "Chief of Galaxy Fleet Command"},
};

TEST(Rank, ScoresOnBothSidesOfEveryBandEdgeGetTheirTitles) {
  for (bool colour : {true, false}) {
    for (const RankCase& rank : kBandEdges) {
      const int points = rank.correctAnswers + rank.credits;
      const std::string line = "With " + std::to_string(points) + " points, your rank is " +
                               std::string(rank.title) + "!";
      SCOPED_TRACE(line);
      HeadlessRun run;
      run.Run([&] {
        colourDisplay = colour;
        gameState.correctAnswers = static_cast<std::int16_t>(rank.correctAnswers);
        gameState.credits = static_cast<std::int16_t>(rank.credits);
        gameState.points = -1;
        ShowRank();
      });
      const Screen& screen = run.screen();
      const int column = 40 - static_cast<int>(line.size()) / 2;
      EXPECT_EQ(gameState.points, points);
      EXPECT_TRUE(TextAt(screen, column, 11, line, Pair{11, 9}.For(colour), 0));
      EXPECT_TRUE(BlankAt(screen, 11, 1, column - 1));
      EXPECT_TRUE(BlankAt(screen, 11, column + static_cast<int>(line.size()), 80));
      // The line ends with a line end.
      EXPECT_EQ(screen.CursorColumn(), 1);
      EXPECT_EQ(screen.CursorRow(), 12);
    }
  }
}

TEST(Rank, TheLongestAndTheShortestLinesStandWhereTheLayoutSays) {
  struct Extreme {
    int correctAnswers, credits, column;
    std::string_view line;
  };
  const Extreme extremes[] = {
      {100, 13, 10, "With 113 points, your rank is Chief of Galaxy Fleet Command!"},
      {0, 0, 18, "With 0 points, your rank is Academy Drop Out!"},
  };
  for (const Extreme& extreme : extremes) {
    HeadlessRun run;
    run.Run([&] {
      gameState.correctAnswers = static_cast<std::int16_t>(extreme.correctAnswers);
      gameState.credits = static_cast<std::int16_t>(extreme.credits);
      ShowRank();
    });
    EXPECT_TRUE(TextAt(run.screen(), extreme.column, 11, extreme.line, 11, 0));
  }
}

// The end screen after quitting at the first question, on both displays.
class EndScreen : public ::testing::TestWithParam<bool> {};

TEST_P(EndScreen, ShowsHeadlineRankReferencesAndPromptInTheirPlacesAndColours) {
  const bool colour = GetParam();
  BoardGame game(colour, 5, QuitNext);
  game.Play();
  EXPECT_EQ(game.run.exitCode, 0);
  ASSERT_TRUE(game.endScreen);
  const Screen& screen = *game.endScreen;
  auto pick = [colour](int a, int b) { return colour ? a : b; };

  EXPECT_TRUE(
      TextAt(screen, 20, 7, " You have not yet finished ZARN TRIVIA! ", pick(15, 0), pick(4, 7)));
  EXPECT_EQ(screen.overscanColour, colour ? 2 : 0);
  EXPECT_TRUE(
      TextAt(screen, 18, 11, "With 3 points, your rank is Academy Drop Out!", pick(11, 9), 0));
  EXPECT_TRUE(TextAt(screen, 35, 14, "References:", 9, 0));
  // Three reference lines of 41, 47 and 47 characters, centred about
  // column 40.
  struct ReferenceLine {
    int row, first, last;
  };
  for (const ReferenceLine& reference :
       {ReferenceLine{16, 20, 60}, ReferenceLine{18, 17, 63}, ReferenceLine{20, 17, 63}}) {
    SCOPED_TRACE("reference on row " + std::to_string(reference.row));
    const std::string text = Text(screen, reference.row, reference.first, reference.last);
    EXPECT_NE(text.front(), ' ');
    EXPECT_NE(text.back(), ' ');
    EXPECT_TRUE(TextAt(screen, reference.first, reference.row, text, pick(6, 7), 0));
    EXPECT_TRUE(BlankAt(screen, reference.row, 2, reference.first - 1));
    EXPECT_TRUE(BlankAt(screen, reference.row, reference.last + 1, 79));
  }
  EXPECT_TRUE(TextAt(screen, 26, 22, "< Press any key to end game. >", 7, 0));

  // Everything else inside the frame between the separators is black.
  for (int row = 4; row <= 22; ++row) {
    for (int column = 2; column <= 79; ++column) {
      const Cell& cell = screen.At(column, row);
      if (cell.character == ' ' && !(row == 7 && column >= 20 && column <= 59)) {
        EXPECT_EQ(cell.attribute.Background(), 0) << "(" << column << ", " << row << ")";
      }
    }
  }
  // The frame, the status row with the last counters and the help line stay.
  EXPECT_EQ(CountersOn(screen), (Counters{"  1", "  0", "  3"}));
  EXPECT_EQ(Text(screen, 2, 2, 23), "ZARN TRIVIA - VOLUME I");
  EXPECT_EQ(Text(screen, 24, 13, 68), "Press 1, 2, 3 or 4 to pick your answer.   Hit Q to quit.");
  for (int row : {1, 3, 23, 25}) EXPECT_EQ(screen.At(40, row).character, 205);
  for (int row = 4; row <= 22; ++row) {
    EXPECT_EQ(screen.At(1, row).character, 179);
    EXPECT_EQ(screen.At(80, row).character, 179);
  }
}

INSTANTIATE_TEST_SUITE_P(EndOfGame, EndScreen, ::testing::Bool(), DisplayName);

}  // namespace
}  // namespace game_test
