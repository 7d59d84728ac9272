#pragma once

// A scripted platform for running the program without a terminal: keys
// arrive at set times on a virtual clock that sleeps and polls advance, tone
// changes are logged, and the screen is read from the console as cells.

#include <cstdint>
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/platform.h"

// Milliseconds: the unit the keyboard scripts are written in, while the
// clock itself keeps Micros.
using Millis = std::int64_t;

class VirtualClock : public Clock {
 public:
  Micros Now() override { return now_; }
  void SleepUntil(Micros deadline) override;
  std::int64_t TimeOfDay() override { return timeOfDay_ + now_; }

  void AdvanceTo(Micros time) {
    if (time > now_) now_ = time;
  }
  void SetTimeOfDay(std::int64_t micros) { timeOfDay_ = micros; }
  // The times at which the scripted break key is pressed, which end a sleep.
  void BreakAt(Micros time) { breaks_.insert(time); }
  // Every sleep then ends this much after its deadline, as a real timer's do.
  void WakeLateBy(Micros lateness) { lateness_ = lateness; }

 private:
  Micros now_ = 0;
  Micros lateness_ = 0;
  std::set<Micros> breaks_;
  std::int64_t timeOfDay_ = 12LL * 3600 * 1'000'000;
};

// Thrown when the program waits for a key and the script has none left, so a
// test with too few keys fails instead of hanging.
struct ScriptExhausted {};

class ScriptedKeyboard : public Keyboard {
 public:
  explicit ScriptedKeyboard(VirtualClock& clock) : clock_(clock) {}

  bool WaitForKey(Micros deadline) override;
  std::optional<Key> TakeKey() override;
  bool TakeBreak() override;

  // Keys typed at a time in milliseconds; each call appends, in time order.
  void Type(Millis atMs, std::string_view characters);
  void Press(Millis atMs, Key key);
  void Break(Millis atMs);
  // Called whenever the program waits and the script is empty, so a test can
  // answer what is on the screen (say, the right answer to the question on
  // the board). It types keys with Type or Press, at nowMs or later.
  void RespondWith(std::function<void(ScriptedKeyboard& keys, Millis nowMs)> responder) {
    responder_ = std::move(responder);
  }

 private:
  struct Event {
    Micros at;
    bool isBreak;
    Key key;
  };
  void Arrive();

  VirtualClock& clock_;
  std::deque<Event> script_;
  std::function<void(ScriptedKeyboard&, Millis)> responder_;
  std::deque<Key> queued_;
  bool breakPressed_ = false;
  // A program still polling this long after the last scripted key would
  // poll for ever: the script is taken as exhausted.
  static constexpr Micros kIdleLimit = 3600LL * 1'000'000;
  Micros lastArrival_ = 0;
  // A responder whose keys are all flushed at once would be asked again and
  // again without time passing.
  static constexpr int kMaxResponsesAtOneTime = 10'000;
  Micros lastResponseAt_ = -1;
  int respondedAtSameTime_ = 0;
};

struct ToneChange {
  Micros at;
  int hz;  // 0 for a stop
  friend bool operator==(const ToneChange&, const ToneChange&) = default;
};

class ToneLog : public Speaker {
 public:
  void StartTone(int hz, Micros at) override { changes.push_back({at, hz}); }
  void StopTone(Micros at) override { changes.push_back({at, 0}); }
  std::vector<ToneChange> changes;
};

class CountingDisplay : public Display {
 public:
  void Present(const Screen& screen) override {
    ++presents;
    if (onPresent) onPresent(screen);
  }
  int presents = 0;
  // Called with every screen presented, for a test that looks at them.
  std::function<void(const Screen&)> onPresent;
};

struct ScriptedPlatform {
  VirtualClock clock;
  ScriptedKeyboard keyboard{clock};
  ToneLog speaker;
  CountingDisplay display;
  Platform platform{display, keyboard, speaker, clock};
};
