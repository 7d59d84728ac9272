#include "platform/sound/tone_renderer.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kFullScale = 32767.0;

}  // namespace

ToneRenderer::ToneRenderer(int sampleRate, int level) : sampleRate_(sampleRate) {
  const double fraction = std::clamp(level, 0, 100) / 100.0;
  peak_ = kFullScale * fraction * fraction;
  const double rampSamples = std::max(1.0, std::round(sampleRate * (kRampTime / 1e6)));
  envelopeStep_ = 1.0 / rampSamples;
}

void ToneRenderer::StartTone(int hz, Micros at) {
  if (hz < kLowestTone) return;
  Queue({at, hz});
}

void ToneRenderer::StopTone(Micros at) {
  Queue({at, 0});
}

void ToneRenderer::Queue(Change change) {
  if (!changes_.empty()) change.at = std::max(change.at, changes_.back().at);
  changes_.push_back(change);
  if (changes_.size() > kMaxWaitingChanges) {
    wantedHz_ = changes_.front().hz;
    changes_.pop_front();
  }
}

std::int64_t ToneRenderer::SampleOffset(Micros at, Micros bufferStart) const {
  if (at <= bufferStart) return 0;
  return ((at - bufferStart) * sampleRate_ + 500'000) / 1'000'000;
}

void ToneRenderer::Render(Micros at, std::span<std::int16_t> out) {
  const auto size = static_cast<std::int64_t>(out.size());
  std::int64_t next = 0;
  while (next < size) {
    while (!changes_.empty() && SampleOffset(changes_.front().at, at) <= next) {
      const Change change = changes_.front();
      changes_.pop_front();
      const double exact = std::max(0.0, static_cast<double>(change.at - at) * sampleRate_ / 1e6);
      Apply(change.hz, exact - static_cast<double>(next));
    }
    const std::int64_t end =
        changes_.empty() ? size : std::min(size, SampleOffset(changes_.front().at, at));
    for (; next < end; ++next) out[static_cast<std::size_t>(next)] = NextSample();
  }
}

// A change lands on the sample boundary nearest to its stamp. A frequency
// change while a tone sounds moves the phase by what the old and the new
// frequency would have made of the fraction between the stamp and that
// boundary, so the wave's phase stays exact over any number of changes.
void ToneRenderer::Apply(int hz, double samplesLate) {
  wantedHz_ = hz;
  if (hz == 0 || hz_ == 0) return;
  const int newHz = std::min(hz, sampleRate_ / 2);
  halfCycle_ += samplesLate * 2.0 * (hz_ - newHz) / sampleRate_;
  halfCycle_ = std::clamp(halfCycle_, 0.0, std::nextafter(1.0, 0.0));
  hz_ = newHz;
}

// One sample of a square wave, averaged over the sample's span: the sample
// that holds an edge takes the share of either side, which keeps the edges'
// timing finer than a sample and softens aliasing.
std::int16_t ToneRenderer::NextSample() {
  if (wantedHz_ != 0) {
    if (hz_ == 0) {
      halfCycle_ = 0.0;
      polarity_ = 1.0;
    }
    hz_ = std::min(wantedHz_, sampleRate_ / 2);
    envelope_ = std::min(1.0, envelope_ + envelopeStep_);
  } else if (hz_ != 0) {
    envelope_ = std::max(0.0, envelope_ - envelopeStep_);
    if (envelope_ == 0.0) hz_ = 0;
  }
  if (hz_ == 0) return 0;

  const double advance = 2.0 * hz_ / sampleRate_;
  double value = polarity_;
  halfCycle_ += advance;
  if (halfCycle_ >= 1.0) {
    halfCycle_ -= 1.0;
    const double beforeEdge = 1.0 - halfCycle_ / advance;
    value = polarity_ * (2.0 * beforeEdge - 1.0);
    polarity_ = -polarity_;
  }
  return static_cast<std::int16_t>(std::lround(peak_ * envelope_ * value));
}

void ToneStream::Fill(Micros now, std::span<std::int16_t> out) {
  const int rate = renderer_.SampleRate();
  const auto size = static_cast<std::int64_t>(out.size());
  if (startBy_) now = std::min(now, *startBy_ + kGuard + size * 1'000'000 / rate);
  startBy_.reset();
  // The latest origin for which every change this buffer covers is made.
  const Micros latestOrigin = now - kGuard - (rendered_ + size) * 1'000'000 / rate;
  safeOrigin_ = started_ ? std::min(latestOrigin, safeOrigin_ + (now - lastFill_) / kCreepDivisor)
                         : latestOrigin;
  lastFill_ = now;

  Micros start = origin_ + rendered_ * 1'000'000 / rate;
  const bool fellBehind = now - start > kMaxLag;
  if (fellBehind) safeOrigin_ = latestOrigin;
  if (!started_ || renderer_.Silent() || fellBehind) {
    started_ = true;
    origin_ = safeOrigin_;
    start = origin_ + rendered_ * 1'000'000 / rate;
  }
  renderer_.Render(start, out);
  rendered_ += size;
  lag_ = now - start;
  lastBufferStart_ = start;
  lastBufferSilent_ =
      std::all_of(out.begin(), out.end(), [](std::int16_t sample) { return sample == 0; });
}
