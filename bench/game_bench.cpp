// A whole game on the scripted platform: the cost of the game itself, with
// no terminal and no real time, as a soak test would run it thousands of
// times.

#include <benchmark/benchmark.h>

#include "console/primitives.h"
#include "game/ask_question.h"
#include "game/board.h"
#include "game/game_state.h"
#include "game/take_answer.h"
#include "platform/headless/headless_run.h"
#include "questions/question_bank.h"

namespace {

// Keys come a little after each wait begins, so that the keyboard flushes
// find it empty and the answer prompt animates for a few steps.
constexpr Millis kThinkingMs = 40;

// Types the right answer once per question and one key to go on after it;
// the flush that follows the continue prompt finds nothing, so no key meant
// for one question reaches the next.
class RightAnswerPlayer {
 public:
  void Respond(ScriptedKeyboard& keys, Millis nowMs) {
    if (gameState.questionsAsked != answeredTurn_) {
      answeredTurn_ = gameState.questionsAsked;
      continueDue_ = true;
    } else if (continueDue_) {
      continueDue_ = false;
    } else {
      return;
    }
    const char answer = static_cast<char>('0' + CorrectAnswerFor(gameState.currentQuestion));
    keys.Type(nowMs + kThinkingMs, std::string_view(&answer, 1));
  }

 private:
  int answeredTurn_ = -1;
  bool continueDue_ = false;
};

// From the board to the end of the program, every question answered right.
int PlayRightAnswers(std::uint32_t seed) {
  HeadlessRun run;
  RightAnswerPlayer player;
  run.keys().RespondWith(
      [&player](ScriptedKeyboard& keys, Millis nowMs) { player.Respond(keys, nowMs); });
  run.Run([seed] {
    colourDisplay = true;
    SeedRandom(seed);
    InitGame();
    DrawBoard();
    for (;;) {
      AskQuestion();
      TakeAnswer();
    }
  });
  return run.exitCode == 0 ? gameState.correctAnswers : -1;
}

void BM_WholeGameOf100RightAnswers(benchmark::State& state) {
  std::uint32_t seed = 1;
  int correct = 0;
  for (auto _ : state) {
    correct = PlayRightAnswers(seed++);
    benchmark::DoNotOptimize(correct);
  }
  if (correct != kQuestionCount) {
    state.SkipWithError("the game did not end after 100 right answers");
  }
  state.counters["right_answers"] = correct;
}
BENCHMARK(BM_WholeGameOf100RightAnswers)->Unit(benchmark::kMillisecond);

}  // namespace
