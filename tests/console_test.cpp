#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "console/colour_cycler.h"
#include "console/primitives.h"
#include "platform/headless/headless_run.h"
#include "platform/pc_keys.h"
#include "tests/screen_checks.h"

TEST(ConsoleKeys, AKeyWithoutACharacterReadsAsEscapeAndLeavesItsCodePending) {
  HeadlessRun run;
  run.keys().Press(5, {false, pckey::kUp.plain});
  run.keys().Type(6, "a");
  std::vector<int> read;
  run.Run([&] {
    while (!KeyWaiting()) {
    }
    read.push_back(ReadKeyChar());
    EXPECT_TRUE(KeyWaiting());
    read.push_back(ReadKeyChar());
    read.push_back(ReadKeyChar());
  });
  EXPECT_EQ(read, (std::vector<int>{27, pckey::kUp.plain, 'a'}));
}

TEST(ConsoleKeys, FlushDiscardsTypedAheadKeysAndPendingCodes) {
  HeadlessRun run;
  run.keys().Type(0, "abc");
  run.keys().Press(0, {false, pckey::FunctionKey(1).plain});
  run.keys().Type(500, "z");
  int after = 0;
  run.Run([&] {
    Pause(10);
    EXPECT_EQ(ReadKeyChar(), 'a');
    FlushKeyboard();
    EXPECT_FALSE(KeyWaiting());
    after = ReadKeyChar();
  });
  EXPECT_EQ(after, 'z');
}

TEST(ConsoleKeys, AFlushAfterALoopOfPollsReturnsAtOnce) {
  HeadlessRun run;
  Millis flushTook = -1;
  run.Run([&] {
    for (int poll = 0; poll < 100; ++poll) KeyWaiting();
    const Millis flushStarted = run.nowMs();
    FlushKeyboard();
    flushTook = run.nowMs() - flushStarted;
  });
  EXPECT_EQ(flushTook, 0);
}

TEST(ConsoleKeys, PauseKeepsKeysQueuedAndBusyPollingStillAdvancesTime) {
  HeadlessRun run;
  run.keys().Type(1000, "k");
  Millis keySeenAt = 0;
  int polls = 0;
  run.Run([&] {
    Pause(250);
    EXPECT_EQ(run.nowMs(), 250);
    while (!KeyWaiting()) ++polls;
    keySeenAt = run.nowMs();
    EXPECT_EQ(ReadKeyChar(), 'k');
  });
  EXPECT_GE(keySeenAt, 1000);
  EXPECT_LT(keySeenAt, 1005);
  EXPECT_GT(polls, 20);
}

TEST(ConsoleBreak, EndsAtTheNextWriteWithCaretCAndExitCode255) {
  HeadlessRun run;
  run.keys().Break(100);
  bool wroteAfterBreak = false;
  run.Run([&] {
    WriteText("before");
    Pause(200);
    WriteText("after");
    wroteAfterBreak = true;
  });
  EXPECT_EQ(run.exitCode, 255);
  EXPECT_FALSE(wroteAfterBreak);
  EXPECT_EQ(Text(run.screen(), 1, 1, 8), "before^C");
  EXPECT_EQ(run.screen().CursorRow(), 2);
  EXPECT_EQ(run.screen().CursorColumn(), 1);
}

TEST(ConsoleBreak, EndsABlockingKeyRead) {
  HeadlessRun run;
  run.keys().Break(3000);
  run.Run([] { ReadKeyChar(); });
  EXPECT_EQ(run.exitCode, 255);
}

// A break while a screen polls for its key ends the program then, before
// the click that a key would get; a break during a long pause ends it then.
TEST(ConsoleBreak, EndsAPollingWaitAndAPauseAtOnceWithoutAClick) {
  const std::function<void()> waits[] = {
      [] {
        while (!KeyWaiting()) {
        }
        Click();
      },
      [] { Pause(4000); },
  };
  for (const auto& wait : waits) {
    HeadlessRun run;
    run.keys().Break(1500);
    run.Run(wait);
    EXPECT_EQ(run.exitCode, 255);
    EXPECT_EQ(run.scripted.clock.Now(), 1'500'000);
    EXPECT_TRUE(std::none_of(run.tones().begin(), run.tones().end(),
                             [](const ToneChange& tone) { return tone.hz != 0; }));
  }
}

TEST(ConsoleTone, RequestsOf18HzOrLessChangeNothing) {
  HeadlessRun run;
  run.Run([] {
    StartTone(440);
    StartTone(18);
    StartTone(1);
    StartTone(19);
    StopTone();
  });
  ASSERT_EQ(run.tones().size(), 4u);  // the console's close adds a final stop
  EXPECT_EQ(run.tones()[0].hz, 440);
  EXPECT_EQ(run.tones()[1].hz, 19);
  EXPECT_EQ(run.tones()[2].hz, 0);
}

TEST(ConsolePresent, WritesReachTheDisplayAtMostOncePerFrame) {
  HeadlessRun run;
  run.Run([] {
    for (int i = 0; i < 1000; ++i) {
      WriteText("x");
      Pause(1);
    }
  });
  // 1000 ms of writes give at most one present per frame of the PC's 70 Hz,
  // here one every 15 ms.
  EXPECT_LE(run.scripted.display.presents, 1000 / 14 + 1);
  EXPECT_GE(run.scripted.display.presents, 1000 / 15);
}

// What was written before a tone is shown when the tone starts, whenever the
// last present was.
TEST(ConsolePresent, ATonesStartShowsWhatWasWrittenBeforeIt) {
  HeadlessRun run;
  std::vector<std::pair<Micros, std::string>> shown;
  run.scripted.display.onPresent = [&](const Screen& screen) {
    shown.emplace_back(run.scripted.clock.Now(), Text(screen, 1, 1, 6));
  };
  run.Run([] {
    WriteText("one");
    Pause(5);
    WriteText("two");
    StartTone(500);
    Pause(5);
    StopTone();
  });
  ASSERT_GE(shown.size(), 2u);
  EXPECT_EQ(shown[0], (std::pair<Micros, std::string>{0, "one   "}));
  EXPECT_EQ(shown[1], (std::pair<Micros, std::string>{5000, "onetwo"}));
  EXPECT_EQ(run.tones().front(), (ToneChange{5000, 500}));
}

// A wake-up a little late (a browser's timers run whole milliseconds) takes
// nothing from a sound's length; a stall is not made up for.
TEST(ConsolePause, ShortPausesKeepTheirLengthThoughEveryWakeUpComesLate) {
  struct Case {
    Micros lateness;
    Micros took;
  };
  for (const Case c :
       {Case{0, 500'000}, Case{300, 500'300}, Case{1'500, 501'500}, Case{5'000, 1'000'000}}) {
    HeadlessRun run;
    run.scripted.clock.WakeLateBy(c.lateness);
    Micros start = 0;
    run.Run([&] {
      start = run.scripted.clock.Now();
      for (int i = 0; i < 100; ++i) Pause(5);
    });
    EXPECT_EQ(run.scripted.clock.Now() - start, c.took) << "waking " << c.lateness << " us late";
  }
}

// The last deadline of an earlier console, on another clock, is not a late
// wake-up of this one.
TEST(ConsolePause, AFirstPauseCountsFromItsCallThoughAnEarlierConsoleEndedJustBefore) {
  HeadlessRun first;
  first.Run([] { Pause(1); });
  HeadlessRun second;
  second.scripted.clock.AdvanceTo(1'500);
  second.Run([] { Pause(10); });
  EXPECT_EQ(second.scripted.clock.Now(), 11'500);
}

TEST(ConsoleRandom, RandomBelowStaysInRangeAndReachesEveryValue) {
  SeedRandom(12345);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    int value = RandomBelow(100);
    ASSERT_GE(value, 0);
    ASSERT_LT(value, 100);
    seen.insert(value);
  }
  EXPECT_EQ(seen.size(), 100u);
}

TEST(Primitives, ColoursBorderAndCursorFollowTheDisplayKind) {
  HeadlessRun run;
  run.Run([] {
    colourDisplay = true;
    SetForeground(14, 9);
    SetBackground(1, 7);
    EXPECT_EQ(ConsoleScreen().attribute, Attribute::Of(14, 1, false));
    SetBorder(5);
    EXPECT_EQ(ConsoleScreen().overscanColour, 5);
    SetCursorShape(kCursorBlock);
    EXPECT_EQ(ConsoleScreen().cursorStartLine, 0);
    EXPECT_EQ(ConsoleScreen().cursorEndLine, 8);

    colourDisplay = false;
    SetForeground(25, 16);
    SetBackground(4, 7);
    EXPECT_EQ(ConsoleScreen().attribute, Attribute::Of(0, 7, true));
    SetBorder(2);
    EXPECT_EQ(ConsoleScreen().overscanColour, 5);
    SetCursorShape(kCursorNormal);
    EXPECT_EQ(ConsoleScreen().cursorStartLine, 12);
    EXPECT_EQ(ConsoleScreen().cursorEndLine, 13);
    SetCursorShape(kCursorHidden);
    EXPECT_TRUE(ConsoleScreen().CursorHidden());
  });
}

TEST(Primitives, ClickIsA40msBeepAt350HzThen50msOfSilenceWithKeysKept) {
  HeadlessRun run;
  run.keys().Type(20, "k");
  run.Run([] {
    Click();
    EXPECT_TRUE(KeyWaiting());
  });
  ASSERT_GE(run.tones().size(), 2u);
  EXPECT_EQ(run.tones()[0], (ToneChange{0, 350}));
  EXPECT_EQ(run.tones()[1].hz, 0);
  EXPECT_NEAR(run.tones()[1].at, 40'000, 300);
  EXPECT_NEAR(run.scripted.clock.Now(), 90'000, 600);
}

TEST(ColourCycler, NeverRepeatsAnyOfTheLastFourAndAvoidsBlackAndGreys) {
  const GlobalsAtStart globals;
  SeedRandom(99);
  std::vector<int> results;
  for (int i = 0; i < 500; ++i) results.push_back(NextCycleColour());
  EXPECT_NE(results[0], 15);
  EXPECT_NE(results[0], 1);
  EXPECT_NE(results[1], 15);
  for (std::size_t i = 0; i < results.size(); ++i) {
    EXPECT_TRUE(results[i] != 0 && results[i] != 7 && results[i] != 8) << results[i];
    for (std::size_t back = 1; back <= 4 && back <= i; ++back) {
      EXPECT_NE(results[i], results[i - back]) << "call " << i;
    }
  }
  EXPECT_EQ(recentColours[0], results[499]);
  EXPECT_EQ(recentColours[3], results[496]);
  std::set<int> distinct(results.begin(), results.end());
  EXPECT_EQ(distinct.size(), 13u);
}

TEST(HeadlessRun, EachRunKeepsTheScreenItLeftAndPutsTheGlobalsBack) {
  HeadlessRun first(false);
  first.Run([] { WriteText("first"); });
  EXPECT_FALSE(colourDisplay) << "the display kind asked for";
  {
    HeadlessRun second;
    second.Run([] {
      recentColours = {2, 3, 4, 5};
      WriteText("second");
    });
    EXPECT_EQ(Text(second.screen(), 1, 1, 6), "second");
  }
  EXPECT_EQ(Text(first.screen(), 1, 1, 5), "first");
  EXPECT_TRUE(colourDisplay);
  EXPECT_EQ(recentColours, kRecentColoursAtStart);
}
