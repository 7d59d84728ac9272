#include "platform/sound/tone_renderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "console/primitives.h"
#include "platform/headless/headless_run.h"
#include "tests/sound_measure.h"

namespace {

constexpr int kRate = 48'000;
constexpr std::size_t kBufferFrames = 384;  // 8 ms, as the device asks
constexpr double kSampleMs = 1000.0 / kRate;
constexpr double kChangeCostMs = kToneChangeCost / 1000.0;

// The tone changes the console makes while `sound` runs on the scripted
// platform, which starts its clock at 0.
std::vector<ToneChange> ChangesOf(const std::function<void()>& sound) {
  HeadlessRun run;
  run.Run(sound);
  return run.tones();
}

void Feed(ToneRenderer& renderer, const std::vector<ToneChange>& changes) {
  for (const ToneChange& change : changes) {
    if (change.hz == 0) {
      renderer.StopTone(change.at);
    } else {
      renderer.StartTone(change.hz, change.at);
    }
  }
}

// Renders the changes from program time `fromMs` for `lengthMs`, buffer by
// buffer as a device would ask for them.
std::vector<std::int16_t> Render(const std::vector<ToneChange>& changes, double fromMs,
                                 double lengthMs, int level = kDefaultSpeakerLevel) {
  ToneRenderer renderer(kRate, level);
  Feed(renderer, changes);
  std::vector<std::int16_t> samples(static_cast<std::size_t>(lengthMs * kRate / 1000));
  const auto from = static_cast<Micros>(fromMs * 1000);
  for (std::size_t done = 0; done < samples.size(); done += kBufferFrames) {
    const std::size_t size = std::min(kBufferFrames, samples.size() - done);
    renderer.Render(from + static_cast<Micros>(done) * 1'000'000 / kRate,
                    std::span(samples).subspan(done, size));
  }
  return samples;
}

struct Step {
  double hz;
  double ms;
};

// Where a square wave crosses zero that starts at 0 ms and plays the steps
// in turn, each frequency change keeping the wave's phase.
std::vector<double> CrossingsOf(const std::vector<Step>& steps) {
  std::vector<double> crossings;
  double start = 0;
  double halfCycles = 0;
  for (const Step& step : steps) {
    const double perMs = 2 * step.hz / 1000;
    for (double next = std::floor(halfCycles) + 1;; ++next) {
      const double at = start + (next - halfCycles) / perMs;
      if (at >= start + step.ms) break;
      crossings.push_back(at);
    }
    halfCycles += step.ms * perMs;
    start += step.ms;
  }
  return crossings;
}

double TotalMs(const std::vector<Step>& steps) {
  double total = 0;
  for (const Step& step : steps) total += step.ms;
  return total;
}

// The sound's crossings, from its onset up to `untilMs` after it, agree with
// the steps' to within a few microseconds.
void ExpectCrossingsFollow(const MeasuredSound& sound, const std::vector<Step>& steps) {
  const double until = TotalMs(steps) - 0.05;
  std::vector<double> expected;
  for (double at : CrossingsOf(steps))
    if (at < until) expected.push_back(at);
  std::vector<double> measured;
  for (double at : sound.crossingsMs)
    if (at - sound.onsetMs < until) measured.push_back(at - sound.onsetMs);
  ASSERT_EQ(measured.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_NEAR(measured[i], expected[i], 0.03) << "crossing " << i;
}

// --- Single tones -----------------------------------------------------------

struct SingleTone {
  std::string name;
  std::function<void()> sound;
  int hz;
  double ms;
};

class SingleToneTest : public testing::TestWithParam<SingleTone> {};

TEST_P(SingleToneTest, SoundsAtItsPitchForItsLengthThenFallsSilent) {
  const SingleTone& tone = GetParam();
  const std::vector<ToneChange> changes = ChangesOf(tone.sound);
  const std::vector<std::int16_t> samples = Render(changes, -10, tone.ms + 100);

  const std::vector<MeasuredSound> sounds = FindSounds(samples, kRate);
  ASSERT_EQ(sounds.size(), 1u);
  const MeasuredSound& sound = sounds[0];
  EXPECT_NEAR(sound.onsetMs, 10, kSampleMs);
  // The tone change itself takes its time on the clock before the pause.
  EXPECT_NEAR(sound.LengthMs(), tone.ms + kChangeCostMs, 0.05);
  EXPECT_NEAR(sound.LengthMs(), tone.ms, 1.0);

  const std::vector<double> halfCycles = sound.HalfCycleHz();
  ASSERT_GE(halfCycles.size(), static_cast<std::size_t>(tone.ms * tone.hz / 1000));
  for (double hz : halfCycles) EXPECT_NEAR(hz, tone.hz, tone.hz * 0.005);
  ExpectCrossingsFollow(sound, {{double(tone.hz), tone.ms + kChangeCostMs}});
  // After the fade nothing sounds through the rest of the render, the click's
  // 50 ms pause included.
  EXPECT_LT(sound.lastMs - sound.fallMs, 2.0);
}

INSTANTIATE_TEST_SUITE_P(Effects, SingleToneTest,
                         testing::Values(SingleTone{"KeyClick", [] { Click(); }, 350, 40},
                                         SingleTone{"TitleTone",
                                                    [] {
                                                      StartTone(400);
                                                      Pause(99);
                                                      StopTone();
                                                    },
                                                    400, 99}),
                         [](const testing::TestParamInfo<SingleTone>& info) {
                           return info.param.name;
                         });

// --- Verdict sounds and the refusal sweep ----------------------------------

TEST(ToneRenderer, RightAnswerSoundPlaysElevenRisingTonesAtTheirLengths) {
  const std::vector<ToneChange> changes = ChangesOf([] {
    for (int k = 5; k <= 15; ++k) {
      StartTone(k * k * k / 3);
      Pause(k);
    }
    StopTone();
  });
  const std::vector<std::int16_t> samples = Render(changes, -10, 200);
  const std::vector<MeasuredSound> sounds = FindSounds(samples, kRate);
  ASSERT_EQ(sounds.size(), 1u);
  const MeasuredSound& sound = sounds[0];

  const std::vector<int> tones = {41, 72, 114, 170, 243, 333, 443, 576, 732, 914, 1125};
  std::vector<Step> steps;
  for (std::size_t k = 0; k < tones.size(); ++k)
    steps.push_back({double(tones[k]), 5.0 + double(k) + kChangeCostMs});
  EXPECT_NEAR(sound.LengthMs(), TotalMs(steps), 0.05);
  EXPECT_NEAR(sound.LengthMs(), 110, 11 * 1.0);
  // A step a millisecond too long or short moves every later crossing by
  // far more than this allows.
  ExpectCrossingsFollow(sound, steps);

  // The tones with whole half-cycles inside their step show their pitch
  // directly.
  double stepStart = sound.onsetMs;
  for (const Step& step : steps) {
    const double stepEnd = stepStart + step.ms;
    for (std::size_t i = 1; i < sound.crossingsMs.size(); ++i) {
      if (sound.crossingsMs[i - 1] < stepStart || sound.crossingsMs[i] > stepEnd) continue;
      EXPECT_NEAR(500.0 / (sound.crossingsMs[i] - sound.crossingsMs[i - 1]), step.hz,
                  step.hz * 0.01)
          << "in the " << step.hz << " Hz step";
    }
    stepStart = stepEnd;
  }
  // No half-cycle is cut shorter than the highest tone's: the changes do not
  // chop the wave.
  for (double hz : sound.HalfCycleHz()) EXPECT_LE(hz, 1125 * 1.01);
}

TEST(ToneRenderer, RefusalSweepFallsFromOneThousandToTwentyHertzInATenthOfASecond) {
  const std::vector<ToneChange> changes = ChangesOf([] {
    for (int i = 500; i >= 10; --i) StartTone(2 * i);
    StopTone();
  });
  ASSERT_EQ(changes.size(), 491u + 2u);  // and the console's closing stop
  const std::vector<std::int16_t> samples = Render(changes, -10, 200);
  const std::vector<MeasuredSound> sounds = FindSounds(samples, kRate);
  ASSERT_EQ(sounds.size(), 1u);
  const MeasuredSound& sound = sounds[0];

  // 491 changes, each costing the change time and nothing else.
  EXPECT_NEAR(sound.LengthMs(), 491 * kChangeCostMs, 0.05);
  EXPECT_NEAR(sound.LengthMs(), 98.2, 0.05);
  std::vector<Step> steps;
  for (int i = 500; i >= 10; --i) steps.push_back({2.0 * i, kChangeCostMs});
  ExpectCrossingsFollow(sound, steps);

  const std::vector<double> halfCycles = sound.HalfCycleHz();
  ASSERT_GT(halfCycles.size(), 50u);
  EXPECT_NEAR(halfCycles.front(), 1000, 10);
  EXPECT_LT(halfCycles.back(), 150);
  for (std::size_t i = 1; i < halfCycles.size(); ++i)
    EXPECT_LT(halfCycles[i], halfCycles[i - 1] * 1.01) << "half-cycle " << i;
}

TEST(ToneRenderer, WrongAnswerSoundKeepsItsFiveHundredChangesInOrder) {
  std::vector<Step> steps;  // built from the rules of the sound, not the log
  const std::vector<ToneChange> changes = ChangesOf([&steps] {
    for (int i = 25; i >= 1; --i) {
      for (int j = 20; j >= 1; --j) {
        StartTone(i * j);
        Pause(j / 3);
        // A request of 18 Hz or less is dropped, costing nothing: the tone
        // sounding goes on through the pause.
        if (i * j > 18) {
          steps.push_back({double(i * j), kChangeCostMs + j / 3});
        } else {
          steps.back().ms += j / 3;
        }
      }
    }
    StopTone();
  });
  const std::vector<std::int16_t> samples = Render(changes, -10, 25 * 63 + 300);
  const std::vector<MeasuredSound> sounds = FindSounds(samples, kRate);
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_NEAR(sounds[0].LengthMs(), TotalMs(steps), 0.05);
  ExpectCrossingsFollow(sounds[0], steps);
}

TEST(ToneRenderer, RequestOfEighteenHertzOrLessLeavesTheToneSounding) {
  for (int hz : {18, 1, -350}) {
    SCOPED_TRACE(hz);
    const std::vector<std::int16_t> samples =
        Render({{0, 350}, {10'000, hz}, {30'000, 0}}, -10, 60);
    const std::vector<MeasuredSound> sounds = FindSounds(samples, kRate);
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_NEAR(sounds[0].LengthMs(), 30, 0.05);
    ExpectCrossingsFollow(sounds[0], {{350, 30}});
  }
}

// --- Level, ramps and silence -------------------------------------------------

TEST(ToneRenderer, DefaultLevelIsWellBelowFullScaleAndTheLevelSetsTheLoudness) {
  const std::vector<ToneChange> click = ChangesOf([] { Click(); });
  const auto peakAt = [&](int level) {
    int peak = 0;
    for (std::int16_t sample : Render(click, 0, 100, level))
      peak = std::max(peak, std::abs(int{sample}));
    return peak;
  };
  const int defaultPeak = peakAt(kDefaultSpeakerLevel);
  EXPECT_GT(defaultPeak, 0);
  EXPECT_LE(defaultPeak, 32767 / 8);
  EXPECT_EQ(peakAt(0), 0);
  EXPECT_LT(peakAt(10), defaultPeak);
  EXPECT_LT(defaultPeak, peakAt(50));
  EXPECT_LT(peakAt(50), peakAt(100));
  EXPECT_GE(peakAt(100), 32000);
  EXPECT_EQ(peakAt(250), peakAt(100));
}

TEST(ToneRenderer, StartsAndStopsRampOverOneToTwoMilliseconds) {
  const std::vector<std::int16_t> samples = Render(ChangesOf([] { Click(); }), -10, 100);
  const MeasuredSound sound = FindSounds(samples, kRate).at(0);
  const auto sampleAt = [&](double ms) {
    return std::abs(int{samples[static_cast<std::size_t>(ms * kRate / 1000)]});
  };
  // The first and last samples are faint, full level comes within 2 ms.
  EXPECT_LT(sampleAt(sound.onsetMs), sound.peak / 20);
  EXPECT_LT(sampleAt(sound.lastMs), sound.peak / 20);
  double full = sound.onsetMs;
  while (sampleAt(full) < sound.peak * 0.98) full += kSampleMs;
  EXPECT_GE(full - sound.onsetMs, 1.0);
  EXPECT_LE(full - sound.onsetMs, 2.0);
  EXPECT_GE(sound.lastMs - sound.fallMs, 0.4);
  EXPECT_LE(sound.lastMs - sound.fallMs, 1.0);
}

TEST(ToneRenderer, NothingAskedForIsSilence) {
  ToneRenderer renderer(kRate, 100);
  std::vector<std::int16_t> samples(kBufferFrames, 1);
  renderer.Render(0, samples);
  EXPECT_EQ(std::count(samples.begin(), samples.end(), 0), std::ssize(samples));
  EXPECT_TRUE(renderer.Silent());
}

TEST(ToneRenderer, ChangesRenderedLateKeepOnlyTheirOutcome) {
  // A click made before the first buffer is asked for is over; a tone still
  // sounding is heard from the first sample.
  const std::vector<std::int16_t> gone = Render({{0, 350}, {40'200, 0}}, 100, 50);
  EXPECT_TRUE(FindSounds(gone, kRate).empty());
  const std::vector<std::int16_t> held = Render({{0, 350}, {200'000, 0}}, 100, 150);
  const std::vector<MeasuredSound> sounds = FindSounds(held, kRate);
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_NEAR(sounds[0].onsetMs, 0, kSampleMs);
  EXPECT_NEAR(sounds[0].LengthMs(), 100, 0.05);
}

// --- The stream on a device's pace -------------------------------------------

struct Device {
  Micros firstFill;
  Micros period;  // between the device's requests
  int buffersPerRequest;
  double pace;  // samples consumed per sample of program time
};

// Plays the changes through a stream on a simulated device: each change is
// made at its stamp, each request fills buffers at the device's pace.
std::vector<std::int16_t> PlayOn(const Device& device, const std::vector<ToneChange>& changes,
                                 Micros until, Micros* worstLag = nullptr) {
  ToneStream stream(kRate, kDefaultSpeakerLevel);
  std::vector<std::int16_t> played;
  std::size_t made = 0;
  for (Micros now = device.firstFill; now < until;
       now += static_cast<Micros>(device.period / device.pace)) {
    for (; made < changes.size() && changes[made].at <= now; ++made) {
      if (changes[made].hz == 0) {
        stream.StopTone(changes[made].at);
      } else {
        stream.StartTone(changes[made].hz, changes[made].at);
      }
    }
    for (int b = 0; b < device.buffersPerRequest; ++b) {
      std::vector<std::int16_t> buffer(kBufferFrames);
      stream.Fill(now, buffer);
      played.insert(played.end(), buffer.begin(), buffer.end());
      if (worstLag != nullptr) *worstLag = std::max(*worstLag, stream.Lag());
    }
  }
  return played;
}

std::vector<ToneChange> ClicksEvery(Micros period, int count, Micros from) {
  std::vector<ToneChange> changes;
  for (int n = 0; n < count; ++n) {
    for (ToneChange change : ChangesOf([] { Click(); })) {
      change.at += from + n * period;
      changes.push_back(change);
    }
  }
  return changes;
}

TEST(ToneStream, KeepsLengthsAndSpacingOnDevicesOfEveryPace) {
  const Micros buffer = static_cast<Micros>(kBufferFrames) * 1'000'000 / kRate;
  const std::vector<Device> devices = {
      {1'000'003, buffer, 1, 1.0},        // steady
      {1'000'003, 4 * buffer, 4, 1.0},    // asks for four buffers at once
      {1'000'003, buffer, 1, 0.98},       // runs slow
      {1'000'003, buffer, 1, 1.0001},     // runs a little fast
      {1'000'003, 8 * buffer, 8, 0.995},  // in bursts and slow
  };
  const std::vector<ToneChange> clicks = ClicksEvery(300'000, 10, 1'100'000);
  for (const Device& device : devices) {
    SCOPED_TRACE(testing::Message()
                 << device.buffersPerRequest << " buffers per request, pace " << device.pace);
    const std::vector<MeasuredSound> sounds = FindSounds(PlayOn(device, clicks, 4'500'000), kRate);
    ASSERT_EQ(sounds.size(), 10u);
    for (std::size_t n = 0; n < sounds.size(); ++n) {
      EXPECT_NEAR(sounds[n].LengthMs(), 40 + kChangeCostMs, 0.05) << "click " << n;
      if (n > 0) {
        EXPECT_NEAR(sounds[n].onsetMs - sounds[n - 1].onsetMs, 300, 300 * 0.03);
      }
    }
  }
}

TEST(ToneStream, SoundsAChangeWithinTwoBuffersOfItBeingMade) {
  Micros worstLag = 0;
  const Micros buffer = static_cast<Micros>(kBufferFrames) * 1'000'000 / kRate;
  PlayOn({0, buffer, 1, 1.0}, ClicksEvery(300'000, 5, 100'000), 2'000'000, &worstLag);
  EXPECT_LE(worstLag, 2 * buffer);
  EXPECT_GE(worstLag, buffer);
}

TEST(ToneStream, ChangesMadeBeforeTheDeviceIsReadyKeepOnlyTheirOutcome) {
  // The device asks for its first buffer 250 ms after the program started:
  // the click made at start is over by then, the tone started at 200 ms
  // still sounds.
  std::vector<ToneChange> changes = ClicksEvery(1, 1, 0);
  changes.push_back({200'000, 400});
  changes.push_back({400'000, 0});
  const Micros buffer = static_cast<Micros>(kBufferFrames) * 1'000'000 / kRate;
  const std::vector<MeasuredSound> sounds =
      FindSounds(PlayOn({250'000, buffer, 1, 1.0}, changes, 700'000), kRate);
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_NEAR(sounds[0].onsetMs, 0, kSampleMs);
  EXPECT_NEAR(sounds[0].LengthMs(), 150, 10);
  EXPECT_NEAR(sounds[0].HalfCycleHz().at(2), 400, 2);
}

TEST(ToneStream, DeviceThatStalledMidToneCatchesUpWithTheProgram) {
  // The device stops asking for a second while a tone sounds; afterwards
  // changes sound as soon as before instead of a second late.
  ToneStream stream(kRate, kDefaultSpeakerLevel);
  const Micros buffer = static_cast<Micros>(kBufferFrames) * 1'000'000 / kRate;
  std::vector<std::int16_t> samples(kBufferFrames);
  stream.StartTone(400, 0);
  for (Micros now = 0; now < 100'000; now += buffer) stream.Fill(now, samples);
  const Micros usualLag = stream.Lag();
  for (Micros now = 1'100'000; now < 1'200'000; now += buffer) stream.Fill(now, samples);
  EXPECT_LE(stream.Lag(), usualLag + buffer);
}

}  // namespace
