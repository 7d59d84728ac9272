#pragma once

// Games played from the board on the scripted platform, with a player that
// answers whatever prompt is on the screen whenever the key script runs dry.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/screen.h"
#include "platform/headless/headless_run.h"
#include "questions/question_bank.h"

namespace game_test {

// What the screen waits for, told by the texts at their places.
enum class Prompt { kAnswer, kQuitQuestion, kContinue, kEndOfGame, kOther };
Prompt PromptOn(const Screen& screen);
std::string_view PromptName(Prompt prompt);

// The keys a player types at a prompt: the right or a wrong answer to the
// question on the board, or a key that goes on.
std::string RightKey();
std::string WrongKey();
// Space to go on; nothing for an answer, so a player without a plan makes
// the game give up rather than guess.
std::string DefaultKeys(Prompt prompt);

using Player = std::function<std::string(Prompt)>;

// A player who quits at the next answer prompt, and goes on elsewhere.
std::string QuitNext(Prompt prompt);

// One game: the display kind and the seed fixed, InitGame, the board, then
// the game loop until the program ends. The player is asked once per answer
// prompt, continue prompt and quit question, and at every wait elsewhere.
class BoardGame {
 public:
  BoardGame(bool colour, std::uint32_t seed, Player player);

  // Puts the globals back when the game goes.
  HeadlessRun run;
  // Runs after InitGame, before the board is drawn.
  std::function<void()> setUp;
  // The volume to play; the built-in one unless set.
  const QuestionVolume* volume = nullptr;

  // The screen at the end-of-game prompt, and at the last continue prompt.
  std::optional<Screen> endScreen;
  std::optional<Screen> lastVerdictScreen;
  // Every key the player typed, with the prompt and the time.
  std::vector<std::string> keyLog;

  void Play();
  void PlayWholeProgram();

 private:
  struct Wait {
    Prompt prompt;
    int question;
    std::size_t tones;
    friend bool operator==(const Wait&, const Wait&) = default;
  };
  void Respond(ScriptedKeyboard& keys, Millis nowMs);
  void TypeFor(ScriptedKeyboard& keys, Millis atMs, Prompt prompt);

  bool colour_;
  std::uint32_t seed_;
  Player player_;
  std::optional<Wait> lastWait_;
  std::optional<Wait> answeredWait_;
  int continuedQuestion_ = 0;
  bool endAnswered_ = false;
  Millis lastCallMs_ = -1;
  int callsThisInstant_ = 0;
};

// The board as AskQuestion leaves it for the first question, before any key.
Screen FirstQuestionBoard(bool colour, std::uint32_t seed, const QuestionVolume* volume = nullptr);

// The tone log cut into sounds: the tones started before each stop.
struct Sound {
  std::vector<ToneChange> tones;
  Micros stoppedAt;
};
std::vector<Sound> Sounds(const std::vector<ToneChange>& log);
// A clock time as milliseconds with three decimals, as the key log and the
// golden file write it.
std::string MillisText(Micros micros);

// A colour pair as on the screen: a on colour displays, b on monochrome ones.
struct Pair {
  int colour;
  int mono;
  int For(bool colourDisplay) const { return colourDisplay ? colour : mono; }
};

// The text stands from (column, row) on, every cell in foreground over
// background, not blinking.
::testing::AssertionResult TextAt(const Screen& screen, int column, int row, std::string_view text,
                                  int foreground, int background);
// Columns from..to of the row are spaces.
::testing::AssertionResult BlankAt(const Screen& screen, int row, int from, int to);

// The status row's three counters as they read on the screen.
struct Counters {
  std::string question, correct, credits;
  friend bool operator==(const Counters&, const Counters&) = default;
};
Counters CountersOn(const Screen& screen);
// A counter's value as its field shows it: right-aligned in three columns.
std::string CounterField(int value);
std::ostream& operator<<(std::ostream& out, const Counters& counters);

// A volume of made-up questions of every shape the board must place: one
// and two lines, blanks, full stops, a line too long for its field, two
// answers (questions 2, 28, 47 and 50), long comments.
const QuestionVolume& ShapesVolume();

}  // namespace game_test
