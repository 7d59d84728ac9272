#pragma once

#include <array>
#include <cstdint>

#include "console/screen.h"

// How the PC's monitor shows an attribute. A colour monitor shows it as it
// is; a monochrome monitor knows only black, normal and bright, underlines
// the blue foregrounds and shows a light grey background as reverse video.
struct PcLook {
  int foreground;  // a palette index, 0 to 15
  int background;  // 0 to 7
  bool blink;
  bool underline;
  friend bool operator==(const PcLook&, const PcLook&) = default;
};

// Inline, as the presenters ask it for every cell they look at.
inline PcLook PcLookOf(Attribute attribute, bool colourTextMode) {
  PcLook look{attribute.Foreground(), attribute.Background(), attribute.Blink(), false};
  if (colourTextMode) return look;
  const int foreground = attribute.Foreground();
  look.underline = (foreground & 7) == 1;
  look.background = attribute.Background() == 7 ? 7 : 0;
  look.foreground = foreground == 0 ? 0 : (foreground >= 9 ? 15 : 7);
  return look;
}

// The sixteen colours of the VGA text palette as 0x00RRGGBB: brown is dark
// yellow with its green halved (0xAA5500), not 0xAAAA00.
inline constexpr std::array<std::uint32_t, 16> kPaletteRgb = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
