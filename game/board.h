#pragma once

#include <string_view>

// The game board: the framed screen the whole game is played on.
void DrawBoard();
// The three counters of the status row.
void ShowStatus();

struct BoardCell {
  int column;
  int row;
};
// Just after "Which answer do you choose:": the answer key is asked for and
// echoed here.
inline constexpr BoardCell kAnswerPromptCell{30, 10};
// The quit question, on the row between the verdict and the key prompt.
inline constexpr BoardCell kQuitQuestionCell{23, 21};
// The question's two rows; a question of one line stands on the second.
inline constexpr int kQuestionFirstRow = 6;
inline constexpr int kQuestionSecondRow = 7;
// The comment on a right answer, under the question, and the verdict.
inline constexpr int kCommentRow = 8;
inline constexpr int kVerdictRow = 20;
// The key prompts that close a turn and the end screen.
inline constexpr BoardCell kKeyPromptCell{26, 22};
// The answers' texts, right of their numbered boxes.
inline constexpr int kAnswerTextColumn = 6;
// Where a line of `length` characters starts to stand centred on the board:
// the comment, the verdict and the rank line.
constexpr int CentredColumn(int length) {
  return 40 - length / 2;
}

// Writes the prompt at kKeyPromptCell in light grey on black, then waits for
// a key, clicks, and empties the keyboard.
void PressAnyKey(std::string_view prompt);
