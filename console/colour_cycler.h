#pragma once

#include <array>
#include <cstdint>

// The last four colours the cycler returned, most recent first. Written by
// InitGame, with the start values, and by NextCycleColour.
extern std::array<std::int16_t, 4> recentColours;
// Three whites, then a blue: the first colour is neither.
inline constexpr std::array<std::int16_t, 4> kRecentColoursAtStart = {15, 15, 15, 1};

// A random visible colour that differs from the four it returned before.
std::int16_t NextCycleColour();
