#include "game/end_game.h"

#include <array>
#include <charconv>
#include <string_view>

#include "console/console.h"
#include "console/palette.h"
#include "console/primitives.h"
#include "game/board.h"
#include "game/game_state.h"
#include "questions/bounded_text.h"
#include "screens/publisher.h"

using namespace colour;

namespace {

constexpr int kRankLineMax = 69;

struct RankBand {
  int lowestPoints;
  std::string_view title;
};

// From the top down; each band reaches up to the one above it.
constexpr RankBand kRanks[] = {
    {113, "Chief of Galaxy Fleet Command"},
    {108, "Admiral"},
    {100, "Commodore"},
    {93, "Starship Captain"},
    {85, "Starbase Commander"},
    {75, "Lieutenant Commander"},
    {65, "Science Officer"},
    {55, "Security Chief"},
    {45, "Helmsman"},
    {35, "Captain of the Scout Shuttle"},
    {25, "Transporter Operator"},
    {6, "Mess Hall Cook"},
    {0, "Academy Drop Out"},
};

std::string_view RankTitle(int points) {
  for (const RankBand& band : kRanks) {
    if (points >= band.lowestPoints) return band.title;
  }
  return kRanks[std::size(kRanks) - 1].title;
}

// The headlines, and the reference books about the series: each line
// centred on the board.
constexpr std::string_view kCompletedHeadline =
    " Congratulations, you have completed ZARN TRIVIA! ";
constexpr std::string_view kUnfinishedHeadline = " You have not yet finished ZARN TRIVIA! ";
constexpr std::string_view kReferencesHeading = "References:";
constexpr std::string_view kReferences[] = {
    "\"The Linden Casebook\" by Winifred Marable",
    "\"Reading the Rolls of the Round\" by Ellis Fayre",
    "\"Along the Line\" by Rosamund and Giles Pendleby",
};

}  // namespace

void EndGame(bool completed) {
  // The caller's background, black, fills the inside of the frame.
  SetWindow(2, 4, 79, 22);
  ClearWindow();
  SetForeground(kWhite, kBlack);
  SetWindow(1, 1, 80, 25);

  if (completed) {
    MoveCursor(CentredColumn(static_cast<int>(kCompletedHeadline.size())), 7);
    SetBackground(kGreen, kLightGrey);
    SetBorder(kRed);
    WriteText(kCompletedHeadline);
  } else {
    MoveCursor(CentredColumn(static_cast<int>(kUnfinishedHeadline.size())), 7);
    SetBackground(kRed, kLightGrey);
    SetBorder(kGreen);
    WriteText(kUnfinishedHeadline);
  }
  WriteLineBreak();

  ShowRank();

  SetForeground(kLightBlue, kLightBlue);
  MoveCursor(CentredColumn(static_cast<int>(kReferencesHeading.size())), CursorRow() + 2);
  WriteText(kReferencesHeading);
  WriteLineBreak();

  SetForeground(kBrown, kLightGrey);
  for (std::string_view reference : kReferences) {
    MoveCursor(CentredColumn(static_cast<int>(reference.size())), CursorRow() + 1);
    WriteText(reference);
    WriteLineBreak();
  }

  PressAnyKey("< Press any key to end game. >");

  ShowOrdering(false);
  ShowCatalogue();
}

void ShowRank() {
  gameState.points = static_cast<std::int16_t>(gameState.correctAnswers + gameState.credits);

  std::array<char, 8> digits{};
  const auto converted =
      std::to_chars(digits.data(), digits.data() + digits.size(), gameState.points);
  BoundedText<kRankLineMax> line;
  line.Append("With ");
  line.Append({digits.data(), static_cast<std::size_t>(converted.ptr - digits.data())});
  line.Append(" points, your rank is ");
  line.Append(RankTitle(gameState.points));
  line.Append("!");

  SetForeground(kLightCyan, kLightBlue);
  SetBackground(kBlack, kBlack);
  MoveCursor(CentredColumn(line.Length()), 11);
  WriteText(line.View());
  WriteLineBreak();
}
