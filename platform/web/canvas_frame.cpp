#include "platform/web/canvas_frame.h"

#include <algorithm>
#include <bit>

static_assert(std::endian::native == std::endian::little,
              "canvas bytes are laid out for little-endian");

namespace {

constexpr std::size_t kPixels = static_cast<std::size_t>(kImageWidth) * kImageHeight;

// 0x00RRGGBB as the bytes R, G, B, 255 in memory.
std::uint32_t CanvasPixel(std::uint32_t rgb) {
  const std::uint32_t red = (rgb >> 16) & 0xFF;
  const std::uint32_t green = (rgb >> 8) & 0xFF;
  const std::uint32_t blue = rgb & 0xFF;
  return 0xFF000000u | (blue << 16) | (green << 8) | red;
}

}  // namespace

CanvasFrame::CanvasFrame() : image_(kPixels), rgba_(kPixels) {}

bool CanvasFrame::SameLook(const Screen& screen, Micros time,
                           const RenderSettings& settings) const {
  if (!rendered_ || settings.noFlash != settings_.noFlash || settings.tint != settings_.tint) {
    return false;
  }
  if (screen.cells != screen_.cells || screen.overscanColour != screen_.overscanColour ||
      screen.colourTextMode != screen_.colourTextMode ||
      screen.cursorScreenColumn != screen_.cursorScreenColumn ||
      screen.cursorScreenRow != screen_.cursorScreenRow ||
      screen.cursorStartLine != screen_.cursorStartLine ||
      screen.cursorEndLine != screen_.cursorEndLine) {
    return false;
  }
  return time < NextPhaseChange(screen_, time_, settings_);
}

CanvasFrame::Rows CanvasFrame::Update(const Screen& screen, Micros time,
                                      const RenderSettings& settings) {
  if (SameLook(screen, time, settings)) return {};
  int firstPixelRow = 0;
  int endPixelRow = kImageHeight;
  if (!rendered_ || settings.noFlash != settings_.noFlash || settings.tint != settings_.tint ||
      screen.colourTextMode != screen_.colourTextMode ||
      screen.overscanColour != screen_.overscanColour) {
    Render(screen, time, settings, image_);
  } else {
    // Only the cells whose look may have changed: those written, the
    // cursor's old and new cells, and the blinking ones when the phase turned.
    const BlinkPhases was = PhasesAt(time_, settings_);
    const BlinkPhases is = PhasesAt(time, settings);
    const bool cursorChanged = was.cursorShown != is.cursorShown ||
                               screen.cursorStartLine != screen_.cursorStartLine ||
                               screen.cursorEndLine != screen_.cursorEndLine ||
                               screen.cursorScreenColumn != screen_.cursorScreenColumn ||
                               screen.cursorScreenRow != screen_.cursorScreenRow;
    int firstRow = kScreenRows + 1;
    int lastRow = 0;
    for (int row = 1; row <= kScreenRows; ++row) {
      for (int column = 1; column <= kScreenColumns; ++column) {
        const Cell& cell = screen.At(column, row);
        const bool cursorCell =
            (column == screen.cursorScreenColumn && row == screen.cursorScreenRow) ||
            (column == screen_.cursorScreenColumn && row == screen_.cursorScreenRow);
        const bool changed = cell != screen_.At(column, row) || (cursorChanged && cursorCell) ||
                             (cell.attribute.Blink() && was.textShown != is.textShown);
        if (!changed) continue;
        RenderCell(screen, column, row, is, settings, image_);
        firstRow = std::min(firstRow, row);
        lastRow = std::max(lastRow, row);
      }
    }
    firstPixelRow = kBorderHeight + (firstRow - 1) * kCellHeight;
    endPixelRow = kBorderHeight + lastRow * kCellHeight;
  }
  screen_ = screen;
  settings_ = settings;
  time_ = time;
  rendered_ = true;
  int first = -1;
  int last = -1;
  for (int row = firstPixelRow; row < endPixelRow; ++row) {
    const auto offset = static_cast<std::size_t>(row) * kImageWidth;
    bool changed = false;
    for (std::size_t i = offset; i < offset + kImageWidth; ++i) {
      const std::uint32_t pixel = CanvasPixel(image_[i]);
      if (pixel != rgba_[i]) {
        rgba_[i] = pixel;
        changed = true;
      }
    }
    if (!changed) continue;
    if (first < 0) first = row;
    last = row;
  }
  if (first < 0) return {};
  return {first, last - first + 1};
}

Micros CanvasFrame::NextChange(Micros time) const {
  return rendered_ ? NextPhaseChange(screen_, time, settings_) : kForever;
}
