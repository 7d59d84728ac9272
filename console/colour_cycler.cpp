#include "console/colour_cycler.h"

#include <algorithm>

#include "console/console.h"

std::array<std::int16_t, 4> recentColours = kRecentColoursAtStart;

namespace {

// Black, light grey and dark grey would not show a change of colour.
bool IsAllowedCycleColour(int colour) {
  return colour != 0 && colour != 7 && colour != 8;
}

}  // namespace

std::int16_t NextCycleColour() {
  std::int16_t colour;
  do {
    colour = static_cast<std::int16_t>(RandomBelow(16));
  } while (!IsAllowedCycleColour(colour) ||
           std::find(recentColours.begin(), recentColours.end(), colour) != recentColours.end());
  std::copy_backward(recentColours.begin(), recentColours.end() - 1, recentColours.end());
  recentColours[0] = colour;
  return colour;
}
