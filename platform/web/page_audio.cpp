#include "platform/web/page_audio.h"

#include <algorithm>

void PageAudio::Open(int sampleRate, Micros openedAt) {
  sampleRate_ = sampleRate;
  stream_.emplace(sampleRate, level_);
  stream_->StartBy(openedAt);
  paused_ = false;
}

bool PageAudio::ToneChange(int hz, Micros at) {
  if (hz > 0 && hz < kLowestTone) return false;
  lastHz_ = hz;
  lastChangeAt_ = at;
  if (!stream_) return false;
  bool resume = false;
  if (paused_ && hz > 0) {
    // A fresh stream, aligned anew from the tone that resumes the output.
    stream_.emplace(sampleRate_, level_);
    stream_->StartBy(at);
    paused_ = false;
    resume = true;
  }
  if (hz > 0) {
    stream_->StartTone(hz, at);
  } else {
    stream_->StopTone(at);
  }
  return resume;
}

bool PageAudio::Fill(Micros now, std::span<float> out) {
  if (!stream_ || paused_) {
    std::fill(out.begin(), out.end(), 0.0f);
    return !paused_;
  }
  samples_.resize(out.size());
  stream_->Fill(now, samples_);
  for (std::size_t i = 0; i < out.size(); ++i) {
    out[i] = static_cast<float>(samples_[i]) / 32768.0f;
  }
  if (lastHz_ == 0 && stream_->QuietSince(lastChangeAt_ + kIdleTime)) {
    paused_ = true;
    return false;
  }
  return true;
}
