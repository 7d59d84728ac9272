#include "platform/headless/headless.h"

#include <algorithm>

void VirtualClock::SleepUntil(Micros deadline) {
  if (deadline == kForever) throw ScriptExhausted{};
  const auto nextBreak = breaks_.upper_bound(now_);
  const Micros wake = deadline + lateness_;
  AdvanceTo(nextBreak == breaks_.end() ? wake : std::min(wake, *nextBreak));
}

void ScriptedKeyboard::Arrive() {
  while (!script_.empty() && script_.front().at <= clock_.Now()) {
    lastArrival_ = script_.front().at;
    if (script_.front().isBreak) {
      breakPressed_ = true;
    } else {
      queued_.push_back(script_.front().key);
    }
    script_.pop_front();
  }
}

bool ScriptedKeyboard::WaitForKey(Micros deadline) {
  Arrive();
  while (queued_.empty() && !breakPressed_) {
    if (script_.empty() && responder_) {
      respondedAtSameTime_ = clock_.Now() == lastResponseAt_ ? respondedAtSameTime_ + 1 : 0;
      lastResponseAt_ = clock_.Now();
      if (respondedAtSameTime_ > kMaxResponsesAtOneTime) throw ScriptExhausted{};
      responder_(*this, clock_.Now() / 1000);
    }
    if (script_.empty()) {
      if (deadline == kForever || clock_.Now() - lastArrival_ > kIdleLimit) throw ScriptExhausted{};
      clock_.AdvanceTo(deadline);
      return false;
    }
    if (script_.front().at > deadline) {
      clock_.AdvanceTo(deadline);
      return false;
    }
    clock_.AdvanceTo(script_.front().at);
    Arrive();
  }
  return true;
}

std::optional<Key> ScriptedKeyboard::TakeKey() {
  Arrive();
  if (queued_.empty()) return std::nullopt;
  Key key = queued_.front();
  queued_.pop_front();
  return key;
}

bool ScriptedKeyboard::TakeBreak() {
  Arrive();
  bool pressed = breakPressed_;
  breakPressed_ = false;
  return pressed;
}

void ScriptedKeyboard::Type(Millis atMs, std::string_view characters) {
  for (char character : characters) {
    script_.push_back({atMs * 1000, false, {true, static_cast<std::uint8_t>(character)}});
  }
}

void ScriptedKeyboard::Press(Millis atMs, Key key) {
  script_.push_back({atMs * 1000, false, key});
}

void ScriptedKeyboard::Break(Millis atMs) {
  script_.push_back({atMs * 1000, true, {}});
  clock_.BreakAt(atMs * 1000);
}
