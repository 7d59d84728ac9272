#include "platform/web/web_platform.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <utility>

// The page's side, in web_library.js.
extern "C" {
void zarn_wait(double milliseconds, int wakeOnKey);
void zarn_draw(const std::uint8_t* pixels, int width, int height, int x, int y, int changedWidth,
               int changedHeight);
double zarn_time_of_day();
void zarn_resume_audio();
}

namespace {

constexpr int kMostFrames = 8192;
constexpr Micros kShortestTimer = 1'000;
constexpr Micros kLongestWithoutYield = 8'000;

}  // namespace

Micros WebPlatform::Now() {
  return std::llround(emscripten_get_now() * 1000.0);
}

std::int64_t WebPlatform::TimeOfDay() {
  return std::llround(zarn_time_of_day() * 1000.0);
}

void WebPlatform::Wait(Micros deadline, bool wakeOnKey) {
  const Micros now = Now();
  const Micros until = std::min(deadline, frame_.NextChange(now));
  zarn_wait(until == kForever ? -1.0 : static_cast<double>(until - now) / 1000.0, wakeOnKey);
  lastYieldAt_ = Now();
  Redraw();
}

void WebPlatform::SleepUntil(Micros deadline) {
  // A timer runs a millisecond at least, so the steps of a sound shorter
  // than that (a tone change costs 0.2 ms) pass here, yielding to the page
  // between them often enough to keep it responsive and its audio fed.
  if (deadline - Now() < kShortestTimer) {
    while (Now() < deadline && !breakPressed_) {
      if (Now() - lastYieldAt_ >= kLongestWithoutYield) {
        lastYieldAt_ = Now();
        zarn_wait(0.0, false);
      }
    }
    return;
  }
  while (Now() < deadline && !breakPressed_) Wait(deadline, false);
}

bool WebPlatform::WaitForKey(Micros deadline) {
  for (;;) {
    if (!keys_.empty() || breakPressed_) return true;
    if (Now() >= deadline) return false;
    Wait(deadline, true);
  }
}

std::optional<Key> WebPlatform::TakeKey() {
  if (keys_.empty()) return std::nullopt;
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}

bool WebPlatform::TakeBreak() {
  return std::exchange(breakPressed_, false);
}

void WebPlatform::StartGame() {
  keys_.clear();
  breakPressed_ = false;
}

WebInput::Kind WebPlatform::KeyDown(const DomKeyEvent& event) {
  const WebInput input = PcInputOf(event);
  if (input.kind == WebInput::Kind::kKey) keys_.push_back(input.key);
  if (input.kind == WebInput::Kind::kBreak) breakPressed_ = true;
  return input.kind;
}

void WebPlatform::Present(const Screen& screen) {
  presented_ = screen;
  presentedOnce_ = true;
  Redraw();
}

void WebPlatform::ApplySettings(const RenderSettings& settings) {
  settings_ = settings;
  Redraw();
}

void WebPlatform::Redraw() {
  if (!presentedOnce_) return;
  const CanvasFrame::Rect changed = frame_.Update(presented_, Now(), settings_);
  if (!changed.Empty()) {
    zarn_draw(frame_.Bytes(), kImageWidth, kImageHeight, changed.x, changed.y, changed.width,
              changed.height);
  }
}

void WebPlatform::StartTone(int hz, Micros at) {
  ToneChange(hz, at);
}

void WebPlatform::StopTone(Micros at) {
  ToneChange(0, at);
}

void WebPlatform::ToneChange(int hz, Micros at) {
  // The page's audio ignores such a tone too; ignored here, it also stays
  // out of the page's count of tone changes.
  if (hz > 0 && hz < kLowestTone) return;
  ++toneChanges_;
  if (audio_.ToneChange(hz, at)) zarn_resume_audio();
}

void WebPlatform::OpenAudio(int sampleRate, Micros openedAt) {
  audio_.Open(sampleRate, openedAt);
}

const float* WebPlatform::FillAudio(int frames) {
  output_.resize(static_cast<std::size_t>(std::clamp(frames, 1, kMostFrames)));
  return audio_.Fill(Now(), output_) ? output_.data() : nullptr;
}
