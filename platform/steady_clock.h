#pragma once

// The machine's clocks as the real platforms read them: the steady clock for
// the program's time and the sound device's pace, the wall clock only for
// the time of day that seeds the random generator.

#include <chrono>
#include <cstdint>

#include "platform/platform.h"

inline Micros SteadyNow() {
  using namespace std::chrono;
  return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

// Microseconds since midnight (UTC).
inline std::int64_t TimeOfDayNow() {
  using namespace std::chrono;
  const auto sinceEpoch = duration_cast<microseconds>(system_clock::now().time_since_epoch());
  return sinceEpoch.count() % (24LL * 3600 * 1'000'000);
}
