#include "tests/game_fixture.h"

#include <array>
#include <ostream>

#include "console/primitives.h"
#include "game/ask_question.h"
#include "game/board.h"
#include "game/game_state.h"
#include "game/program.h"
#include "tests/screen_checks.h"

namespace game_test {

namespace {

// A player keeps the game waiting this long before a key arrives.
constexpr Millis kThinkMs = 30;
constexpr Millis kGiveUpMs = 60LL * 60 * 1000;
constexpr int kCallsPerInstantMax = 10'000;

// The last sound was a click (350 Hz): the game acknowledged a key and now
// flushes the keyboard.
bool JustClicked(const std::vector<ToneChange>& log) {
  return log.size() >= 2 && log.back().hz == 0 && log[log.size() - 2].hz == 350;
}

}  // namespace

Prompt PromptOn(const Screen& screen) {
  if (Text(screen, 10, 2, 28) != "Which answer do you choose:") {
    return Text(screen, 22, 26, 55) == "< Press any key to end game. >" ? Prompt::kEndOfGame
                                                                        : Prompt::kOther;
  }
  if (Text(screen, 21, 23, 58) == "Are you sure you want to quit (Y/N)?")
    return Prompt::kQuitQuestion;
  if (Text(screen, 22, 26, 55) == "< Press any key to continue. >") return Prompt::kContinue;
  return Prompt::kAnswer;
}

std::string_view PromptName(Prompt prompt) {
  switch (prompt) {
    case Prompt::kAnswer:
      return "answer";
    case Prompt::kQuitQuestion:
      return "quit question";
    case Prompt::kContinue:
      return "continue";
    case Prompt::kEndOfGame:
      return "end of game";
    case Prompt::kOther:
      break;
  }
  return "other screen";
}

std::string RightKey() {
  return std::string(1, static_cast<char>('0' + CorrectAnswerFor(gameState.currentQuestion)));
}

std::string WrongKey() {
  return std::string(1,
                     static_cast<char>('0' + CorrectAnswerFor(gameState.currentQuestion) % 4 + 1));
}

std::string DefaultKeys(Prompt prompt) {
  return prompt == Prompt::kAnswer ? "" : " ";
}

std::string QuitNext(Prompt prompt) {
  if (prompt == Prompt::kAnswer) return "q";
  if (prompt == Prompt::kQuitQuestion) return "y";
  return DefaultKeys(prompt);
}

BoardGame::BoardGame(bool colour, std::uint32_t seed, Player player)
    : colour_(colour), seed_(seed), player_(std::move(player)) {
  run.keys().RespondWith([this](ScriptedKeyboard& keys, Millis nowMs) { Respond(keys, nowMs); });
}

// The keyboard asks whenever the program waits with the script empty: at
// blocking reads, at every poll of a waiting loop and at every flush.
void BoardGame::Respond(ScriptedKeyboard& keys, Millis nowMs) {
  // A game that runs on without anyone answering, or that keeps asking at
  // one instant, is stuck.
  callsThisInstant_ = nowMs == lastCallMs_ ? callsThisInstant_ + 1 : 0;
  lastCallMs_ = nowMs;
  if (nowMs > kGiveUpMs || callsThisInstant_ > kCallsPerInstantMax) throw ScriptExhausted{};
  const Screen& screen = ConsoleScreen();
  const Prompt prompt = PromptOn(screen);
  const Wait wait{prompt, gameState.questionsAsked, run.tones().size()};
  const bool sameWaitAsBefore = lastWait_ == wait;
  lastWait_ = wait;
  switch (prompt) {
    case Prompt::kAnswer:
      // The first call may be the flush that ends the wait before it; the
      // second in a row with no sound between is the prompt's own poll.
      if (!sameWaitAsBefore || answeredWait_ == wait) return;
      answeredWait_ = wait;
      TypeFor(keys, nowMs + kThinkMs, prompt);
      return;
    case Prompt::kContinue:
      // After its click the prompt is only flushing: a key typed ahead
      // answered it, and the player has nothing to say.
      if (continuedQuestion_ == gameState.questionsAsked || JustClicked(run.tones())) return;
      continuedQuestion_ = gameState.questionsAsked;
      lastVerdictScreen = screen;
      // The blocking read takes a key typed at once.
      TypeFor(keys, nowMs, prompt);
      return;
    case Prompt::kQuitQuestion:
      if (sameWaitAsBefore) return;
      TypeFor(keys, nowMs, prompt);
      return;
    case Prompt::kEndOfGame:
      if (endAnswered_) return;
      endAnswered_ = true;
      endScreen = screen;
      TypeFor(keys, nowMs, prompt);
      return;
    case Prompt::kOther:
      TypeFor(keys, nowMs + kThinkMs, prompt);
      return;
  }
}

void BoardGame::TypeFor(ScriptedKeyboard& keys, Millis atMs, Prompt prompt) {
  const std::string typed = player_(prompt);
  if (typed.empty()) return;
  keys.Type(atMs, typed);
  keyLog.push_back(MillisText(atMs * 1000) + " ms, question " +
                   std::to_string(gameState.questionsAsked) + ", " +
                   std::string(PromptName(prompt)) + ": \"" + typed + "\"");
}

void BoardGame::Play() {
  if (volume != nullptr) SelectVolume(*volume);
  run.Run([this] {
    colourDisplay = colour_;
    SelectTextMode(colour_);
    SeedRandom(seed_);
    InitGame();
    if (setUp) setUp();
    PlayOnTheBoard();
  });
}

void BoardGame::PlayWholeProgram() {
  if (volume != nullptr) SelectVolume(*volume);
  RunWholeProgram(run);
}

Screen FirstQuestionBoard(bool colour, std::uint32_t seed, const QuestionVolume* volume) {
  HeadlessRun run(colour);
  if (volume != nullptr) SelectVolume(*volume);
  run.Run([&] {
    SelectTextMode(colour);
    SeedRandom(seed);
    InitGame();
    DrawBoard();
    AskQuestion();
  });
  return run.screen();
}

std::string MillisText(Micros micros) {
  std::string fraction = std::to_string(micros % 1000);
  return std::to_string(micros / 1000) + "." + std::string(3 - fraction.size(), '0') + fraction;
}

std::vector<Sound> Sounds(const std::vector<ToneChange>& log) {
  std::vector<Sound> sounds;
  Sound current;
  for (const ToneChange& change : log) {
    if (change.hz != 0) {
      current.tones.push_back(change);
      continue;
    }
    if (!current.tones.empty()) {
      current.stoppedAt = change.at;
      sounds.push_back(current);
      current = {};
    }
  }
  return sounds;
}

::testing::AssertionResult TextAt(const Screen& screen, int column, int row, std::string_view text,
                                  int foreground, int background) {
  return ShowsAt(screen, column, row, text, Attribute::Of(foreground, background, false));
}

::testing::AssertionResult BlankAt(const Screen& screen, int row, int from, int to) {
  const std::string text = Text(screen, row, from, to);
  if (text.find_first_not_of(' ') == std::string::npos) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "row " << row << " columns " << from << " to " << to << " hold \"" << text << "\"";
}

Counters CountersOn(const Screen& screen) {
  return {Text(screen, 2, 39, 41), Text(screen, 2, 55, 57), Text(screen, 2, 77, 79)};
}

std::string CounterField(int value) {
  const std::string digits = std::to_string(value);
  return std::string(3 - digits.size(), ' ') + digits;
}

std::ostream& operator<<(std::ostream& out, const Counters& counters) {
  return out << "{question \"" << counters.question << "\", correct \"" << counters.correct
             << "\", credits \"" << counters.credits << "\"}";
}

namespace {

struct ShapesTexts {
  std::array<std::string, kQuestionCount> line1, line2, comment;
  std::array<std::array<std::string, 4>, kQuestionCount> answers;
  QuestionVolume volume;
};

void SetEntry(ShapesTexts& texts, int question, std::string line1, std::string line2,
              std::array<std::string, 4> answers, std::string comment) {
  const int index = question - 1;
  texts.line1[index] = std::move(line1);
  texts.line2[index] = std::move(line2);
  texts.answers[index] = std::move(answers);
  texts.comment[index] = std::move(comment);
}

// Fills the texts in place: the volume's views point into them.
void FillShapes(ShapesTexts& texts) {
  for (int question = 1; question <= kQuestionCount; ++question) {
    const std::string number = std::to_string(question);
    const bool twoLines = question % 2 == 0;
    SetEntry(texts, question, "Made-up question " + number + " about the starship Linden",
             twoLines ? "and the second line of question " + number : "",
             {"First answer to " + number, "Second answer to " + number,
              "Third answer to " + number, "Fourth answer to " + number},
             "Remark on question " + number);
  }
  SetEntry(texts, 1, "Who led", "", {"Ferrand", "Linacre", "Pardoe", "Quenby"},
           "Idony Ferrand heard the cases of the Linden");
  SetEntry(texts, 2, "True or false:", "The Coracle is the boat of the Linden",
           {"True", "False", "", ""}, "It can land where no Post stands");
  SetEntry(texts, 3, "Which officer of the Linden has kept the Roll of each hearing by hand, for",
           "thirty years, in a shorthand of his own that only he can read at full speed",
           {"Clerk Tobiah Linacre, the oldest aboard, who reads back all testimony",
            "Bailiff Jonah Quenby", "Examiner Ivo Ormerod", "Caster Wynne Treloar"},
           "He closes every ruling with \"Entered in the Roll\", in thirty years of Rolls");
  SetEntry(texts, 4, "The ________ of the Linden is shot from the Reel in the bow.",
           "at the next Post in line", {"line", "Glass", "Drop", "Roll"},
           "The line catches the Post, and the ship is drawn along it");
  SetEntry(texts, 5, "Magistrate Ferrand turns the Glass at each hearing.", "How long can it run?",
           {"Three hours", "An hour", "A day", "Forever"},
           "By custom a hearing rests when the sand runs out");
  SetEntry(texts, 6, "Where did Caster Wynne Treloar learn to cast a long line",
           "Hint: the world where it stands is also where the Glass got its black sand.x",
           {"Haskett", "Glasswater", "Brisk", "Candlemas"},
           "Every Caster is trained at the Loft School there");
  SetEntry(texts, 28, "Yes or no:", "Is there a prison on any world of the Wending",
           {"Yes", "No", "", ""}, "The heaviest sentence is loss of the line");
  SetEntry(texts, 47, "Is the Linden a new ship", "", {"Yes", "No", "", ""},
           "She is the oldest ship still casting");
  SetEntry(texts, 50, "Which is the ship's courtroom", "",
           {"The Roll Room", "The Long Room", "", ""}, "It is paneled in linden wood");
  for (int index = 0; index < kQuestionCount; ++index) {
    texts.volume[index] = {texts.line1[index],
                           texts.line2[index],
                           {texts.answers[index][0], texts.answers[index][1],
                            texts.answers[index][2], texts.answers[index][3]},
                           texts.comment[index]};
  }
}

}  // namespace

const QuestionVolume& ShapesVolume() {
  static ShapesTexts texts;
  static const bool filled = (FillShapes(texts), true);
  (void)filled;
  return texts.volume;
}

}  // namespace game_test
