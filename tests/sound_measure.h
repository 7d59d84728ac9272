#pragma once

// Measures sounds in mono 16-bit samples the way one would by eye on a scope:
// a sound is a stretch of samples that are not silent, its length runs
// between the points where it passes half its peak, and its pitch comes from
// the zero crossings of the wave.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

struct MeasuredSound {
  double onsetMs = 0;  // the first sample that is not silent
  double riseMs = 0;   // the first sample at half the peak or more
  double fallMs = 0;   // the last sample at half the peak or more
  double lastMs = 0;   // the last sample that is not silent
  int peak = 0;
  std::vector<double> crossingsMs;

  double LengthMs() const { return fallMs - riseMs; }
  // The pitch of each half-cycle between two crossings, in Hz.
  std::vector<double> HalfCycleHz() const {
    std::vector<double> hz;
    for (std::size_t i = 1; i < crossingsMs.size(); ++i)
      hz.push_back(500.0 / (crossingsMs[i] - crossingsMs[i - 1]));
    return hz;
  }
};

// The sounds in the samples, times in ms from sample 0. More than
// `gapSamples` silent samples in a row end a sound.
inline std::vector<MeasuredSound> FindSounds(std::span<const std::int16_t> samples, int sampleRate,
                                             std::size_t gapSamples = 8) {
  const auto ms = [&](double sample) { return sample * 1000.0 / sampleRate; };
  std::vector<MeasuredSound> sounds;
  std::size_t i = 0;
  while (i < samples.size()) {
    if (samples[i] == 0) {
      ++i;
      continue;
    }
    const std::size_t first = i;
    std::size_t last = i;
    std::size_t silentRun = 0;
    for (; i < samples.size() && silentRun <= gapSamples; ++i) {
      if (samples[i] == 0) {
        ++silentRun;
      } else {
        silentRun = 0;
        last = i;
      }
    }
    MeasuredSound sound;
    sound.onsetMs = ms(static_cast<double>(first));
    sound.lastMs = ms(static_cast<double>(last));
    for (std::size_t k = first; k <= last; ++k)
      sound.peak = std::max(sound.peak, std::abs(int{samples[k]}));
    std::size_t rise = last;
    std::size_t fall = first;
    for (std::size_t k = first; k <= last; ++k) {
      if (2 * std::abs(int{samples[k]}) < sound.peak) continue;
      rise = std::min(rise, k);
      fall = k;
    }
    sound.riseMs = ms(static_cast<double>(rise));
    sound.fallMs = ms(static_cast<double>(fall));
    // Each sample stands for the middle of its span; a crossing lies where
    // the line between two samples of opposite sign meets zero.
    std::size_t previous = first;
    for (std::size_t k = first + 1; k <= last; ++k) {
      if (samples[k] == 0) continue;
      const double a = samples[previous];
      const double b = samples[k];
      if ((a > 0) != (b > 0)) {
        const double at = previous + 0.5 + a / (a - b) * static_cast<double>(k - previous);
        sound.crossingsMs.push_back(ms(at));
      }
      previous = k;
    }
    sounds.push_back(std::move(sound));
  }
  return sounds;
}
