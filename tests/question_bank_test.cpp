#include "questions/question_bank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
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

// The character written after the question's last line: a blank marker wins,
// then a line that ends with ".", otherwise a question mark.
char ClosingCharacter(std::string_view line1, std::string_view line2) {
  if (line1.find('_') != std::string_view::npos || line2.find('_') != std::string_view::npos)
    return '.';
  if (line1.ends_with('.') || line2.ends_with('.')) return ' ';
  return '?';
}

// The lengths of the runs of "_" in a text.
std::vector<std::size_t> UnderscoreRuns(std::string_view text) {
  std::vector<std::size_t> runs;
  for (std::size_t at = text.find('_'); at != std::string_view::npos;) {
    const std::size_t end = std::min(text.find_first_not_of('_', at), text.size());
    runs.push_back(end - at);
    at = text.find('_', end);
  }
  return runs;
}

bool Within(std::size_t length, std::size_t shortest, std::size_t longest) {
  return length >= shortest && length <= longest;
}

// One entry of the bank as the game shows it, beside the entry it was
// loaded from.
struct Entry {
  int number;
  const QuestionEntry& raw;
  std::string_view line1, line2;
  std::array<std::string_view, 4> answers;
  std::string_view comment;

  explicit Entry(int n)
      : number(n),
        raw(kVolumeOne[n - 1]),
        line1(QuestionLine(n, 1)),
        line2(QuestionLine(n, 2)),
        answers{AnswerText(n, 1), AnswerText(n, 2), AnswerText(n, 3), AnswerText(n, 4)},
        comment(CommentText(n)) {}

  std::vector<std::string_view> Texts() const {
    return {line1, line2, answers[0], answers[1], answers[2], answers[3], comment};
  }
  std::vector<std::string_view> Answers() const {
    std::vector<std::string_view> given;
    for (std::string_view answer : answers)
      if (!answer.empty()) given.push_back(answer);
    return given;
  }
  bool TwoLines() const { return !line2.empty(); }
  bool LeadIn() const { return TwoLines() && line1.ends_with(':'); }
  bool HintLine() const { return TwoLines() && !LeadIn() && line2.starts_with("Hint:"); }
  bool LongStatement() const { return TwoLines() && !LeadIn() && !HintLine(); }
  std::vector<std::size_t> Blanks() const {
    std::vector<std::size_t> runs = UnderscoreRuns(line1);
    for (std::size_t run : UnderscoreRuns(line2)) runs.push_back(run);
    return runs;
  }
  std::string_view LastLine() const { return TwoLines() ? line2 : line1; }
  bool EndsWithFullStop() const { return line1.ends_with('.') || line2.ends_with('.'); }
  // The four kinds of entry whose line ending in "." stops the question mark.
  bool HintEndingWithFullStop() const { return HintLine() && line2.ends_with('.'); }
  bool HintAfterTheQuestion() const {
    const std::size_t mark = line2.find('?');
    return LongStatement() && mark != std::string_view::npos && mark + 1 < line2.size() &&
           line2.ends_with('.');
  }
  bool Ellipsis() const { return !TwoLines() && line1.ends_with("..."); }
  bool SentenceThenQuestion() const {
    return LongStatement() && line1.ends_with('.') && line2.ends_with('?');
  }
  bool TwoAnswers() const { return answers[2].empty() && answers[3].empty(); }
};

// How many entries a rule picks: all of them, or a number, or exactly the
// entries listed.
struct Expected {
  std::optional<std::size_t> count;
  std::vector<int> numbers;
};
const Expected kEvery{kQuestionCount, {}};
Expected Exactly(std::size_t count) {
  return {count, {}};
}
Expected Numbered(std::vector<int> numbers) {
  return {std::nullopt, std::move(numbers)};
}

struct Rule {
  std::string_view what;
  std::function<bool(const Entry&)> picks;
  Expected expected;
};

// Every convention of the bank the board and the verdict rely on, each
// measured over the whole bank as the game shows it.
const std::vector<Rule>& BankRules() {
  static const std::vector<Rule> rules = {
      // What every entry keeps.
      {"nothing relies on being cut to fit its field",
       [](const Entry& e) {
         return e.line1 == e.raw.line1 && e.line2 == e.raw.line2 &&
                std::ranges::equal(e.answers, e.raw.answers) && e.comment == e.raw.comment;
       },
       kEvery},
      {"every text is printable ASCII",
       [](const Entry& e) {
         return std::ranges::all_of(e.Texts(), [](std::string_view text) {
           return std::ranges::all_of(text, [](char c) { return c >= 32 && c <= 126; });
         });
       },
       kEvery},
      {"no text has a space at its edge",
       [](const Entry& e) {
         return std::ranges::none_of(e.Texts(), [](std::string_view text) {
           return text.starts_with(' ') || text.ends_with(' ');
         });
       },
       kEvery},
      {"double quotes come in pairs in every text",
       [](const Entry& e) {
         return std::ranges::all_of(e.Texts(), [](std::string_view text) {
           return std::ranges::count(text, '"') % 2 == 0;
         });
       },
       kEvery},
      {"line 1 is there", [](const Entry& e) { return !e.line1.empty(); }, kEvery},
      {"every line is 7 to 75 characters long",
       [](const Entry& e) {
         return Within(e.line1.size(), 7, 75) && (!e.TwoLines() || Within(e.line2.size(), 7, 75));
       },
       kEvery},
      {"line 1 holds no hint",
       [](const Entry& e) { return e.line1.find("Hint:") == std::string_view::npos; }, kEvery},
      {"line 1 carries no question mark of its own",
       [](const Entry& e) { return !e.line1.ends_with('?'); }, kEvery},
      {"a line 2 with its own question mark gets no second one",
       [](const Entry& e) {
         return !e.line2.ends_with('?') || ClosingCharacter(e.line1, e.line2) != '?';
       },
       kEvery},
      {"at most one blank, of 7 to 15 underscores",
       [](const Entry& e) {
         const std::vector<std::size_t> blanks = e.Blanks();
         return blanks.size() <= 1 &&
                std::ranges::all_of(blanks, [](std::size_t run) { return Within(run, 7, 15); });
       },
       kEvery},
      {"a statement with a blank ends without a full stop, the game writes one",
       [](const Entry& e) { return e.Blanks().empty() || !e.LastLine().ends_with('.'); }, kEvery},
      {"a lead-in is 10 to 45 characters long",
       [](const Entry& e) { return !e.LeadIn() || Within(e.line1.size(), 10, 45); }, kEvery},
      {"a long statement's line 1 is at least 62 characters long",
       [](const Entry& e) { return !e.LongStatement() || e.line1.size() >= 62; }, kEvery},
      {"answers 1 and 2 are there, 3 and 4 both or neither",
       [](const Entry& e) {
         return !e.answers[0].empty() && !e.answers[1].empty() &&
                e.answers[2].empty() == e.answers[3].empty();
       },
       kEvery},
      {"answers are at most 69 characters long and end without a full stop",
       [](const Entry& e) {
         return std::ranges::all_of(e.Answers(), [](std::string_view answer) {
           return answer.size() <= 69 && !answer.ends_with('.');
         });
       },
       kEvery},
      {"no answer is given twice",
       [](const Entry& e) {
         const std::vector<std::string_view> given = e.Answers();
         return std::set<std::string_view>(given.begin(), given.end()).size() == given.size();
       },
       kEvery},
      {"the correct answer's place holds an answer",
       [](const Entry& e) {
         return !e.answers[CorrectAnswerFor(static_cast<std::int16_t>(e.number)) - 1].empty();
       },
       kEvery},
      {"the comment is 18 to 75 characters long and ends without a full stop",
       [](const Entry& e) { return Within(e.comment.size(), 18, 75) && !e.comment.ends_with('.'); },
       kEvery},

      // How many entries of each kind.
      {"one line", [](const Entry& e) { return !e.TwoLines(); }, Exactly(53)},
      {"two lines", [](const Entry& e) { return e.TwoLines(); }, Exactly(47)},
      {"a long statement over both lines", [](const Entry& e) { return e.LongStatement(); },
       Exactly(37)},
      {"a lead-in ending with a colon", [](const Entry& e) { return e.LeadIn(); }, Exactly(5)},
      {"a hint on line 2", [](const Entry& e) { return e.HintLine(); }, Exactly(5)},
      {"a blank in line 1", [](const Entry& e) { return !UnderscoreRuns(e.line1).empty(); },
       Exactly(14)},
      {"a blank in line 2", [](const Entry& e) { return !UnderscoreRuns(e.line2).empty(); },
       Exactly(6)},
      {"a hint line ending with a full stop",
       [](const Entry& e) { return e.HintEndingWithFullStop(); }, Exactly(4)},
      {"a hint after the question on line 2",
       [](const Entry& e) { return e.HintAfterTheQuestion(); }, Exactly(1)},
      {"a one-line statement ending with an ellipsis", [](const Entry& e) { return e.Ellipsis(); },
       Exactly(2)},
      {"a full sentence, then the question",
       [](const Entry& e) { return e.SentenceThenQuestion(); }, Exactly(1)},
      {"a line ending with a full stop", [](const Entry& e) { return e.EndsWithFullStop(); },
       Exactly(8)},
      {"a line ending with a full stop, of none of the four kinds that may",
       [](const Entry& e) {
         return e.EndsWithFullStop() && !e.HintEndingWithFullStop() && !e.HintAfterTheQuestion() &&
                !e.Ellipsis() && !e.SentenceThenQuestion();
       },
       Exactly(0)},
      {"closed by a question mark",
       [](const Entry& e) { return ClosingCharacter(e.line1, e.line2) == '?'; }, Exactly(72)},
      {"closed by a full stop",
       [](const Entry& e) { return ClosingCharacter(e.line1, e.line2) == '.'; }, Exactly(20)},
      {"closed by a blank",
       [](const Entry& e) { return ClosingCharacter(e.line1, e.line2) == ' '; }, Exactly(8)},
      {"two answers", [](const Entry& e) { return e.TwoAnswers(); }, Numbered({2, 28, 47, 50})},
      {"true or false, yes or no",
       [](const Entry& e) {
         const std::set<std::string_view> pair(e.answers.begin(), e.answers.begin() + 2);
         return e.TwoAnswers() && (pair == std::set<std::string_view>{"True", "False"} ||
                                   pair == std::set<std::string_view>{"Yes", "No"});
       },
       Exactly(3)},
      {"double quotes in some text",
       [](const Entry& e) {
         return std::ranges::any_of(e.Texts(), [](std::string_view text) {
           return text.find('"') != std::string_view::npos;
         });
       },
       Exactly(72)},
  };
  return rules;
}

class QuestionBankTest : public ::testing::Test {
 protected:
  // Other tests start the game from the built-in volume; leave it loaded.
  void TearDown() override { LoadQuestionBank(kVolumeOne); }
};

TEST_F(QuestionBankTest, BuiltInVolumeKeepsEveryConvention) {
  LoadQuestionBank(kVolumeOne);
  std::vector<Entry> entries;
  for (int n = 1; n <= kQuestionCount; ++n) entries.emplace_back(n);
  for (const Rule& rule : BankRules()) {
    SCOPED_TRACE(std::string(rule.what));
    std::vector<int> picked, left;
    for (const Entry& entry : entries) (rule.picks(entry) ? picked : left).push_back(entry.number);
    if (!rule.expected.count) {
      EXPECT_EQ(picked, rule.expected.numbers);
    } else if (*rule.expected.count == entries.size()) {
      EXPECT_TRUE(left.empty()) << "broken by " << List(left);
    } else {
      EXPECT_EQ(picked.size(), *rule.expected.count) << List(picked);
    }
  }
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
