#include "platform/sound/speaker_sdl.h"

#include <dlfcn.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>

#include "platform/environment.h"
#include "platform/sdl/sdl_library.h"
#include "platform/sdl/stderr_muted.h"
#include "platform/signals.h"
#include "platform/steady_clock.h"

// A silent device is paused, so that the game asks nothing of it while it
// waits, and closed after a while of silence; the next tone resumes or
// reopens it with a fresh stream, aligned anew. Only the speaker's thread
// opens and closes the device.
struct SdlAudio {
  SdlAudio(int level, Micros restAfter)
      : level(level), restAfter(restAfter), stream(SdlSpeaker::kSampleRate, level) {}

  std::mutex mutex;
  // Wakes the speaker's thread for a change of plan, and the speaker's
  // release once the thread is done.
  std::condition_variable changed;
  int level;
  Micros restAfter;
  ToneStream stream;
  SdlSpeaker::State state = SdlSpeaker::State::kOpening;
  bool released = false;  // the speaker is gone; the thread closes the device and ends
  bool opening = false;   // the thread opens the device again
  bool finished = false;  // the thread is done with the device and the audio subsystem
  SDL_AudioDeviceID device = 0;
  bool paused = true;  // as SDL opens a device; also while the device rests
  Micros pausedAt = 0;
  bool toneWaiting = false;  // a tone asks for the device while it rests or closes
  // The latest change: the tone it asks for (0 for a stop) and its stamp.
  int lastHz = 0;
  Micros lastChangeAt = std::numeric_limits<Micros>::min();
  // The stamp of the tone that resumed the device, until the first buffer:
  // the device's wake is measured from it.
  std::optional<Micros> resumedBy;
  SdlSpeaker::Wakes wakes;
};

namespace {

void FillFromStream(void* userdata, Uint8* bytes, int length) {
  auto& audio = *static_cast<SdlAudio*>(userdata);
  const std::span<std::int16_t> samples(reinterpret_cast<std::int16_t*>(bytes),
                                        static_cast<std::size_t>(length) / sizeof(std::int16_t));
  const Micros clock = SteadyNow();
  SDL_AudioDeviceID toPause = 0;
  {
    const std::lock_guard lock(audio.mutex);
    if (audio.resumedBy) {
      ++audio.wakes.count;
      audio.wakes.lastTime = clock - *audio.resumedBy;
    }
    audio.resumedBy.reset();
    audio.stream.Fill(clock, samples);
    const bool silent = audio.lastHz == 0 && audio.stream.QuietSince(audio.lastChangeAt);
    if (silent && !audio.paused && audio.device != 0) {
      audio.paused = true;
      audio.pausedAt = clock;
      toPause = audio.device;
    }
  }
  // SDL holds the device's lock around this call, so a resume waits for it.
  if (toPause != 0) {
    Sdl()->PauseAudioDevice(toPause, 1);
    audio.changed.notify_all();
  }
}

void IgnoreSdlLog(void*, int, SDL_LogPriority, const char*) {}

// ALSA reports through a handler of its own. Loading libasound by name finds
// the one copy in the process that SDL uses (loaded by it, now or later), so
// the handler is set without linking ALSA into the program.
using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

void SilenceAlsa() {
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (alsa == nullptr) return;
  auto* setHandler =
      reinterpret_cast<int (*)(AlsaErrorHandler)>(dlsym(alsa, "snd_lib_error_set_handler"));
  if (setHandler != nullptr) setHandler(IgnoreAlsaError);
}

bool RuntimeFileExists(const char* relativePath) {
  const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR");
  if (runtimeDir == nullptr || *runtimeDir == '\0') return false;
  std::error_code error;
  return std::filesystem::exists(std::filesystem::path(runtimeDir) / relativePath, error);
}

// A sound server's driver is worth trying only while its server runs: probing
// one that does not loads its client library and all it depends on (a
// megabyte and more, which stays mapped) for nothing. The disk and dummy
// drivers are left to whoever asks for them by name.
bool WorthTrying(std::string_view driver) {
  if (driver == "pulseaudio") {
    return EnvironmentSet("PULSE_SERVER") || RuntimeFileExists("pulse/native");
  }
  if (driver == "pipewire") {
    return EnvironmentSet("PIPEWIRE_REMOTE") || RuntimeFileExists("pipewire-0");
  }
  return driver != "disk" && driver != "dummy";
}

// The drivers SDL is to try, in its own order, as a list for its driver hint.
std::string DriversWorthTrying() {
  std::string drivers;
  for (int index = 0; index < Sdl()->GetNumAudioDrivers(); ++index) {
    const char* driver = Sdl()->GetAudioDriver(index);
    if (driver == nullptr || !WorthTrying(driver)) continue;
    if (!drivers.empty()) drivers += ',';
    drivers += driver;
  }
  return drivers;
}

bool InitAudio() {
  // A driver the user names in SDL_AUDIODRIVER is theirs to choose: SDL
  // takes the environment over a hint of default priority.
  if (!EnvironmentSet(SDL_HINT_AUDIODRIVER)) {
    const std::string drivers = DriversWorthTrying();
    // An empty hint would have SDL probe every driver.
    if (drivers.empty()) return false;
    Sdl()->SetHintWithPriority(SDL_HINT_AUDIODRIVER, drivers.c_str(), SDL_HINT_DEFAULT);
  }
  // The terminal's own handlers end the program cleanly; SDL's would only
  // queue a quit event nobody reads.
  Sdl()->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  return Sdl()->InitSubSystem(SDL_INIT_AUDIO) == 0;
}

// Needs the audio subsystem started (InitAudio).
SDL_AudioDeviceID OpenDevice(SdlAudio& audio) {
  const StderrMuted muted;
  SDL_AudioSpec wanted{};
  wanted.freq = SdlSpeaker::kSampleRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = SdlSpeaker::kBufferFrames;
  wanted.callback = FillFromStream;
  wanted.userdata = &audio;
  // No changes allowed: SDL converts to whatever the device wants, so the
  // stream always runs at the rate and buffer size it was made for.
  return Sdl()->OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
}

// The device and the subsystem on the machine's first look, or 0 (and no
// subsystem left started) where there is no device.
SDL_AudioDeviceID StartAudio(SdlAudio& audio) {
  {
    const StderrMuted muted;
    if (!InitAudio()) return 0;
  }
  const SDL_AudioDeviceID device = OpenDevice(audio);
  if (device == 0) Sdl()->QuitSubSystem(SDL_INIT_AUDIO);
  return device;
}

// A silent speaker's device is paused; the tone that waits for the device
// (or the changes made while it first opened) resumes it.
void Opened(SdlAudio& audio, SDL_AudioDeviceID device, bool resume,
            std::unique_lock<std::mutex>& lock) {
  audio.device = device;
  audio.state = SdlSpeaker::State::kPlaying;
  audio.paused = !resume;
  audio.pausedAt = SteadyNow();
  if (!resume) return;
  lock.unlock();
  Sdl()->PauseAudioDevice(device, 0);
  lock.lock();
}

// Opens, rests and reopens the device as the plan says, until the speaker is
// released and the device closed.
void KeepDevice(SdlAudio& audio, std::unique_lock<std::mutex>& lock) {
  for (;;) {
    const DevicePlan plan = PlanDevice(
        {audio.released, audio.device != 0, audio.toneWaiting, audio.paused, audio.pausedAt},
        SteadyNow(), audio.restAfter);
    switch (plan.step) {
      case DeviceStep::kWait:
        if (plan.wakeAt) {
          audio.changed.wait_until(
              lock, std::chrono::steady_clock::time_point(std::chrono::microseconds(*plan.wakeAt)));
        } else {
          audio.changed.wait(lock);
        }
        break;
      case DeviceStep::kClose: {
        // A tone asked for meanwhile waits for the reopen.
        const SDL_AudioDeviceID device = audio.device;
        audio.device = 0;
        lock.unlock();
        // Joins SDL's audio thread: some 20 to 30 ms.
        Sdl()->CloseAudioDevice(device);
        lock.lock();
        if (!audio.released) audio.state = SdlSpeaker::State::kResting;
        break;
      }
      case DeviceStep::kOpen: {
        audio.opening = true;
        lock.unlock();
        const SDL_AudioDeviceID device = OpenDevice(audio);
        lock.lock();
        audio.opening = false;
        audio.toneWaiting = false;
        // A device that went away leaves the speaker resting: the next tone
        // tries again.
        if (device != 0) {
          Opened(audio, device, !audio.released, lock);
        } else {
          audio.paused = true;
        }
        break;
      }
      case DeviceStep::kEnd:
        lock.unlock();
        Sdl()->QuitSubSystem(SDL_INIT_AUDIO);
        lock.lock();
        return;
    }
  }
}

// On the speaker's own thread: the library is loaded here, so that the
// program starts without it and a machine without it plays silently.
void RunSpeaker(SdlAudio& audio) {
  SDL_AudioDeviceID device = 0;
  if (Sdl() != nullptr) {
    Sdl()->LogSetOutputFunction(IgnoreSdlLog, nullptr);
    SilenceAlsa();
    device = StartAudio(audio);
  }

  std::unique_lock lock(audio.mutex);
  if (device == 0) {
    audio.state = SdlSpeaker::State::kUnavailable;
    audio.stream = ToneStream(SdlSpeaker::kSampleRate, 0);
  } else {
    // What was played while the device opened is heard, as far as its
    // outcome goes; a device that nothing has asked for stays paused.
    const bool asked = audio.lastChangeAt != std::numeric_limits<Micros>::min();
    Opened(audio, device, asked && !audio.released, lock);
    KeepDevice(audio, lock);
  }
  audio.finished = true;
  audio.changed.notify_all();
}

// The device is paused, closing or resting: nothing sounds, and the next
// tone starts a fresh stream.
bool Silent(const SdlAudio& audio) {
  return audio.paused &&
         (audio.state == SdlSpeaker::State::kPlaying || audio.state == SdlSpeaker::State::kResting);
}

}  // namespace

SdlSpeaker::SdlSpeaker(int level, Micros restAfter)
    : audio_(std::make_shared<SdlAudio>(level, restAfter)) {
  std::thread([audio = audio_] {
    // SDL's audio threads, started from here, keep this mask.
    KeepSentSignalsOffThisThread();
    RunSpeaker(*audio);
    // SDL keeps its error text per thread and frees it only for its own.
    if (Sdl() != nullptr) Sdl()->TLSCleanup();
  }).detach();
}

// The thread closes the device, which takes SDL some 20 to 30 ms; a device
// still being opened (a sound server may keep it waiting) is closed by the
// thread once it opens, without the program waiting for it.
SdlSpeaker::~SdlSpeaker() {
  std::unique_lock lock(audio_->mutex);
  audio_->released = true;
  audio_->changed.notify_all();
  audio_->changed.wait(lock, [&] {
    return audio_->finished || audio_->opening || audio_->state == State::kOpening;
  });
}

void SdlSpeaker::StartTone(int hz, Micros at) {
  if (hz < kLowestTone) return;
  SDL_AudioDeviceID toResume = 0;
  bool toReopen = false;
  {
    const std::lock_guard lock(audio_->mutex);
    if (audio_->state == State::kUnavailable) return;
    if (Silent(*audio_)) {
      audio_->stream = ToneStream(kSampleRate, audio_->level);
      audio_->stream.StartBy(at);
      audio_->resumedBy = at;
      audio_->paused = false;
      toResume = audio_->device;
      toReopen = toResume == 0;
      audio_->toneWaiting = toReopen;
    }
    audio_->stream.StartTone(hz, at);
    audio_->lastHz = hz;
    audio_->lastChangeAt = at;
  }
  // Outside our lock: the callback takes it while SDL holds the device's.
  if (toResume != 0) Sdl()->PauseAudioDevice(toResume, 0);
  if (toReopen) audio_->changed.notify_all();
}

void SdlSpeaker::StopTone(Micros at) {
  const std::lock_guard lock(audio_->mutex);
  if (audio_->state == State::kUnavailable) return;
  audio_->lastHz = 0;
  audio_->lastChangeAt = at;
  if (!Silent(*audio_)) audio_->stream.StopTone(at);
}

SdlSpeaker::State SdlSpeaker::CurrentState() const {
  const std::lock_guard lock(audio_->mutex);
  return audio_->state;
}

SdlSpeaker::Wakes SdlSpeaker::DeviceWakes() const {
  const std::lock_guard lock(audio_->mutex);
  return audio_->wakes;
}

std::unique_ptr<Speaker> OpenSpeaker(const SpeakerSettings& settings) {
  if (settings.muted || settings.level <= 0) return std::make_unique<SilentSpeaker>();
  return std::make_unique<SdlSpeaker>(settings.level);
}
