#include "game/game_state.h"

#include "console/colour_cycler.h"
#include "questions/question_bank.h"

GameState gameState;

void InitGame() {
  gameState.credits = 3;
  gameState.points = 0;
  gameState.questionsAsked = 0;
  gameState.correctAnswers = 0;
  recentColours = {15, 15, 15, 1};
  gameState.answerRows = {0, 12, 14, 16, 18};
  gameState.askedSet.reset();
  LoadQuestionBank();
}
