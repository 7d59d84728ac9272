#include "questions/question_bank.h"

QuestionBank questionBank;

namespace {
const QuestionVolume* selectedVolume = &kVolumeOne;
}  // namespace

void SelectVolume(const QuestionVolume& volume) {
  selectedVolume = &volume;
}

void LoadQuestionBank() {
  LoadQuestionBank(*selectedVolume);
}

void LoadQuestionBank(const QuestionVolume& volume) {
  for (auto& comment : questionBank.comments) comment.Assign({});
  for (auto& lines : questionBank.questionLines) {
    lines[0].Assign({});
    lines[1].Assign({});
  }
  for (int n = 0; n < kQuestionCount; ++n) {
    const QuestionEntry& entry = volume[n];
    questionBank.questionLines[n][0].Assign(entry.line1);
    if (!entry.line2.empty()) questionBank.questionLines[n][1].Assign(entry.line2);
    for (int a = 0; a < 4; ++a) questionBank.answers[n][a].Assign(entry.answers[a]);
    questionBank.comments[n].Assign(entry.comment);
  }
}

std::string_view QuestionLine(int question, int line) {
  return questionBank.questionLines[question - 1][line - 1].View();
}

std::string_view AnswerText(int question, int answer) {
  return questionBank.answers[question - 1][answer - 1].View();
}

std::string_view CommentText(int question) {
  return questionBank.comments[question - 1].View();
}

std::int16_t CorrectAnswerFor(std::int16_t question) {
  if (question <= 25) return 1;
  if (question <= 50) return 2;
  if (question <= 75) return 3;
  return 4;
}
