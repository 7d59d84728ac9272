#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "console/colour_cycler.h"
#include "game/ask_question.h"
#include "game/board.h"
#include "game/game_state.h"
#include "questions/question_bank.h"
#include "tests/game_fixture.h"
#include "tests/screen_checks.h"

namespace game_test {
namespace {

constexpr std::string_view kNotFinished = " You have not yet finished ZARN TRIVIA! ";
constexpr std::string_view kCompleted = " Congratulations, you have completed ZARN TRIVIA! ";

struct Outcome {
  bool completed;
  Counters lastCounters;
  int rankColumn;
  std::string rankLine;
};

void ExpectEnd(const BoardGame& game, const Outcome& outcome) {
  EXPECT_EQ(game.run.exitCode, 0);
  ASSERT_TRUE(game.endScreen) << "the end screen never asked for its key";
  const Screen& screen = *game.endScreen;
  if (outcome.completed) {
    EXPECT_TRUE(TextAt(screen, 15, 7, kCompleted, 15, 2));
    EXPECT_EQ(screen.overscanColour, 4);
  } else {
    EXPECT_TRUE(TextAt(screen, 20, 7, kNotFinished, 15, 4));
    EXPECT_EQ(screen.overscanColour, 2);
  }
  EXPECT_EQ(CountersOn(screen), outcome.lastCounters);
  EXPECT_TRUE(TextAt(screen, outcome.rankColumn, 11, outcome.rankLine, 11, 0));
}

// The verdict row as the continue prompt finds it, with its colours.
void ExpectVerdict(const Screen& screen, bool right, int column, std::string_view verdict) {
  EXPECT_TRUE(TextAt(screen, column, 20, verdict, right ? 10 : 4, right ? 1 : 7));
  EXPECT_TRUE(BlankAt(screen, 20, 2, column - 1));
  EXPECT_TRUE(BlankAt(screen, 20, column + static_cast<int>(verdict.size()), 79));
  EXPECT_TRUE(TextAt(screen, 26, 22, "< Press any key to continue. >", 7, 0));
}

// A run that has moved everything InitGame sets: the counters, the asked
// questions, the cycler's history and the bank.
void MoveEverythingOn() {
  gameState.credits = 0;
  gameState.correctAnswers = 50;
  gameState.questionsAsked = 70;
  for (int question = 1; question <= 70; ++question) gameState.MarkAsked(question);
  recentColours = {2, 3, 4, 5};
  questionBank = QuestionBank{};
}

TEST(InitGame, StartsAFreshGameWhateverCameBefore) {
  HeadlessRun run;
  std::set<int> asked;
  run.Run([&] {
    SelectTextMode(true);
    MoveEverythingOn();
    InitGame();
    DrawBoard();
    for (int turn = 1; turn <= kQuestionCount; ++turn) {
      AskQuestion();
      asked.insert(gameState.currentQuestion);
    }
  });
  EXPECT_EQ(asked.size(), static_cast<std::size_t>(kQuestionCount)) << "every question is asked";
  const Screen& screen = run.screen();
  EXPECT_EQ(CountersOn(screen), (Counters{"100", "  0", "  3"}));
  const int last = gameState.currentQuestion;
  for (int answer = 1; answer <= 4; ++answer) {
    const std::string_view text = AnswerText(last, answer);
    EXPECT_EQ(Text(screen, 10 + 2 * answer, 6, 5 + static_cast<int>(text.size())), text)
        << "answer " << answer << " on its row";
  }
  EXPECT_EQ(QuestionLine(1, 1), kVolumeOne[0].line1) << "the bank holds the selected volume";
}

TEST(InitGame, ResetsTheCyclerSoItsFirstColoursAreNeitherWhiteNorBlue) {
  const GlobalsAtStart globals;
  for (std::uint32_t seed = 1; seed <= 200; ++seed) {
    MoveEverythingOn();
    InitGame();
    SeedRandom(seed);
    const int first = NextCycleColour();
    const int second = NextCycleColour();
    EXPECT_TRUE(first != 15 && first != 1 && second != 15) << "seed " << seed;
  }
}

TEST(WholeGame, QuittingAtTheFirstQuestionScoresThreePoints) {
  BoardGame game(true, 101, QuitNext);
  game.Play();
  ExpectEnd(game,
            {false, {"  1", "  0", "  3"}, 18, "With 3 points, your rank is Academy Drop Out!"});
}

TEST(WholeGame, ThreeWrongAnswersLoseTheGameWithNoPoints) {
  BoardGame game(true, 102, [](Prompt prompt) -> std::string {
    if (prompt == Prompt::kAnswer) return WrongKey();
    if (prompt == Prompt::kContinue) {
      const Screen& screen = ConsoleScreen();
      SCOPED_TRACE("question " + std::to_string(gameState.questionsAsked));
      if (gameState.credits > 0) {
        ExpectVerdict(screen, false, 27, " Wrong, you lost a credit! ");
      } else {
        ExpectVerdict(screen, false, 14, " Wrong, you lost a credit ... and you lost the game! ");
      }
      EXPECT_EQ(CountersOn(screen).credits, CounterField(3 - gameState.questionsAsked));
      // A wrong answer writes no comment.
      EXPECT_TRUE(BlankAt(screen, 8, 2, 79));
    }
    return DefaultKeys(prompt);
  });
  game.Play();
  ExpectEnd(game,
            {false, {"  3", "  0", "  0"}, 18, "With 0 points, your rank is Academy Drop Out!"});
}

TEST(WholeGame, AllHundredRightCompletesWithThirteenCreditsAndTheTopRank) {
  int continues = 0;
  BoardGame game(true, 103, [&continues](Prompt prompt) -> std::string {
    if (prompt == Prompt::kAnswer) return RightKey();
    if (prompt == Prompt::kContinue) {
      ++continues;
      const Screen& screen = ConsoleScreen();
      const int question = gameState.currentQuestion;
      SCOPED_TRACE("turn " + std::to_string(gameState.questionsAsked) + ", question " +
                   std::to_string(question));
      if (gameState.correctAnswers % 10 == 0) {
        ExpectVerdict(screen, true, 14, " You got it right...and also earned a bonus credit! ");
      } else {
        ExpectVerdict(screen, true, 31, " You got it right! ");
      }
      // The credits shown already count the bonus.
      EXPECT_EQ(CountersOn(screen).credits, CounterField(3 + gameState.correctAnswers / 10));
      const std::string comment = " " + std::string(CommentText(question)) + ".";
      const int commentColumn = 40 - static_cast<int>(CommentText(question).size()) / 2;
      EXPECT_TRUE(TextAt(screen, commentColumn, 8, comment, 15, 4));
      const int chosen = CorrectAnswerFor(static_cast<std::int16_t>(question));
      EXPECT_TRUE(TextAt(screen, 6, 10 + 2 * chosen, AnswerText(question, chosen), 14, 0));
      EXPECT_TRUE(TextAt(screen, 30, 10, std::to_string(chosen), 15, 0));
    }
    return DefaultKeys(prompt);
  });
  game.Play();
  EXPECT_EQ(continues, 100);
  EXPECT_TRUE(gameState.askedSet.all());
  EXPECT_EQ(gameState.credits, 13);
  EXPECT_EQ(gameState.points, 113);
  // The 101st call ends the game before it shows a 101st question.
  ExpectEnd(game, {true,
                   {"100", "100", " 13"},
                   10,
                   "With 113 points, your rank is Chief of Galaxy Fleet Command!"});
}

TEST(WholeGame, LosingTheLastCreditOnTheHundredthQuestionLeavesItNotFinished) {
  // 89 right answers earn 8 bonus credits; the 11 wrong ones after them
  // spend all 11, the last on the 100th question.
  BoardGame game(false, 104, [](Prompt prompt) -> std::string {
    if (prompt == Prompt::kAnswer) return gameState.questionsAsked <= 89 ? RightKey() : WrongKey();
    return DefaultKeys(prompt);
  });
  game.Play();
  ASSERT_TRUE(game.lastVerdictScreen);
  EXPECT_TRUE(TextAt(*game.lastVerdictScreen, 14, 20,
                     " Wrong, you lost a credit ... and you lost the game! ", 0, 7));
  EXPECT_EQ(gameState.questionsAsked, 100);
  EXPECT_EQ(game.run.exitCode, 0);
  ASSERT_TRUE(game.endScreen);
  EXPECT_TRUE(TextAt(*game.endScreen, 20, 7, kNotFinished, 0, 7));
  EXPECT_EQ(CountersOn(*game.endScreen), (Counters{"100", " 89", "  0"}));
  EXPECT_TRUE(
      TextAt(*game.endScreen, 16, 11, "With 89 points, your rank is Starbase Commander!", 9, 0));
}

TEST(WholeGame, TheWholeProgramRunsThroughTheScreensAndAGameToExitCodeZero) {
  BoardGame game(true, 0, [](Prompt prompt) -> std::string {
    if (prompt == Prompt::kAnswer) return gameState.questionsAsked <= 2 ? RightKey() : "q";
    if (prompt == Prompt::kQuitQuestion) return "y";
    return DefaultKeys(prompt);
  });
  game.PlayWholeProgram();
  EXPECT_EQ(game.run.exitCode, 0);
  ASSERT_TRUE(game.endScreen);
  EXPECT_EQ(CountersOn(*game.endScreen), (Counters{"  3", "  2", "  3"}));
  EXPECT_TRUE(
      TextAt(*game.endScreen, 18, 11, "With 5 points, your rank is Academy Drop Out!", 11, 0));
}

}  // namespace
}  // namespace game_test
