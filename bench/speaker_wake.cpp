// How long the speaker's device takes to answer a tone that wakes it: one
// that resumes the paused device, and one that reopens the device after it
// rested, through the driver SDL_AUDIODRIVER names. Prints one JSON object:
// the times (ms) from each tone's stamp to the device's first buffer.
//
//     zarn_speaker_wake [ROUNDS]

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "platform/sound/speaker_sdl.h"
#include "platform/steady_clock.h"

namespace {

void SleepFor(Micros micros) {
  std::this_thread::sleep_for(std::chrono::microseconds(micros));
}

// Waits, a few seconds at most, for `done`.
template <typename Done>
bool WaitFor(Done done) {
  for (int waited = 0; waited < 20'000; ++waited) {
    if (done()) return true;
    SleepFor(200);
  }
  return false;
}

// A click like the console's; the time of the wake it made, or -1.
double ClickWakeMs(SdlSpeaker& speaker) {
  const int before = speaker.DeviceWakes().count;
  speaker.StartTone(350, SteadyNow());
  const bool woke = WaitFor([&] { return speaker.DeviceWakes().count != before; });
  SleepFor(40'000);
  speaker.StopTone(SteadyNow());
  return woke ? speaker.DeviceWakes().lastTime / 1000.0 : -1;
}

std::string JsonList(const std::vector<double>& values) {
  std::string text = "[";
  for (double value : values) {
    if (text.size() > 1) text += ", ";
    text += std::to_string(value);
  }
  return text + "]";
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 15;
  std::vector<double> resumes;
  std::vector<double> reopens;
  {
    // Long enough a rest that the device only pauses between the clicks.
    SdlSpeaker speaker(kDefaultSpeakerLevel, 60'000'000);
    if (!WaitFor([&] { return speaker.CurrentState() == SdlSpeaker::State::kPlaying; })) {
      std::printf("{\"error\": \"no sound device\"}\n");
      return 1;
    }
    for (int round = 0; round < rounds; ++round) {
      SleepFor(100'000);
      resumes.push_back(ClickWakeMs(speaker));
    }
  }
  {
    SdlSpeaker speaker(kDefaultSpeakerLevel, 50'000);
    for (int round = 0; round < rounds; ++round) {
      if (!WaitFor([&] { return speaker.CurrentState() == SdlSpeaker::State::kResting; })) break;
      reopens.push_back(ClickWakeMs(speaker));
    }
  }
  const Micros latency =
      ToneStream::kGuard + Micros{SdlSpeaker::kBufferFrames} * 1'000'000 / SdlSpeaker::kSampleRate;
  std::printf("{\"latency_ms\": %g, \"resume_ms\": %s, \"reopen_ms\": %s}\n", latency / 1000.0,
              JsonList(resumes).c_str(), JsonList(reopens).c_str());
  return 0;
}
