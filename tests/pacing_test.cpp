// How often the program wakes and shows the screen on each screen that waits
// for a key, counted on the virtual clock: a wait that sleeps for a key
// should wake only for what it shows, and show only what changes.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/refresh.h"
#include "game/program.h"
#include "platform/headless/headless_run.h"

namespace {

// A wake-up is a wait on the platform that returns later than it began.
class WakeCountingKeyboard : public Keyboard {
 public:
  WakeCountingKeyboard(ScriptedKeyboard& keys, Clock& clock, std::vector<Micros>& wakes)
      : keys_(keys), clock_(clock), wakes_(wakes) {}
  bool WaitForKey(Micros deadline) override {
    const Micros start = clock_.Now();
    const bool waiting = keys_.WaitForKey(deadline);
    if (clock_.Now() > start) wakes_.push_back(clock_.Now());
    while (nextKey_ < keyTimes.size() && keyTimes[nextKey_] <= clock_.Now()) {
      screensAtKeys.push_back(ConsoleScreen().ToString());
      ++nextKey_;
    }
    return waiting;
  }
  std::optional<Key> TakeKey() override { return keys_.TakeKey(); }
  bool TakeBreak() override { return keys_.TakeBreak(); }
  // The times of the scripted keys, and the screen as each of them found it.
  std::vector<Micros> keyTimes;
  std::vector<std::string> screensAtKeys;

 private:
  ScriptedKeyboard& keys_;
  Clock& clock_;
  std::vector<Micros>& wakes_;
  std::size_t nextKey_ = 0;
};

class WakeCountingClock : public Clock {
 public:
  WakeCountingClock(VirtualClock& clock, std::vector<Micros>& wakes)
      : clock_(clock), wakes_(wakes) {}
  Micros Now() override { return clock_.Now(); }
  void SleepUntil(Micros deadline) override {
    const Micros start = clock_.Now();
    clock_.SleepUntil(deadline);
    if (clock_.Now() > start) wakes_.push_back(clock_.Now());
  }
  std::int64_t TimeOfDay() override { return clock_.TimeOfDay(); }

 private:
  VirtualClock& clock_;
  std::vector<Micros>& wakes_;
};

// One waiting screen: from..to is a span of its wait, a key at `to` ends it.
struct WaitingScreen {
  std::string_view name;
  Millis fromMs;
  Millis toMs;
  std::string_view key;
  std::string_view shows;  // a text on the screen while it waits
  double wakesPerSecond;   // at most
  double presentsPerSecond;
  double leastPresentsPerSecond;
};

struct PacingRun {
  GlobalsAtStart globals;
  ScriptedPlatform scripted;
  std::vector<Micros> wakes;
  std::vector<Micros> presents;
  WakeCountingKeyboard keyboard{scripted.keyboard, scripted.clock, wakes};
  WakeCountingClock clock{scripted.clock, wakes};
  Platform platform{scripted.display, keyboard, scripted.speaker, clock};
  int exitCode = -1;

  void Play(const std::vector<WaitingScreen>& screens, bool noFlash) {
    scripted.display.onPresent = [this](const Screen&) { presents.push_back(clock.Now()); };
    for (const WaitingScreen& screen : screens) {
      scripted.keyboard.Type(screen.toMs, screen.key);
      keyboard.keyTimes.push_back(screen.toMs * 1000);
    }
    SetNoFlash(noFlash);
    OpenConsole(platform);
    try {
      RunProgram();
      CloseConsole();
    } catch (const ProgramTerminated& terminated) {
      exitCode = terminated.exitCode;
    }
  }

  static double PerSecond(const std::vector<Micros>& times, const WaitingScreen& screen) {
    const auto count = std::count_if(times.begin(), times.end(), [&](Micros at) {
      return at >= screen.fromMs * 1000 && at < screen.toMs * 1000;
    });
    return static_cast<double>(count) * 1000.0 / static_cast<double>(screen.toMs - screen.fromMs);
  }

  void Check(const std::vector<WaitingScreen>& screens) {
    EXPECT_EQ(exitCode, 0);
    ASSERT_EQ(keyboard.screensAtKeys.size(), screens.size());
    for (std::size_t index = 0; index < screens.size(); ++index) {
      const WaitingScreen& screen = screens[index];
      SCOPED_TRACE(std::string(screen.name));
      EXPECT_NE(keyboard.screensAtKeys[index].find(screen.shows), std::string::npos);
      EXPECT_LE(PerSecond(wakes, screen), screen.wakesPerSecond);
      EXPECT_LE(PerSecond(presents, screen), screen.presentsPerSecond);
      EXPECT_GE(PerSecond(presents, screen), screen.leastPresentsPerSecond);
    }
  }
};

// Each screen is given a second to settle before its span, and a second
// after its key; the answer prompt's key is a quit, which the quit question
// confirms.
constexpr Millis kSettleMs = 1000;

// What the animating screens wake and present a second, at most.
struct Rates {
  double title;
  double answerPrompt;
  double closingOrdering;
};

std::vector<WaitingScreen> Screens(const Rates& wakes, const Rates& presents) {
  const auto span = [](Millis startMs) { return startMs + kSettleMs; };
  const auto least = [](double rate) { return rate - 1; };
  return {
      {"display prompt", span(0), 6000, "c", "Color or Monochrome", 1.2, 0, 0},
      {"title", span(6000), 12000, " ", "Copyright", wakes.title, presents.title,
       least(presents.title)},
      {"instructions", span(12000), 18000, " ", "Shareware", 1.2, 0, 0},
      // The ordering screen pauses 4 s before its prompt.
      {"ordering, start", span(22000), 27000, " ", "enjoy", 1.2, 0, 0},
      {"answer prompt", span(27000), 32000, "Q", "choose", wakes.answerPrompt,
       presents.answerPrompt, least(presents.answerPrompt)},
      {"quit question", span(32000), 37000, "y", "Are you sure", 0, 0, 0},
      {"end screen", span(37000), 42000, " ", "end game", 0, 0, 0},
      {"ordering, end", span(42000), 47000, " ", "liked", wakes.closingOrdering,
       presents.closingOrdering, least(presents.closingOrdering)},
  };
}

// The animations' own paces: a title frame every 90 ms (10 s of them end in
// a tone), an answer prompt step every 15 ms, and 20 steps a second for the
// closing ordering screen's heading, which has no pace of its own.
constexpr Rates kAnimationPaces{1000.0 / 90 + 0.3, 1000.0 / 15 + 0.3, 20.3};

// The animating screens wake and present at their paces; the screens that
// only wait wake once a second at most, for a pass of their loop.
TEST(Pacing, EachWaitingScreenWakesOnlyForWhatItShows) {
  const std::vector<WaitingScreen> screens = Screens(kAnimationPaces, kAnimationPaces);
  PacingRun run;
  run.Play(screens, false);
  run.Check(screens);
}

// A resting pass waits on to a frame where the text blinks and the cursor
// with it, so a front end that blinks the screen wakes once for both.
TEST(Pacing, RestingPassesFallWhereTheBlinkChanges) {
  const std::vector<WaitingScreen> screens = Screens(kAnimationPaces, kAnimationPaces);
  PacingRun run;
  run.Play(screens, false);
  for (const WaitingScreen& screen : screens) {
    if (screen.presentsPerSecond > 0) continue;
    SCOPED_TRACE(std::string(screen.name));
    int passes = 0;
    for (const Micros wake : run.wakes) {
      if (wake < screen.fromMs * 1000 || wake >= screen.toMs * 1000) continue;
      EXPECT_EQ(NextBlinkChange(wake - 1, kTextBlinkFrames), wake);
      ++passes;
    }
    // The quit question and the end screen wait for a key with no pass.
    if (screen.wakesPerSecond > 0) {
      EXPECT_GE(passes, 3);
    }
  }
}

// With --no-flash an animating screen is shown three times a second at most,
// and the answer to a key still at once.
TEST(Pacing, NoFlashShowsAnAnimatingScreenThreeTimesASecondAndAKeysAnswerAtOnce) {
  // The pauses still wake the title and the answer prompt at their paces,
  // and a held present may wake them once more; the closing ordering screen
  // takes a step for each present.
  const Rates held{3.1, 3.1, 3.1};
  const Rates wakes{kAnimationPaces.title + held.title,
                    kAnimationPaces.answerPrompt + held.answerPrompt, held.closingOrdering};
  const std::vector<WaitingScreen> screens = Screens(wakes, held);
  PacingRun run;
  run.Play(screens, true);
  run.Check(screens);
  for (const WaitingScreen& screen : screens) {
    SCOPED_TRACE(std::string(screen.name));
    // The answer prompt echoes its key after the current 15 ms step; the
    // other screens answer theirs after the key's 90 ms click.
    const Micros keyAt = screen.toMs * 1000;
    const Micros answerWithin = screen.name == "answer prompt" ? 16'000 : 100'000;
    EXPECT_TRUE(std::any_of(run.presents.begin(), run.presents.end(),
                            [&](Micros at) { return at >= keyAt && at <= keyAt + answerWithin; }));
  }
}

}  // namespace
