#include "game/board.h"

#include <string_view>

#include "console/console.h"
#include "console/cp437.h"
#include "console/primitives.h"
#include "game/game_state.h"

namespace {

// The inside of the frame, columns 2 to 79.
constexpr int kInnerWidth = 78;

void WriteRepeated(std::string_view character, int count) {
  for (int i = 0; i < count; ++i) WriteText(character);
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
    WriteRepeated(cp437::kDoubleHorizontal, kInnerWidth);
  }
  WriteAt(1, 1, cp437::kTopLeft);
  WriteAt(80, 1, cp437::kTopRight);
  WriteAt(1, 24, cp437::kBottomLeft);
  WriteAt(80, 24, cp437::kBottomRight);

  SetBackground(0, 0);
  MoveCursor(1, 8);
  InsertLine();

  SetBackground(1, 7);
  for (int row = 2; row <= 24; ++row) {
    WriteAt(1, row, cp437::kSingleVertical);
    WriteAt(80, row, cp437::kSingleVertical);
  }
  WriteAt(1, 3, cp437::kSeparatorLeft);
  WriteAt(80, 3, cp437::kSeparatorRight);
  WriteAt(1, 23, cp437::kSeparatorLeft);
  WriteAt(80, 23, cp437::kSeparatorRight);

  SetBackground(1, 0);
  MoveCursor(2, 24);
  WriteRepeated(" ", kInnerWidth);

  SetBackground(1, 7);
  SetForeground(0, 0);
  MoveCursor(2, 2);
  WriteRepeated(" ", kInnerWidth);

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
