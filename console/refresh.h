#pragma once

// The PC's screen refreshes 70 times a second, counted here in frames from
// time 0, and blinks by frames: blinking characters every 16 (16 frames
// shown, 16 hidden), the cursor every 8. Every front end blinks by these.

#include <cstdint>

#include "platform/platform.h"

inline constexpr std::int64_t kFramesPerSecond = 70;
inline constexpr std::int64_t kTextBlinkFrames = 16;
inline constexpr std::int64_t kCursorBlinkFrames = 8;

inline constexpr Micros kMicrosPerSecond = 1'000'000;

// Division rounded down, for times and frames before 0 as well.
constexpr std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
  return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor);
}

// The frame on the screen at `time`.
constexpr std::int64_t FrameAt(Micros time) {
  return FloorDiv(time * kFramesPerSecond, kMicrosPerSecond);
}

// The first microsecond of `frame`.
constexpr Micros StartOfFrame(std::int64_t frame) {
  const std::int64_t scaled = frame * kMicrosPerSecond;
  return scaled >= 0 ? (scaled + kFramesPerSecond - 1) / kFramesPerSecond
                     : -(-scaled / kFramesPerSecond);
}

// The first microsecond after `time` of a frame that begins a blink period
// of `frames` frames: when that blink next changes.
constexpr Micros NextBlinkChange(Micros time, std::int64_t frames) {
  return StartOfFrame((FloorDiv(FrameAt(time), frames) + 1) * frames);
}
