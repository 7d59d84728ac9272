#include "questions/question_bank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::string Where(int question) {
  return "question " + std::to_string(question);
}

std::string List(const std::vector<int>& questions) {
  std::string text;
  for (int n : questions) text += (text.empty() ? "" : ", ") + std::to_string(n);
  return "[" + text + "]";
}

bool EndsWith(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

bool StartsWith(std::string_view text, std::string_view head) {
  return text.substr(0, head.size()) == head;
}

// The character written after the question's last line: a blank marker wins,
// then a line that ends with ".", otherwise a question mark.
char ClosingCharacter(std::string_view line1, std::string_view line2) {
  if (line1.find('_') != std::string_view::npos || line2.find('_') != std::string_view::npos)
    return '.';
  if (EndsWith(line1, ".") || EndsWith(line2, ".")) return ' ';
  return '?';
}

// The lengths of the runs of "_" in a text.
std::vector<int> UnderscoreRuns(std::string_view text) {
  std::vector<int> runs;
  int run = 0;
  for (char c : text) {
    if (c == '_') {
      ++run;
    } else if (run > 0) {
      runs.push_back(run);
      run = 0;
    }
  }
  if (run > 0) runs.push_back(run);
  return runs;
}

bool PrintableAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= 32 && c <= 126; });
}

std::vector<std::string_view> AllTexts(int n) {
  return {QuestionLine(n, 1), QuestionLine(n, 2), AnswerText(n, 1), AnswerText(n, 2),
          AnswerText(n, 3),   AnswerText(n, 4),   CommentText(n)};
}

class QuestionBankTest : public ::testing::Test {
 protected:
  // Other tests start the game from the built-in volume; leave it loaded.
  void TearDown() override { LoadQuestionBank(kVolumeOne); }
};

// Every rule the board and the verdict rely on, checked over the bank as the
// game shows it, with every count measured and every offender named.
TEST_F(QuestionBankTest, BuiltInVolumeKeepsEveryConvention) {
  LoadQuestionBank(kVolumeOne);

  std::vector<int> oneLine, twoLine, longStatement, leadIn, hintLine, hintLineEndingDot;
  std::vector<int> hintAfterQuestion, fullSentence, ellipsis, endsWithDot;
  std::vector<int> blankInLine1, blankInLine2, closingQuestionMark, closingDot, closingSpace;
  std::vector<int> twoAnswer, trueOrFalse, withQuotes;

  for (int n = 1; n <= kQuestionCount; ++n) {
    const QuestionEntry& raw = kVolumeOne[n - 1];
    const std::string_view line1 = QuestionLine(n, 1);
    const std::string_view line2 = QuestionLine(n, 2);

    // Nothing in the built-in volume relies on being cut to fit.
    EXPECT_EQ(line1, raw.line1) << Where(n) << " line 1 is longer than its field";
    EXPECT_EQ(line2, raw.line2) << Where(n) << " line 2 is longer than its field";
    for (int a = 1; a <= 4; ++a)
      EXPECT_EQ(AnswerText(n, a), raw.answers[a - 1])
          << Where(n) << " answer " << a << " is longer than its field";
    EXPECT_EQ(CommentText(n), raw.comment) << Where(n) << " comment is longer than its field";

    bool anyQuote = false;
    for (std::string_view text : AllTexts(n)) {
      EXPECT_TRUE(PrintableAscii(text)) << Where(n) << " has a non-printable character: " << text;
      EXPECT_FALSE(StartsWith(text, " ") || EndsWith(text, " "))
          << Where(n) << " has a text with a space at its edge: \"" << text << "\"";
      EXPECT_EQ(std::count(text.begin(), text.end(), '"') % 2, 0)
          << Where(n) << " has an unpaired double quote: " << text;
      anyQuote = anyQuote || text.find('"') != std::string_view::npos;
    }
    if (anyQuote) withQuotes.push_back(n);

    // Question lines.
    ASSERT_FALSE(line1.empty()) << Where(n) << " has no line 1";
    for (std::string_view line : {line1, line2}) {
      if (line.empty()) continue;
      EXPECT_GE(line.size(), 7u) << Where(n) << " line too short: " << line;
      EXPECT_LE(line.size(), 75u) << Where(n) << " line too long: " << line;
    }
    (line2.empty() ? oneLine : twoLine).push_back(n);
    if (!line2.empty()) {
      if (EndsWith(line1, ":")) {
        leadIn.push_back(n);
        EXPECT_GE(line1.size(), 10u) << Where(n) << " lead-in too short";
        EXPECT_LE(line1.size(), 45u) << Where(n) << " lead-in too long";
      } else if (StartsWith(line2, "Hint:")) {
        hintLine.push_back(n);
        if (EndsWith(line2, ".")) hintLineEndingDot.push_back(n);
      } else {
        longStatement.push_back(n);
        EXPECT_GE(line1.size(), 62u) << Where(n) << " long statement's line 1 too short";
        const std::size_t mark = line2.find('?');
        if (mark != std::string_view::npos && mark + 1 < line2.size() && EndsWith(line2, "."))
          hintAfterQuestion.push_back(n);
        if (EndsWith(line1, ".") && EndsWith(line2, "?")) fullSentence.push_back(n);
      }
    } else if (EndsWith(line1, "...")) {
      ellipsis.push_back(n);
    }
    EXPECT_EQ(line1.find("Hint:"), std::string_view::npos) << Where(n) << " has a hint on line 1";
    if (EndsWith(line1, ".") || EndsWith(line2, ".")) endsWithDot.push_back(n);

    // The blank marker: one run of 7 to 15, in one line only, and no full stop
    // after it, since the game writes one.
    const std::vector<int> runs1 = UnderscoreRuns(line1);
    const std::vector<int> runs2 = UnderscoreRuns(line2);
    EXPECT_LE(runs1.size() + runs2.size(), 1u) << Where(n) << " has more than one blank";
    for (int run : runs1) {
      blankInLine1.push_back(n);
      EXPECT_TRUE(run >= 7 && run <= 15) << Where(n) << " blank of " << run << " characters";
    }
    for (int run : runs2) {
      blankInLine2.push_back(n);
      EXPECT_TRUE(run >= 7 && run <= 15) << Where(n) << " blank of " << run << " characters";
    }
    if (!runs1.empty() || !runs2.empty()) {
      EXPECT_FALSE(EndsWith(line2.empty() ? line1 : line2, "."))
          << Where(n) << " ends its blank statement with a full stop";
    }

    // The closing character, and no question mark written twice.
    const char closing = ClosingCharacter(line1, line2);
    if (closing == '?') closingQuestionMark.push_back(n);
    if (closing == '.') closingDot.push_back(n);
    if (closing == ' ') closingSpace.push_back(n);
    EXPECT_FALSE(EndsWith(line1, "?")) << Where(n) << " line 1 carries its own question mark";
    if (EndsWith(line2, "?")) {
      EXPECT_NE(closing, '?') << Where(n) << " would show a second question mark";
    }

    // Answers.
    for (int a = 1; a <= 2; ++a)
      EXPECT_FALSE(AnswerText(n, a).empty()) << Where(n) << " answer " << a << " is empty";
    const bool third = !AnswerText(n, 3).empty();
    const bool fourth = !AnswerText(n, 4).empty();
    EXPECT_EQ(third, fourth) << Where(n) << " has only one of answers 3 and 4";
    if (!third && !fourth) {
      twoAnswer.push_back(n);
      const std::set<std::string_view> pair = {AnswerText(n, 1), AnswerText(n, 2)};
      if (pair == std::set<std::string_view>{"True", "False"} ||
          pair == std::set<std::string_view>{"Yes", "No"})
        trueOrFalse.push_back(n);
    }
    std::set<std::string_view> distinct;
    for (int a = 1; a <= 4; ++a) {
      const std::string_view answer = AnswerText(n, a);
      if (answer.empty()) continue;
      EXPECT_LE(answer.size(), 69u) << Where(n) << " answer " << a << " too long";
      EXPECT_FALSE(EndsWith(answer, ".")) << Where(n) << " answer " << a << " ends with '.'";
      EXPECT_TRUE(distinct.insert(answer).second)
          << Where(n) << " repeats the answer \"" << answer << "\"";
    }
    EXPECT_FALSE(AnswerText(n, CorrectAnswerFor(static_cast<std::int16_t>(n))).empty())
        << Where(n) << " has no text where its correct answer belongs";

    // The comment is written with a "." after it.
    const std::string_view comment = CommentText(n);
    EXPECT_GE(comment.size(), 18u) << Where(n) << " comment too short";
    EXPECT_LE(comment.size(), 75u) << Where(n) << " comment too long";
    EXPECT_FALSE(EndsWith(comment, ".")) << Where(n) << " comment ends with a full stop";
  }

  EXPECT_EQ(oneLine.size(), 53u) << List(oneLine);
  EXPECT_EQ(twoLine.size(), 47u) << List(twoLine);
  EXPECT_EQ(longStatement.size(), 37u) << List(longStatement);
  EXPECT_EQ(leadIn.size(), 5u) << List(leadIn);
  EXPECT_EQ(hintLine.size(), 5u) << List(hintLine);

  EXPECT_EQ(blankInLine1.size(), 14u) << List(blankInLine1);
  EXPECT_EQ(blankInLine2.size(), 6u) << List(blankInLine2);

  // The eight entries with a line ending in ".", and nothing else.
  EXPECT_EQ(hintLineEndingDot.size(), 4u) << List(hintLineEndingDot);
  EXPECT_EQ(hintAfterQuestion.size(), 1u) << List(hintAfterQuestion);
  EXPECT_EQ(ellipsis.size(), 2u) << List(ellipsis);
  EXPECT_EQ(fullSentence.size(), 1u) << List(fullSentence);
  std::vector<int> listed;
  for (const auto* group : {&hintLineEndingDot, &hintAfterQuestion, &ellipsis, &fullSentence})
    listed.insert(listed.end(), group->begin(), group->end());
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(endsWithDot, listed) << "entries with a line ending in '.': " << List(endsWithDot);

  EXPECT_EQ(closingQuestionMark.size(), 72u) << List(closingQuestionMark);
  EXPECT_EQ(closingDot.size(), 20u) << List(closingDot);
  EXPECT_EQ(closingSpace.size(), 8u) << List(closingSpace);

  EXPECT_EQ(twoAnswer, (std::vector<int>{2, 28, 47, 50}));
  EXPECT_EQ(trueOrFalse.size(), 3u) << List(trueOrFalse);

  EXPECT_EQ(withQuotes.size(), 72u) << List(withQuotes);
}

// A volume whose every field is filled: two lines, four answers, a comment.
struct FilledVolume {
  QuestionVolume volume{};
  FilledVolume() {
    for (QuestionEntry& entry : volume)
      entry = {"First line of the question",
               "Second line of the question",
               {"Answer one", "Answer two", "Answer three", "Answer four"},
               "A comment of some length"};
  }
};

TEST_F(QuestionBankTest, LoadingCutsEachTextAtItsFieldWidth) {
  const std::string line2 = std::string(75, 'L') + ".";
  const std::string answer = std::string(69, 'A') + "!";
  const std::string comment = std::string(75, 'C') + "!";
  FilledVolume filled;
  filled.volume[9] = {"Question ten", line2, {answer, "Two", "Three", "Four"}, comment};

  LoadQuestionBank(filled.volume);

  EXPECT_EQ(QuestionLine(10, 2), std::string(75, 'L'));
  EXPECT_EQ(AnswerText(10, 1), std::string(69, 'A'));
  EXPECT_EQ(CommentText(10), std::string(75, 'C'));
  EXPECT_EQ(QuestionLine(10, 1), "Question ten");
  EXPECT_EQ(AnswerText(10, 2), "Two");
}

TEST_F(QuestionBankTest, ReloadingLeavesNothingOfTheLongerOrFullerEntryBefore) {
  FilledVolume before;
  LoadQuestionBank(before.volume);

  QuestionVolume after = FilledVolume().volume;
  after[0] = {"One-line question", "", {"Alpha", "Beta", "Gamma", "Delta"}, "Short comment text"};
  after[1] = {"Two-answer question", "", {"True", "False", "", ""}, "Another comment text"};
  after[99] = {"Q", "Line", {"1", "2", "3", "4"}, "C"};
  LoadQuestionBank(after);

  EXPECT_EQ(QuestionLine(1, 1), "One-line question");
  EXPECT_TRUE(QuestionLine(1, 2).empty());
  EXPECT_EQ(CommentText(1), "Short comment text");

  EXPECT_EQ(AnswerText(2, 1), "True");
  EXPECT_EQ(AnswerText(2, 2), "False");
  EXPECT_TRUE(AnswerText(2, 3).empty());
  EXPECT_TRUE(AnswerText(2, 4).empty());

  EXPECT_EQ(QuestionLine(100, 1), "Q");
  EXPECT_EQ(QuestionLine(100, 2), "Line");
  for (int a = 1; a <= 4; ++a) EXPECT_EQ(AnswerText(100, a), std::to_string(a));
  EXPECT_EQ(CommentText(100), "C");

  EXPECT_EQ(QuestionLine(50, 2), "Second line of the question");
}

TEST(CorrectAnswerFor, FollowsTheBandsOfTwentyFive) {
  struct Case {
    std::int16_t question;
    std::int16_t answer;
  };
  for (const Case c : {Case{1, 1}, Case{25, 1}, Case{26, 2}, Case{50, 2}, Case{51, 3}, Case{75, 3},
                       Case{76, 4}, Case{100, 4}})
    EXPECT_EQ(CorrectAnswerFor(c.question), c.answer) << Where(c.question);
}

}  // namespace
