#include "game/board.h"

#include <string_view>

#include "console/console.h"
#include "console/primitives.h"
#include "game/game_state.h"

namespace {

constexpr char kDoubleLine = '\xCD';      // 205
constexpr char kTopLeft = '\xD5';         // 213
constexpr char kTopRight = '\xB8';        // 184
constexpr char kBottomLeft = '\xD4';      // 212
constexpr char kBottomRight = '\xBE';     // 190
constexpr char kWall = '\xB3';            // 179
constexpr char kSeparatorLeft = '\xC6';   // 198
constexpr char kSeparatorRight = '\xB5';  // 181

// The inside of the frame, columns 2 to 79.
constexpr int kInnerWidth = 78;

void WriteAt(int column, int row, std::string_view text) {
  MoveCursor(column, row);
  WriteText(text);
}

void WriteCharAt(int column, int row, char character) {
  WriteAt(column, row, {&character, 1});
}

void WriteRepeated(char character, int count) {
  for (int i = 0; i < count; ++i) WriteText({&character, 1});
}

struct HelpPiece {
  std::string_view text;
  bool isKey;
};

constexpr HelpPiece kHelpLine[] = {
    {"Press ", false}, {"1", true},         {", ", false},
    {"2", true},       {", ", false},       {"3 ", true},
    {"or ", false},    {"4", true},         {" to pick your answer.   Hit ", false},
    {"Q ", true},      {"to quit.", false},
};

}  // namespace

void DrawBoard() {
  SetBackground(0, 0);
  ClearWindow();
  SetCursorShape(kCursorHidden);
  SetBorder(5);

  SetForeground(2, 0);
  SetBackground(1, 7);
  // The bottom border goes on row 24 for now: a write to the last cell of
  // the screen would scroll it. The line inserted at row 8 pushes it down.
  for (int row : {1, 3, 22, 24}) {
    MoveCursor(2, row);
    WriteRepeated(kDoubleLine, kInnerWidth);
  }
  WriteCharAt(1, 1, kTopLeft);
  WriteCharAt(80, 1, kTopRight);
  WriteCharAt(1, 24, kBottomLeft);
  WriteCharAt(80, 24, kBottomRight);

  SetBackground(0, 0);
  MoveCursor(1, 8);
  InsertLine();

  SetBackground(1, 7);
  for (int row = 2; row <= 24; ++row) {
    WriteCharAt(1, row, kWall);
    WriteCharAt(80, row, kWall);
  }
  WriteCharAt(1, 3, kSeparatorLeft);
  WriteCharAt(80, 3, kSeparatorRight);
  WriteCharAt(1, 23, kSeparatorLeft);
  WriteCharAt(80, 23, kSeparatorRight);

  SetBackground(1, 0);
  MoveCursor(2, 24);
  WriteRepeated(' ', kInnerWidth);

  SetBackground(1, 7);
  SetForeground(0, 0);
  MoveCursor(2, 2);
  WriteRepeated(' ', kInnerWidth);

  SetForeground(15, 0);
  WriteAt(2, 2, "ZARN TRIVIA - VOLUME I");
  SetForeground(11, 0);
  WriteAt(29, 2, "Question:");
  WriteAt(46, 2, "Correct:");
  WriteAt(63, 2, "Bonus Credits:");

  MoveCursor(13, 24);
  SetBackground(1, 0);
  for (const HelpPiece& piece : kHelpLine) {
    if (piece.isKey) {
      SetForeground(14, 15);
    } else {
      SetForeground(12, 7);
    }
    WriteText(piece.text);
  }

  SetForeground(2, 7);
  SetBackground(0, 0);
  WriteAt(34, 5, "Your question:");
  WriteAt(2, 10, "Which answer do you choose:");

  SetBackground(4, 7);
  SetForeground(14, 0);
  constexpr std::string_view kAnswerBoxes[] = {"", " 1 ", " 2 ", " 3 ", " 4 "};
  for (int answer = 1; answer <= 4; ++answer) {
    WriteAt(2, gameState.answerRows[answer], kAnswerBoxes[answer]);
  }
}

void ShowStatus() {
  SetBackground(1, 7);
  SetForeground(15, 0);
  MoveCursor(39, 2);
  WriteNumber(gameState.questionsAsked, 3);
  MoveCursor(55, 2);
  WriteNumber(gameState.correctAnswers, 3);
  MoveCursor(77, 2);
  WriteNumber(gameState.credits, 3);
}
