#include "platform/web/page_audio.h"

#include <algorithm>

void PageAudio::Open(int sampleRate, Micros openedAt) {
  sampleRate_ = sampleRate;
  stream_.emplace(sampleRate, level_);
  paused_ = false;
  startBy_ = openedAt;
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
    paused_ = false;
    startBy_ = at;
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
  // A fresh stream's first buffer starts the usual latency before `now`;
  // should the output start late (a worklet still loading), it starts no
  // later than the key or tone that opened it, which so come late rather
  // than cut short.
  const Micros bufferTime = static_cast<Micros>(out.size()) * 1'000'000 / sampleRate_;
  if (startBy_) now = std::min(now, *startBy_ + ToneStream::kGuard + bufferTime);
  startBy_.reset();
  stream_->Fill(now, samples_);
  const Micros bufferStart = now - stream_->Lag();
  bool silent = true;
  for (std::size_t i = 0; i < out.size(); ++i) {
    out[i] = static_cast<float>(samples_[i]) / 32768.0f;
    silent = silent && samples_[i] == 0;
  }
  if (silent && lastHz_ == 0 && lastChangeAt_ + kIdleTime <= bufferStart) {
    paused_ = true;
    return false;
  }
  return true;
}
