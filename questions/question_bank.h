#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "questions/bounded_text.h"

inline constexpr int kQuestionCount = 100;
inline constexpr int kQuestionLineMax = 75;
inline constexpr int kAnswerMax = 69;
inline constexpr int kCommentMax = 75;

// The texts of one question number across the bank's three tables. Also the
// shape of the built-in volume's data table, where answers 3 and 4 are empty
// for a two-answer question.
struct QuestionEntry {
  std::string_view line1;
  std::string_view line2;
  std::array<std::string_view, 4> answers;
  std::string_view comment;
};

using QuestionVolume = std::array<QuestionEntry, kQuestionCount>;

// The 100 questions, indexed by question number 1 to 100 through the
// accessors below (index 0 of each table is question 1).
struct QuestionBank {
  std::array<std::array<BoundedText<kQuestionLineMax>, 2>, kQuestionCount> questionLines;
  std::array<std::array<BoundedText<kAnswerMax>, 4>, kQuestionCount> answers;
  std::array<BoundedText<kCommentMax>, kQuestionCount> comments;
};

extern QuestionBank questionBank;

// The built-in volume, kept as a data table in questions/volume_one.cpp.
extern const QuestionVolume kVolumeOne;

// The volume LoadQuestionBank reads: the built-in one unless another was
// selected before the game starts.
void SelectVolume(const QuestionVolume& volume);

// Fills the bank from the selected volume.
void LoadQuestionBank();
// Fills the bank from any volume; texts longer than their field are cut.
void LoadQuestionBank(const QuestionVolume& volume);

// line is 1 or 2, answer 1 to 4, question 1 to 100.
std::string_view QuestionLine(int question, int line);
std::string_view AnswerText(int question, int answer);
std::string_view CommentText(int question);

// The position 1 to 4 of the correct answer follows from the number alone.
std::int16_t CorrectAnswerFor(std::int16_t question);
