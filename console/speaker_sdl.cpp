#include "console/speaker_sdl.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <mutex>
#include <span>
#include <thread>

struct SdlAudio {
  explicit SdlAudio(int level) : stream(SdlSpeaker::kSampleRate, level) {}

  std::mutex mutex;
  ToneStream stream;
  SdlSpeaker::State state = SdlSpeaker::State::kOpening;
  bool released = false;  // the speaker is gone; whoever holds the device closes it
  SDL_AudioDeviceID device = 0;
};

namespace {

Micros SteadyNow() {
  return std::chrono::duration_cast<std::chrono::microseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void FillFromStream(void* userdata, Uint8* bytes, int length) {
  auto& audio = *static_cast<SdlAudio*>(userdata);
  const std::span<std::int16_t> samples(reinterpret_cast<std::int16_t*>(bytes),
                                        static_cast<std::size_t>(length) / sizeof(std::int16_t));
  const Micros now = SteadyNow();
  const std::lock_guard lock(audio.mutex);
  audio.stream.Fill(now, samples);
}

void IgnoreSdlLog(void*, int, SDL_LogPriority, const char*) {}

// ALSA reports through a handler of its own. Loading libasound by name finds
// the one copy in the process that SDL uses (linked or loaded by it), so the
// handler is set without linking ALSA into the program.
using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

void SilenceAlsa() {
  void* alsa = SDL_LoadObject("libasound.so.2");
  if (alsa == nullptr) return;
  auto* setHandler = reinterpret_cast<int (*)(AlsaErrorHandler)>(
      SDL_LoadFunction(alsa, "snd_lib_error_set_handler"));
  if (setHandler != nullptr) setHandler(IgnoreAlsaError);
}

// The sound servers' client libraries print to stderr on their own while
// they look for a server, so during the opening (a few milliseconds, while
// the program has not yet anything to report) stderr points at /dev/null.
class StderrMuted {
 public:
  StderrMuted() {
    std::fflush(stderr);
    saved_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
  }
  ~StderrMuted() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  StderrMuted(const StderrMuted&) = delete;
  StderrMuted& operator=(const StderrMuted&) = delete;

 private:
  int saved_ = -1;
};

SDL_AudioDeviceID OpenDevice(SdlAudio& audio) {
  const StderrMuted muted;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
  SDL_AudioSpec wanted{};
  wanted.freq = SdlSpeaker::kSampleRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = SdlSpeaker::kBufferFrames;
  wanted.callback = FillFromStream;
  wanted.userdata = &audio;
  // No changes allowed: SDL converts to whatever the device wants, so the
  // stream always runs at the rate and buffer size it was made for.
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device == 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return device;
}

void CloseDevice(SDL_AudioDeviceID device) {
  SDL_CloseAudioDevice(device);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void OpenInBackground(const std::shared_ptr<SdlAudio>& audio) {
  SDL_LogSetOutputFunction(IgnoreSdlLog, nullptr);
  SilenceAlsa();
  const SDL_AudioDeviceID device = OpenDevice(*audio);
  if (device != 0) SDL_PauseAudioDevice(device, 0);

  std::unique_lock lock(audio->mutex);
  if (device == 0) {
    audio->state = SdlSpeaker::State::kUnavailable;
    audio->stream = ToneStream(SdlSpeaker::kSampleRate, 0);
  } else if (audio->released) {
    lock.unlock();
    CloseDevice(device);
  } else {
    audio->device = device;
    audio->state = SdlSpeaker::State::kPlaying;
  }
}

class Silence : public Speaker {
 public:
  void StartTone(int, Micros) override {}
  void StopTone(Micros) override {}
};

}  // namespace

SdlSpeaker::SdlSpeaker(int level) : audio_(std::make_shared<SdlAudio>(level)) {
  std::thread([audio = audio_] {
    OpenInBackground(audio);
    // SDL keeps its error text per thread and frees it only for its own.
    SDL_TLSCleanup();
  }).detach();
}

SdlSpeaker::~SdlSpeaker() {
  SDL_AudioDeviceID device = 0;
  {
    const std::lock_guard lock(audio_->mutex);
    audio_->released = true;
    device = audio_->device;
  }
  if (device != 0) CloseDevice(device);
}

void SdlSpeaker::StartTone(int hz, Micros at) {
  const std::lock_guard lock(audio_->mutex);
  if (audio_->state != State::kUnavailable) audio_->stream.StartTone(hz, at);
}

void SdlSpeaker::StopTone(Micros at) {
  const std::lock_guard lock(audio_->mutex);
  if (audio_->state != State::kUnavailable) audio_->stream.StopTone(at);
}

SdlSpeaker::State SdlSpeaker::CurrentState() const {
  const std::lock_guard lock(audio_->mutex);
  return audio_->state;
}

std::unique_ptr<Speaker> OpenSpeaker(const SpeakerSettings& settings) {
  if (settings.muted || settings.level <= 0) return std::make_unique<Silence>();
  return std::make_unique<SdlSpeaker>(settings.level);
}
