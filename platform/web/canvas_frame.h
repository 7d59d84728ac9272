#pragma once

// The page's picture of the screen: the pixel renderer's image, in the byte
// order of a canvas's image data (red, green, blue, alpha), kept from one
// frame to the next so that the page redraws only when something changed and
// then only the rows that differ. Pure, so the tests read it without a page.

#include <cstdint>
#include <vector>

#include "console/screen.h"
#include "platform/pixels/vga_renderer.h"
#include "platform/platform.h"

class CanvasFrame {
 public:
  // Rows of pixels, first to first + count - 1; none when count is 0.
  struct Rows {
    int first = 0;
    int count = 0;
    friend bool operator==(const Rows&, const Rows&) = default;
  };

  CanvasFrame();

  // The screen as it looks at `time`; answers the rows whose pixels changed
  // since the last update. A screen, blink phase, cursor phase and settings
  // that are all as before render nothing.
  Rows Update(const Screen& screen, Micros time, const RenderSettings& settings);

  // When the look of the screen last updated next changes by itself (a
  // blink or cursor phase that it shows), or kForever.
  Micros NextChange(Micros time) const;

  // kImageWidth x kImageHeight pixels, four bytes each.
  const std::uint8_t* Bytes() const { return reinterpret_cast<const std::uint8_t*>(rgba_.data()); }

 private:
  bool SameLook(const Screen& screen, Micros time, const RenderSettings& settings) const;

  std::vector<std::uint32_t> image_;
  std::vector<std::uint32_t> rgba_;
  bool rendered_ = false;
  Screen screen_;
  RenderSettings settings_;
  Micros time_ = 0;
};
