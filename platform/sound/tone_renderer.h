#pragma once

// The speaker as sound: stamped tone changes in, square-wave samples out, for
// a sound device that pulls buffers of samples. No device here; the SDL
// speaker (platform/sound/speaker_sdl.h) feeds one from a ToneStream.
//
// Figures the sound depends on:
// - Every tone change costs kToneChangeCost (200 us) on the program clock, so
//   the refusal sweep's 491 changes take 491 x 0.2 ms = 98.2 ms: a falling
//   sweep of about a tenth of a second.
// - A change sounds at its stamp plus one constant latency, so lengths on the
//   program clock are kept to the sample (1/48000 s).
// - Starts and stops ramp over 1.5 ms; a frequency change keeps the wave's
//   phase (no edge is added or cut short), so nothing clicks.
// - The level is 0 to 100; the peak is full scale x (level / 100)^2, so the
//   default 25 peaks at 1/16 of full scale (-24 dBFS).

#include <cstdint>
#include <deque>
#include <optional>
#include <span>

#include "platform/platform.h"
#include "platform/sound/speaker_settings.h"

class ToneRenderer {
 public:
  static constexpr Micros kRampTime = 1'500;
  // Changes beyond this many waiting are applied at once, oldest first, so a
  // stream that never plays cannot grow without end.
  static constexpr std::size_t kMaxWaitingChanges = 8'192;

  ToneRenderer(int sampleRate, int level);

  // Changes come in stamp order; a stamp earlier than the one before it is
  // taken as that one. A tone below kLowestTone changes nothing.
  void StartTone(int hz, Micros at);
  void StopTone(Micros at);

  // Fills out: out[0] is the speaker at program time `at`, each further
  // sample 1/rate later. Changes stamped before `at` that were not yet
  // rendered take effect at out[0], so only their outcome is heard.
  void Render(Micros at, std::span<std::int16_t> out);

  // Nothing sounding and no change waiting.
  bool Silent() const { return changes_.empty() && wantedHz_ == 0 && hz_ == 0; }
  int SampleRate() const { return sampleRate_; }

 private:
  struct Change {
    Micros at;
    int hz;  // 0 for a stop
  };
  void Queue(Change change);
  std::int64_t SampleOffset(Micros at, Micros bufferStart) const;
  void Apply(int hz, double samplesLate);
  std::int16_t NextSample();

  int sampleRate_;
  double peak_;
  double envelopeStep_;
  std::deque<Change> changes_;
  int wantedHz_ = 0;        // the tone the changes applied so far ask for
  int hz_ = 0;              // the tone being rendered, 0 once a stop has faded
  double envelope_ = 0.0;   // 0 to 1
  double halfCycle_ = 0.0;  // progress through the current half-cycle, 0 to 1
  double polarity_ = 1.0;
};

// Keeps a pulled stream of samples on the program clock. The device asks for
// buffers at its own pace; each buffer is rendered from a point of the
// program clock that lies far enough back that every change it covers has
// already been made. While a sound plays that point advances exactly one
// sample per sample, so the latency is constant and lengths are kept; only
// while the speaker is silent (or the device stalled) is it moved, to follow
// the device's pace (a device that asks in bursts, clock drift).
class ToneStream {
 public:
  // Room left for a change made just as a buffer is asked for.
  static constexpr Micros kGuard = 1'000;
  // After a buffer asked for early (a device that asks in bursts), the
  // safe origin creeps forward again by 1/kCreepDivisor of the time passed,
  // which also lets it follow a device that runs slow.
  static constexpr Micros kCreepDivisor = 20;
  // A stream that lags further than this (a stalled device) starts again
  // from the present; the changes it skips keep only their outcome.
  static constexpr Micros kMaxLag = 500'000;

  ToneStream(int sampleRate, int level) : renderer_(sampleRate, level) {}

  void StartTone(int hz, Micros at) { renderer_.StartTone(hz, at); }
  void StopTone(Micros at) { renderer_.StopTone(at); }

  // A fresh stream's first buffer starts the usual latency before the `now`
  // it is filled at. Should the device ask for it late (a device slow to
  // resume, a page's output still loading), the next buffer, and that one
  // alone, starts no later than `at`, the change that asked for the device,
  // which so comes late rather than cut short.
  void StartBy(Micros at) { startBy_ = at; }

  // Fills the buffer the device asks for at program time `now`.
  void Fill(Micros now, std::span<std::int16_t> out);

  // Whether the last buffer was all silence and started no earlier than
  // `since`: when the speaker's last change is a stop made by then, nothing
  // sounds any more, and the device may pause.
  bool QuietSince(Micros since) const { return lastBufferSilent_ && since <= lastBufferStart_; }

  // How far the program clock was ahead of the last buffer's first sample
  // when that buffer was filled: the latency before the device's own, which
  // the tests measure.
  Micros Lag() const { return lag_; }

 private:
  ToneRenderer renderer_;
  bool started_ = false;
  // The program time of the stream's first sample, as far as the samples
  // since the last move are concerned.
  Micros origin_ = 0;
  std::int64_t rendered_ = 0;
  Micros lastFill_ = 0;
  Micros safeOrigin_ = 0;  // the latest origin found safe, creeping forward
  std::optional<Micros> startBy_;
  Micros lag_ = 0;
  Micros lastBufferStart_ = 0;
  bool lastBufferSilent_ = true;
};
