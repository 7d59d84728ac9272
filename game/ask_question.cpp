#include "game/ask_question.h"

#include <string_view>

#include "console/console.h"
#include "console/palette.h"
#include "console/primitives.h"
#include "game/board.h"
#include "game/end_game.h"
#include "game/game_state.h"
#include "questions/question_bank.h"

using namespace colour;

namespace {

// Rows that the previous turn wrote from column 2: the question lines, the
// comment, the verdict and the continue prompt.
constexpr int kTurnRows[] = {kQuestionFirstRow, kQuestionSecondRow, kCommentRow, kVerdictRow,
                             kKeyPromptCell.row};

bool EndsWithFullStop(std::string_view line) {
  return !line.empty() && line.back() == '.';
}

// A statement with a blank gets a full stop; a question that already ends
// with a full stop gets none; every other question its question mark.
std::string_view ClosingCharacter(std::string_view line1, std::string_view line2) {
  if (line1.find('_') != std::string_view::npos || line2.find('_') != std::string_view::npos) {
    return ".";
  }
  if (EndsWithFullStop(line1) || EndsWithFullStop(line2)) return " ";
  return "?";
}

// Centred about column 40 as CentredColumn centres, except that a line of
// even length stands one cell further right (its middle half a cell right of
// column 40, not left), as the board has always drawn the question.
int QuestionColumn(std::string_view line) {
  return 41 - (static_cast<int>(line.size()) + 1) / 2;
}

// Clears the previous turn inside a window that stops at column 79, so the
// right wall of the frame stays.
void ClearPreviousTurn() {
  SetWindow(1, 1, 79, 25);
  for (int row : kTurnRows) {
    MoveCursor(2, row);
    ClearToLineEnd();
  }
  for (int answer = 1; answer <= 4; ++answer) {
    MoveCursor(kAnswerTextColumn, gameState.answerRows[answer]);
    ClearToLineEnd();
  }
  SetWindow(1, 1, 80, 25);
}

void PickUnaskedQuestion() {
  do {
    gameState.currentQuestion = static_cast<std::int16_t>(RandomBelow(kQuestionCount) + 1);
  } while (gameState.Asked(gameState.currentQuestion));
  gameState.MarkAsked(gameState.currentQuestion);
}

}  // namespace

void AskQuestion() {
  ++gameState.questionsAsked;
  // Every number is in the asked-set by now, so the pick below would never
  // end: the game ends here, before the board is touched.
  if (gameState.questionsAsked > kQuestionCount) EndGame(true);

  SetForeground(kLightCyan, kLightGrey);
  SetBackground(kBlack, kBlack);
  ClearPreviousTurn();
  PickUnaskedQuestion();
  ShowStatus();

  SetForeground(kYellow, kLightBlue);
  SetBackground(kBlack, kBlack);
  const int question = gameState.currentQuestion;
  std::string_view line1 = QuestionLine(question, 1);
  std::string_view line2 = QuestionLine(question, 2);
  std::string_view closing = ClosingCharacter(line1, line2);
  if (line2.empty()) {
    MoveCursor(QuestionColumn(line1), kQuestionSecondRow);
    WriteText(line1);
  } else {
    MoveCursor(QuestionColumn(line1), kQuestionFirstRow);
    WriteText(line1);
    MoveCursor(QuestionColumn(line2), kQuestionSecondRow);
    WriteText(line2);
  }
  WriteText(closing);

  SetForeground(kLightCyan, kLightGrey);
  for (int answer = 1; answer <= 4; ++answer) {
    MoveCursor(kAnswerTextColumn, gameState.answerRows[answer]);
    WriteText(AnswerText(question, answer));
  }
}
