#pragma once

#include <array>
#include <cstdint>

// The last four colours the cycler returned, most recent first.
extern std::array<std::int16_t, 4> recentColours;

// A random visible colour that differs from the four it returned before.
std::int16_t NextCycleColour();
