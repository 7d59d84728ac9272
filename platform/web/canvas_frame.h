#pragma once

// The page's picture of the screen: the pixel renderer's image, in the byte
// order of a canvas's image data (red, green, blue, alpha), kept from one
// frame to the next so that the page redraws only when something changed and
// then only the rectangle that holds the change. Pure, so the tests read it
// without a page.

#include <cstdint>
#include <vector>

#include "console/screen.h"
#include "platform/pixels/vga_renderer.h"
#include "platform/platform.h"

class CanvasFrame {
 public:
  // A rectangle of pixels; nothing when width or height is 0.
  struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool Empty() const { return width <= 0 || height <= 0; }
    friend bool operator==(const Rect&, const Rect&) = default;
  };

  CanvasFrame();

  // The screen as it looks at `time`; answers the rectangle that holds every
  // pixel that changed since the last update. A screen, blink phase, cursor
  // phase and settings that are all as before render nothing.
  Rect Update(const Screen& screen, Micros time, const RenderSettings& settings);

  // When the look of the screen last updated next changes by itself (a
  // blink or cursor phase that it shows), or kForever.
  Micros NextChange(Micros time) const;

  // kImageWidth x kImageHeight pixels, four bytes each.
  const std::uint8_t* Bytes() const { return reinterpret_cast<const std::uint8_t*>(rgba_.data()); }

 private:
  bool SameLook(const Screen& screen, Micros time, const RenderSettings& settings) const;
  // Takes the rendered pixels of the rectangle into the canvas bytes;
  // answers whether any of them changed.
  bool Take(const Rect& rect);
  // Draws a cell straight into the canvas bytes, which for the cells of a
  // frame costs half of rendering them and taking them; answers whether any
  // of its pixels changed.
  bool DrawCell(const Screen& screen, int column, int row, BlinkPhases phases,
                const RenderSettings& settings);

  std::vector<std::uint32_t> image_;
  std::vector<std::uint32_t> rgba_;
  bool rendered_ = false;
  Screen screen_;
  RenderSettings settings_;
  Micros time_ = 0;
  // The next phase change of the screen last rendered, from time_ on.
  Micros nextChange_ = kForever;
};
