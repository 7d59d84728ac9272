#pragma once

#include <cstdint>
#include <optional>

struct Screen;

// Microseconds on the platform's steady clock.
using Micros = std::int64_t;
inline constexpr Micros kForever = INT64_MAX;

// A key as the keyboard delivers it: either a character, or a key without one
// (cursor, function, Alt keys) carrying its PC key code.
struct Key {
  bool hasCharacter = true;
  std::uint8_t value = 0;
  friend bool operator==(const Key&, const Key&) = default;
};

// The Esc key's character, which is also the byte that begins a terminal's
// key sequences. Read as a character, a key without one gives it too, its
// key code following.
inline constexpr std::uint8_t kEscape = 27;

class Clock {
 public:
  virtual ~Clock() = default;
  virtual Micros Now() = 0;
  // Sleeps until the deadline, or until the break key is pressed; other
  // input arriving meanwhile stays queued.
  virtual void SleepUntil(Micros deadline) = 0;
  // Microseconds since midnight, for seeding the random generator.
  virtual std::int64_t TimeOfDay() = 0;
};

class Keyboard {
 public:
  virtual ~Keyboard() = default;
  // Waits until a key is queued, the break key was pressed, or the clock
  // reaches the deadline, sleeping meanwhile; answers whether input needs
  // attention (a key or the break). Never consumes a key.
  virtual bool WaitForKey(Micros deadline) = 0;
  // The oldest queued key, if one is queued now.
  virtual std::optional<Key> TakeKey() = 0;
  // True once after the break key (Ctrl-C) was pressed.
  virtual bool TakeBreak() = 0;
};

// A look at the input (the terminal's, the display's) this recent stands
// for a new one: the keys seen then are all there are.
inline constexpr Micros kFreshLook = 200;

// The lowest tone the speaker plays: a tone of 18 Hz or less changes nothing,
// costing the console no time and sounding nothing. The real speakers
// ignore one too, since the console is not their only caller (the tests
// drive them directly), and so that a tone that sounds nothing never wakes
// a paused sound device.
inline constexpr int kLowestTone = 19;

class Speaker {
 public:
  virtual ~Speaker() = default;
  // Tone changes stamped with the clock time at which they were made.
  virtual void StartTone(int hz, Micros at) = 0;
  virtual void StopTone(Micros at) = 0;
};

// For machines and runs without sound.
class SilentSpeaker : public Speaker {
 public:
  void StartTone(int, Micros) override {}
  void StopTone(Micros) override {}
};

// What shows the screen: the terminal, the window or the page.
class Display {
 public:
  virtual ~Display() = default;
  // Shows the screen; called no more often than the console's frame cap.
  virtual void Present(const Screen& screen) = 0;
};

struct Platform {
  Display& display;
  Keyboard& keyboard;
  Speaker& speaker;
  Clock& clock;
};
