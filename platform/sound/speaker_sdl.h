#pragma once

// The speaker through the machine's audio output, with SDL's audio subsystem
// alone (no window, no display). SDL is loaded and the device opened on a
// thread of its own, so the program starts without waiting for either;
// changes made meanwhile are kept and only their outcome is heard once it
// plays. A machine without SDL or without audio runs silently: the messages
// that ALSA and SDL print when no device exists are kept off the terminal.
//
// The same thread closes the device once it has been silent for a while and
// opens it again for the next tone (device_plan.h), so that a game waiting in
// silence costs nothing; the tone that reopens it starts whole, late by what
// the reopen took beyond the stream's latency (nothing, as a reopen takes
// well under a buffer here).
//
// The device takes mono 16-bit samples at 48 kHz in buffers of 384 frames
// (8 ms); a tone change sounds about two buffers after it is made (one buffer
// being rendered, one in the device, plus a millisecond of room), well under
// 30 ms. See tone_renderer.h for the sound itself.

#include <memory>

#include "platform/platform.h"
#include "platform/sound/device_plan.h"
#include "platform/sound/tone_renderer.h"

struct SdlAudio;

class SdlSpeaker : public Speaker {
 public:
  static constexpr int kSampleRate = 48'000;
  static constexpr int kBufferFrames = 384;

  // kResting: the device is closed after a silence (and reopened for the
  // next tone).
  enum class State { kOpening, kPlaying, kResting, kUnavailable };

  explicit SdlSpeaker(int level, Micros restAfter = kDeviceRestAfter);
  ~SdlSpeaker() override;
  SdlSpeaker(const SdlSpeaker&) = delete;
  SdlSpeaker& operator=(const SdlSpeaker&) = delete;

  void StartTone(int hz, Micros at) override;
  void StopTone(Micros at) override;

  State CurrentState() const;

  // The tones that woke the device (resumed or reopened it): how many, and
  // the last one's time from its stamp to the device's first buffer. What
  // the benchmarks report.
  struct Wakes {
    int count = 0;
    Micros lastTime = 0;
  };
  Wakes DeviceWakes() const;

 private:
  std::shared_ptr<SdlAudio> audio_;
};

// The speaker the settings ask for: the audio output, or a silent one when
// muted or at level 0 (then the audio system is not touched at all).
std::unique_ptr<Speaker> OpenSpeaker(const SpeakerSettings& settings);
