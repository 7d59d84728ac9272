#include "game/take_answer.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/console.h"
#include "console/cp437.h"
#include "console/palette.h"
#include "console/primitives.h"
#include "game/board.h"
#include "game/end_game.h"
#include "game/game_state.h"
#include "questions/bounded_text.h"
#include "questions/question_bank.h"

using namespace colour;

namespace {

constexpr int kVerdictMax = 75;
constexpr std::string_view kQuitQuestion = "Are you sure you want to quit (Y/N)? ";

std::uint8_t UpperCase(std::uint8_t key) {
  return key >= 'a' && key <= 'z' ? static_cast<std::uint8_t>(key - 'a' + 'A') : key;
}

bool Accepted(std::uint8_t key) {
  return key == kEscape || key == 'Q' || (key >= '1' && key <= '4');
}

void WriteChar(std::uint8_t character) {
  const char text = static_cast<char>(character);
  WriteText({&text, 1});
}

// Flashes a random half block at the prompt cell until a key waits, then
// reads it; any keys typed along with it are dropped.
std::uint8_t WaitForAnswerKey() {
  SetBackground(kBlack, kBlack);
  FlushKeyboard();
  do {
    SetForeground(static_cast<std::uint8_t>(RandomBelow(16)), kWhite);
    MoveCursor(kAnswerPromptCell.column, kAnswerPromptCell.row);
    Pause(15);
    // 220 to 223: the four half blocks.
    const auto lowerHalfBlock = static_cast<std::uint8_t>(cp437::kLowerHalfBlock[0]);
    WriteChar(static_cast<std::uint8_t>(lowerHalfBlock + RandomBelow(4)));
  } while (!KeyWaiting());
  const std::uint8_t key = ReadKeyChar();
  FlushKeyboard();
  return key;
}

void RefusalSweep() {
  for (int i = 500; i >= 10; --i) StartTone(2 * i);
  StopTone();
}

// True when the player confirmed; the game then ends.
bool ConfirmQuit() {
  MoveCursor(kQuitQuestionCell.column, kQuitQuestionCell.row);
  SetForeground(kWhite, kWhite);
  WriteText(kQuitQuestion);
  // Not flushed first: a key typed during the echo answers the question.
  const std::uint8_t key = ReadKeyChar();
  Click();
  if (UpperCase(key) == 'Y') return true;
  MoveCursor(kQuitQuestionCell.column, kQuitQuestionCell.row);
  // The question's closing blank is blank already.
  WriteText(std::string(kQuitQuestion.size() - 1, ' '));
  return false;
}

// Waits until the player picks an answer, handling refused keys and the
// quit question on the way.
void ChooseAnswer() {
  for (;;) {
    std::uint8_t key = UpperCase(WaitForAnswerKey());
    if (!Accepted(key)) {
      RefusalSweep();
      continue;
    }
    SetForeground(kWhite, kWhite);
    MoveCursor(kAnswerPromptCell.column, kAnswerPromptCell.row);
    if (key == kEscape) key = 'Q';
    WriteChar(key);
    Click();
    if (key == 'Q') {
      if (ConfirmQuit()) EndGame(false);
      continue;
    }
    gameState.chosenAnswer = static_cast<std::int16_t>(key - '0');
    return;
  }
}

void WrongSound() {
  for (int i = 25; i >= 1; --i) {
    for (int j = 20; j >= 1; --j) {
      StartTone(i * j);
      Pause(j / 3);
    }
  }
}

void RightSound() {
  for (int k = 5; k <= 15; ++k) {
    StartTone(k * k * k / 3);
    Pause(k);
  }
}

}  // namespace

void TakeAnswer() {
  ChooseAnswer();

  const int question = gameState.currentQuestion;
  MoveCursor(kAnswerTextColumn, gameState.answerRows[gameState.chosenAnswer]);
  SetForeground(kYellow, kLightBlue);
  WriteText(AnswerText(question, gameState.chosenAnswer));

  // Appending past its width keeps the first characters.
  BoundedText<kVerdictMax> verdict;
  const bool right = gameState.chosenAnswer == CorrectAnswerFor(gameState.currentQuestion);
  if (right) {
    verdict.Append(" You got it right");
    ++gameState.correctAnswers;
    SetBackground(kRed, kLightGrey);
    SetForeground(kWhite, kBlack);
    std::string_view comment = CommentText(question);
    if (!comment.empty()) {
      MoveCursor(CentredColumn(static_cast<int>(comment.size())), kCommentRow);
      WriteText(" ");
      WriteText(comment);
      WriteText(".");
    }
    SetBackground(kBlue, kLightGrey);
    SetForeground(kLightGreen, kBlack);
    if (gameState.correctAnswers % 10 == 0) {
      ++gameState.credits;
      verdict.Append("...and also earned a bonus credit");
    }
  } else {
    SetBackground(kLightGrey, kLightGrey);
    SetForeground(kRed, kBlack);
    verdict.Append(" Wrong, you lost a credit");
    --gameState.credits;
    if (gameState.credits == 0) verdict.Append(" ... and you lost the game");
  }
  verdict.Append("! ");
  MoveCursor(CentredColumn(verdict.Length()), kVerdictRow);
  WriteText(verdict.View());

  ShowStatus();
  if (right) {
    RightSound();
  } else {
    WrongSound();
  }
  StopTone();

  PressAnyKey("< Press any key to continue. >");
  if (gameState.credits == 0) EndGame(false);
}
