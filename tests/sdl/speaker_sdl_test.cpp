// The real speaker, through SDL's disk driver (which writes the samples to a
// file in real time) and through an ALSA device that does not exist.

#include "platform/sound/speaker_sdl.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/steady_clock.h"
#include "tests/sound_measure.h"

namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;

void SleepFor(Micros micros) {
  std::this_thread::sleep_for(microseconds(micros));
}

std::filesystem::path TempPath(const std::string& name) {
  return std::filesystem::temp_directory_path() /
         ("zarn-" + name + "-" + std::to_string(getpid()) + ".raw");
}

// Waits (a couple of seconds at most) for the device to open or fail.
SdlSpeaker::State SettledState(const SdlSpeaker& speaker) {
  for (int waited = 0; waited < 2000; ++waited) {
    if (speaker.CurrentState() != SdlSpeaker::State::kOpening) break;
    SleepFor(1000);
  }
  return speaker.CurrentState();
}

// Waits (a couple of seconds at most) for the device to close after its
// silence.
bool Rests(const SdlSpeaker& speaker) {
  for (int waited = 0; waited < 2000; ++waited) {
    if (speaker.CurrentState() == SdlSpeaker::State::kResting) return true;
    SleepFor(1000);
  }
  return false;
}

// A click as the console makes it: 350 Hz, stopped 40 ms later.
void ClickOn(Speaker& speaker, Micros& startedAt, Micros& stoppedAt) {
  startedAt = SteadyNow();
  speaker.StartTone(350, startedAt);
  SleepFor(40'000);
  stoppedAt = SteadyNow();
  speaker.StopTone(stoppedAt);
}

std::vector<std::int16_t> ReadSamples(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::vector<std::int16_t> samples(bytes.size() / 2);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const auto low = static_cast<unsigned char>(bytes[2 * i]);
    const auto high = static_cast<unsigned char>(bytes[2 * i + 1]);
    samples[i] = static_cast<std::int16_t>(low | (high << 8));
  }
  return samples;
}

// What SDL's disk driver wrote while `play` played on a speaker that opened
// it (since the device's last opening: the driver starts its file afresh):
// 50 ms of silence first, 150 ms after.
std::vector<std::int16_t> RecordedOnDisk(const std::string& name,
                                         const std::function<void(SdlSpeaker&)>& play,
                                         Micros restAfter = kDeviceRestAfter) {
  const std::filesystem::path path = TempPath(name);
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
  {
    SdlSpeaker speaker(kDefaultSpeakerLevel, restAfter);
    EXPECT_EQ(SettledState(speaker), SdlSpeaker::State::kPlaying);
    SleepFor(50'000);
    play(speaker);
    SleepFor(150'000);
  }
  std::vector<std::int16_t> samples = ReadSamples(path);
  std::filesystem::remove(path);
  return samples;
}

TEST(SdlSpeaker, DiskDriverRecordsTheClickAtItsPitchAndLength) {
  Micros startedAt = 0;
  Micros stoppedAt = 0;
  const std::vector<std::int16_t> samples =
      RecordedOnDisk("click", [&](SdlSpeaker& speaker) { ClickOn(speaker, startedAt, stoppedAt); });

  ASSERT_GT(samples.size(), std::size_t{SdlSpeaker::kSampleRate / 10});
  const std::vector<MeasuredSound> sounds = FindSounds(samples, SdlSpeaker::kSampleRate);
  ASSERT_EQ(sounds.size(), 1u);
  const MeasuredSound& click = sounds[0];
  EXPECT_NEAR(click.LengthMs(), (stoppedAt - startedAt) / 1000.0, 0.1);
  // The test's own 40 ms sleep may overrun on a loaded machine; the file
  // must follow the stamps above, whatever they were.
  EXPECT_NEAR(click.LengthMs(), 40, 10);
  const std::vector<double> halfCycles = click.HalfCycleHz();
  ASSERT_GE(halfCycles.size(), 27u);
  for (double hz : halfCycles) EXPECT_NEAR(hz, 350, 350 * 0.01);
  EXPECT_GT(click.peak, 0);
  EXPECT_LE(click.peak, 32767 / 8);
}

// The device rests while silent; the click after a silence comes at its time
// and at its full length, as the first one did.
TEST(SdlSpeaker, DiskDriverKeepsTheTimingOfAClickAfterASilence) {
  Micros firstAt = 0;
  Micros secondAt = 0;
  std::vector<Micros> stops(2);
  const std::vector<std::int16_t> samples = RecordedOnDisk("clicks", [&](SdlSpeaker& speaker) {
    ClickOn(speaker, firstAt, stops[0]);
    SleepFor(300'000);
    ClickOn(speaker, secondAt, stops[1]);
  });

  const std::vector<MeasuredSound> sounds = FindSounds(samples, SdlSpeaker::kSampleRate);
  ASSERT_EQ(sounds.size(), 2u);
  EXPECT_NEAR(sounds[0].LengthMs(), (stops[0] - firstAt) / 1000.0, 0.1);
  EXPECT_NEAR(sounds[1].LengthMs(), (stops[1] - secondAt) / 1000.0, 0.1);
  // A resume that forgot to realign would put the second click a whole
  // silence (300 ms) late; the disk driver writes in real time, so a loaded
  // machine may stretch the spacing by a few buffers.
  EXPECT_NEAR(sounds[1].riseMs - sounds[0].riseMs, (secondAt - firstAt) / 1000.0, 50);
}

// The device closes after its silence, and the next click opens it again:
// that click sounds whole, at its pitch, near the start of what the reopened
// device recorded (a reopen that lost the stream's alignment would cut the
// click's start or misplace it). Twice, so that a reopened device rests too.
TEST(SdlSpeaker, DiskDriverPlaysTheClickThatReopensTheDeviceWhole) {
  constexpr Micros kShortRest = 100'000;
  Micros startedAt = 0;
  Micros stoppedAt = 0;
  const std::vector<std::int16_t> samples = RecordedOnDisk(
      "reopened",
      [&](SdlSpeaker& speaker) {
        for (int round = 0; round < 2; ++round) {
          ASSERT_TRUE(Rests(speaker)) << round;
          ClickOn(speaker, startedAt, stoppedAt);
          SleepFor(2 * kShortRest);
        }
      },
      kShortRest);

  const std::vector<MeasuredSound> sounds = FindSounds(samples, SdlSpeaker::kSampleRate);
  ASSERT_EQ(sounds.size(), 1u);
  const MeasuredSound& click = sounds[0];
  EXPECT_NEAR(click.LengthMs(), (stoppedAt - startedAt) / 1000.0, 0.1);
  // The stream starts its first buffer no later than the click's stamp, and
  // no earlier than its latency (a guard and a buffer) before it.
  EXPECT_LT(click.onsetMs, 20);
  const std::vector<double> halfCycles = click.HalfCycleHz();
  ASSERT_GE(halfCycles.size(), 27u);
  for (double hz : halfCycles) EXPECT_NEAR(hz, 350, 350 * 0.01);
}

// Reads what the process wrote on a descriptor while `run` ran.
std::string OutputOf(int descriptor, const std::function<void()>& run) {
  const std::filesystem::path path = TempPath("output-" + std::to_string(descriptor));
  std::fflush(nullptr);
  const int saved = dup(descriptor);
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  dup2(file, descriptor);
  close(file);
  run();
  std::fflush(nullptr);
  dup2(saved, descriptor);
  close(saved);
  std::ifstream in(path);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::remove(path);
  return text;
}

TEST(SdlSpeaker, MachineWithoutTheDeviceStaysSilentAndQuiet) {
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  setenv("AUDIODEV", "hw:99", 1);  // a sound card no machine has
  SdlSpeaker::State state = SdlSpeaker::State::kOpening;
  const auto run = [&] {
    SdlSpeaker speaker(kDefaultSpeakerLevel);
    state = SettledState(speaker);
    Micros startedAt = 0;
    Micros stoppedAt = 0;
    ClickOn(speaker, startedAt, stoppedAt);
  };
  std::string printed;
  const std::string stderrText = OutputOf(STDERR_FILENO, [&] { printed = OutputOf(1, run); });
  unsetenv("AUDIODEV");
  EXPECT_EQ(state, SdlSpeaker::State::kUnavailable);
  EXPECT_EQ(printed, "");
  EXPECT_EQ(stderrText, "");
}

TEST(SdlSpeaker, MutedOrLevelZeroOpensNoDevice) {
  for (const SpeakerSettings settings :
       {SpeakerSettings{.level = 60, .muted = true}, SpeakerSettings{.level = 0, .muted = false}}) {
    const std::filesystem::path path = TempPath("muted");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
    {
      const std::unique_ptr<Speaker> speaker = OpenSpeaker(settings);
      EXPECT_EQ(dynamic_cast<SdlSpeaker*>(speaker.get()), nullptr);
      Micros startedAt = 0;
      Micros stoppedAt = 0;
      ClickOn(*speaker, startedAt, stoppedAt);
    }
    EXPECT_FALSE(std::filesystem::exists(path)) << settings.level;
  }
}

}  // namespace
