#include "platform/pixels/vga_renderer.h"

namespace {
constexpr std::uint32_t kRgb[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                    0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                    0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
constexpr Micros kBlinkHalf = 16 * 1'000'000 / 70;
constexpr Micros kCursorHalf = kBlinkHalf / 2;
}  // namespace

bool BlinkPhaseOn(Micros time) {
  return (time / kBlinkHalf) % 2 == 0;
}
bool CursorPhaseOn(Micros time) {
  return (time / kCursorHalf) % 2 == 0;
}
Micros NextPhaseChange(Micros time) {
  return (time / kCursorHalf + 1) * kCursorHalf;
}

void Render(const Screen& screen, Micros time, const RenderSettings& settings,
            std::span<std::uint32_t> out) {
  for (auto& pixel : out) pixel = kRgb[screen.border & 15];
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      const Cell& cell = screen.At(column, row);
      const bool hide = cell.attribute.Blink() && !settings.noFlash && !BlinkPhaseOn(time);
      const bool ink = cell.character != ' ' && cell.character != 0 && !hide;
      const bool cursor = !screen.CursorHidden() && column == screen.cursorColumn &&
                          row == screen.cursorRow && (settings.noFlash || CursorPhaseOn(time));
      for (int y = 0; y < kCellHeight; ++y) {
        for (int x = 0; x < kCellWidth; ++x) {
          const bool on = (ink && x > 0 && x < 8 && y > 2 && y < 14) || (cursor && y >= 14);
          out[(kBorderHeight + (row - 1) * kCellHeight + y) * kImageWidth + kBorderWidth +
              (column - 1) * kCellWidth + x] =
              kRgb[on ? cell.attribute.Foreground() : cell.attribute.Background()];
        }
      }
    }
  }
}
