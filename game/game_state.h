#pragma once

#include <array>
#include <bitset>
#include <cstdint>

#include "questions/question_bank.h"

// The fields' initial values are the start values InitGame gives them, except
// currentQuestion and chosenAnswer, which InitGame leaves as they were (each
// is set before its first use).
struct GameState {
  std::int16_t credits = 3;
  std::int16_t points = 0;
  std::int16_t questionsAsked = 0;
  std::int16_t correctAnswers = 0;
  std::int16_t currentQuestion = 1;
  std::int16_t chosenAnswer = 1;
  // Bit n-1 stands for question number n.
  std::bitset<kQuestionCount> askedSet;
  // Indexed 1 to 4; index 0 is unused so that answerRows[n] is answer n's row.
  std::array<std::int16_t, 5> answerRows = {0, 12, 14, 16, 18};

  bool Asked(int question) const { return askedSet.test(question - 1); }
  void MarkAsked(int question) { askedSet.set(question - 1); }
};

extern GameState gameState;

void InitGame();
