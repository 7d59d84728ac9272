#include "screens/display_prompt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "console/console.h"
#include "console/primitives.h"
#include "platform/headless/headless_run.h"
#include "platform/pc_keys.h"
#include "tests/screen_checks.h"

namespace {

constexpr int kRed = 4;
constexpr int kLightBlue = 9;

struct PromptRun {
  HeadlessRun run;
  Screen whileWaiting;  // as the prompt stood while it waited for its key
  bool keyWaitingAfter = true;
};

// Runs the prompt with `answer` pressed at 500 ms, the screen kept as it
// stood while the prompt waited.
void RunPrompt(PromptRun& prompt, const Key& answer) {
  bool answered = false;
  prompt.run.keys().RespondWith([&](ScriptedKeyboard& keys, Millis nowMs) {
    if (answered) return;
    answered = true;
    prompt.whileWaiting = ConsoleScreen();
    keys.Press(std::max<Millis>(nowMs, 500), answer);
  });
  prompt.run.Run([&] {
    ChooseDisplay();
    prompt.keyWaitingAfter = KeyWaiting();
  });
}

TEST(DisplayPrompt, AsksAtItsPlaceWithTheBlockCursorOnTheDefaultAnswer) {
  PromptRun prompt;
  RunPrompt(prompt, {true, 'c'});
  const Screen& waiting = prompt.whileWaiting;
  for (int row = 1; row <= kScreenRows; ++row) {
    const std::string text = waiting.RowText(row);
    if (row == 12) {
      EXPECT_TRUE(ShowsAt(waiting, 26, 12, "Color or Monochrome (C/M)? C", Colours(kLightBlue, 0)));
      EXPECT_EQ(FirstWrittenColumn(waiting, 12), 26);
      EXPECT_EQ(LastWrittenColumn(waiting, 12), 53);
    } else {
      EXPECT_EQ(LastWrittenColumn(waiting, row), 0) << "row " << row;
    }
    for (int column = 1; column <= kScreenColumns; ++column) {
      ASSERT_EQ(waiting.At(column, row).attribute.Background(), 0);
    }
  }
  EXPECT_EQ(waiting.overscanColour, kRed);
  EXPECT_EQ(waiting.cursorScreenColumn, 53);
  EXPECT_EQ(waiting.cursorScreenRow, 12);
  EXPECT_EQ(waiting.cursorStartLine, 0);  // the colour display's block: lines 0 to 8
  EXPECT_EQ(waiting.cursorEndLine, 8);
}

TEST(DisplayPrompt, MOrLowerCaseMChoosesMonochromeAndEveryOtherKeyColour) {
  struct Case {
    const char* name;
    Key key;
    bool colour;
  };
  const Case cases[] = {
      {"M", {true, 'M'}, false},
      {"m", {true, 'm'}, false},
      {"C", {true, 'C'}, true},
      {"c", {true, 'c'}, true},
      {"Enter", {true, '\r'}, true},
      {"Space", {true, ' '}, true},
      {"digit", {true, '7'}, true},
      {"Esc", {true, 27}, true},
      {"cursor up", {false, pckey::kUp.plain}, true},
      {"F1", {false, pckey::FunctionKey(1).plain}, true},
      {"cursor right, whose key code is an M", {false, pckey::kRight.plain}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PromptRun prompt;
    RunPrompt(prompt, c.key);
    EXPECT_EQ(colourDisplay, c.colour);
    // The key code of a key without a character is flushed with the rest.
    EXPECT_FALSE(prompt.keyWaitingAfter);
    const Screen& after = prompt.run.screen();
    // Nothing is written after the key: the prompt still ends in "C".
    EXPECT_TRUE(ShowsAt(after, 26, 12, "Color or Monochrome (C/M)? C", Colours(kLightBlue, 0)));
    EXPECT_TRUE(after.CursorHidden());
    // A colour answer turns the border black; on monochrome the red stays.
    EXPECT_EQ(after.overscanColour, c.colour ? 0 : kRed);
    // The key is answered with the click, 350 Hz for 40 ms, and nothing else.
    const auto& tones = prompt.run.tones();
    ASSERT_GE(tones.size(), 2u);
    for (std::size_t index = 2; index < tones.size(); ++index) EXPECT_EQ(tones[index].hz, 0);
    EXPECT_EQ(tones[0].hz, 350);
    EXPECT_EQ(tones[0].at, 500'000);
    EXPECT_EQ(tones[1].hz, 0);
    EXPECT_NEAR(static_cast<double>(tones[1].at - tones[0].at), 40'000, 500);
  }
}

TEST(DisplayPrompt, KeysTypedBeforeThePromptDoNotAnswerIt) {
  HeadlessRun run;
  run.keys().Type(0, "m");
  run.keys().Type(2000, "c");
  run.Run([] { ChooseDisplay(); });
  EXPECT_TRUE(colourDisplay);
  EXPECT_GE(run.nowMs(), 2000);
}

// The generator is seeded from the clock and then stirred once per pass of
// the waiting loop, so the state it leaves depends on the player's timing.
// The probe's range is one whose draws are almost never turned down: a draw
// turned down takes the next state, which would hide a pass more or less.
TEST(DisplayPrompt, TheGeneratorDependsOnTheTimeOfDayAndOnTheAnswerTime) {
  auto drawAfterPrompt = [](std::int64_t timeOfDay, Millis answerMs) {
    HeadlessRun run;
    run.scripted.clock.SetTimeOfDay(timeOfDay);
    run.keys().Type(answerMs, "c");
    int draw = -1;
    run.Run([&] {
      ChooseDisplay();
      draw = RandomBelow(1'000'003);
    });
    return draw;
  };
  const std::int64_t nineOClock = 9LL * 3600 * 1'000'000;
  const int reference = drawAfterPrompt(nineOClock, 700);
  EXPECT_EQ(drawAfterPrompt(nineOClock, 700), reference);
  EXPECT_NE(drawAfterPrompt(nineOClock, 2000), reference);
  EXPECT_NE(drawAfterPrompt(nineOClock + 1'000'000, 700), reference);
  // Any time of the day seeds it, the last microsecond as well as midnight.
  std::set<int> draws;
  for (const std::int64_t timeOfDay : {0LL, 3'500'000'000LL, 86'399'999'999LL})
    draws.insert(drawAfterPrompt(timeOfDay, 700));
  EXPECT_EQ(draws.size(), 3u);
}

}  // namespace
