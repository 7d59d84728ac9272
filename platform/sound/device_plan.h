#pragma once

// When the speaker's own thread opens and closes the sound device. A paused
// device still costs a wake-up for every buffer (the audio library feeds it
// silence), so a device that has been silent for a while is closed, and the
// next tone opens it again. That is not heard: a reopen takes no longer
// than a resume (0.1 ms with SDL's dummy and disk drivers, 1 to 2 ms with
// a PulseAudio server), well under the stream's latency of 9 ms, within
// which the tone that woke the device still starts at its time. Only a tone
// that comes while the device closes (SDL takes some 20 to 30 ms) waits for
// the close and the reopen, and so starts late, whole.

#include <optional>

#include "platform/platform.h"

// How long a device stays open after its last sound. The sounds of a turn
// come back to back (a key's click, then the verdict's sound); the next one
// waits for the player's key, which two seconds of silence rarely outlast
// when the player hurries. An open device's two seconds of silence cost
// some 250 wake-ups, a few milliseconds of processor.
inline constexpr Micros kDeviceRestAfter = 2'000'000;

// What the thread knows of the device.
struct DeviceFacts {
  bool released = false;  // the speaker is gone
  bool open = false;
  bool toneWaiting = false;  // a tone asks for the device while it is closed
  bool paused = true;        // the open device plays nothing
  Micros pausedAt = 0;       // since when it has played nothing
};

enum class DeviceStep { kOpen, kClose, kWait, kEnd };

struct DevicePlan {
  DeviceStep step;
  std::optional<Micros> wakeAt;  // for a wait: when to look again, if not woken before
};

DevicePlan PlanDevice(const DeviceFacts& facts, Micros now, Micros restAfter);
