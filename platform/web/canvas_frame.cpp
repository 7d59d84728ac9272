#include "platform/web/canvas_frame.h"

#include <algorithm>
#include <bit>

static_assert(std::endian::native == std::endian::little,
              "canvas bytes are laid out for little-endian");

namespace {

constexpr std::size_t kPixels = static_cast<std::size_t>(kImageWidth) * kImageHeight;
constexpr CanvasFrame::Rect kWholeImage{0, 0, kImageWidth, kImageHeight};

// 0x00RRGGBB as the bytes R, G, B, 255 in memory.
std::uint32_t CanvasPixel(std::uint32_t rgb) {
  const std::uint32_t red = (rgb >> 16) & 0xFF;
  const std::uint32_t green = (rgb >> 8) & 0xFF;
  const std::uint32_t blue = rgb & 0xFF;
  return 0xFF000000u | (blue << 16) | (green << 8) | red;
}

CanvasFrame::Rect CellRect(int column, int row) {
  return {kBorderWidth + (column - 1) * kCellWidth, kBorderHeight + (row - 1) * kCellHeight,
          kCellWidth, kCellHeight};
}

CanvasFrame::Rect Union(const CanvasFrame::Rect& a, const CanvasFrame::Rect& b) {
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  const int left = std::min(a.x, b.x);
  const int top = std::min(a.y, b.y);
  return {left, top, std::max(a.x + a.width, b.x + b.width) - left,
          std::max(a.y + a.height, b.y + b.height) - top};
}

}  // namespace

CanvasFrame::CanvasFrame() : image_(kPixels), rgba_(kPixels) {}

bool CanvasFrame::SameLook(const Screen& screen, Micros time,
                           const RenderSettings& settings) const {
  if (!rendered_ || settings.noFlash != settings_.noFlash || settings.tint != settings_.tint) {
    return false;
  }
  return SameImage(screen, screen_) && time < nextChange_;
}

bool CanvasFrame::Take(const Rect& rect) {
  std::uint32_t difference = 0;
  for (int y = rect.y; y < rect.y + rect.height; ++y) {
    const auto start = static_cast<std::size_t>(y) * kImageWidth + rect.x;
    for (std::size_t i = start; i < start + rect.width; ++i) {
      const std::uint32_t pixel = CanvasPixel(image_[i]);
      difference |= pixel ^ rgba_[i];
      rgba_[i] = pixel;
    }
  }
  return difference != 0;
}

bool CanvasFrame::DrawCell(const Screen& screen, int column, int row, BlinkPhases phases,
                           const RenderSettings& settings) {
  const CellLines lines = LinesOf(screen, column, row, phases, settings);
  const Rect cell = CellRect(column, row);
  return PaintLines(lines, CanvasPixel(lines.colours.foreground),
                    CanvasPixel(lines.colours.background),
                    rgba_.data() + static_cast<std::size_t>(cell.y) * kImageWidth + cell.x);
}

CanvasFrame::Rect CanvasFrame::Update(const Screen& screen, Micros time,
                                      const RenderSettings& settings) {
  if (SameLook(screen, time, settings)) return {};
  Rect changed;
  if (!rendered_ || settings.noFlash != settings_.noFlash || settings.tint != settings_.tint ||
      screen.colourTextMode != screen_.colourTextMode) {
    Render(screen, time, settings, image_);
    // Whole rows, from the first that changed to the last.
    for (int y = 0; y < kImageHeight; ++y) {
      if (Take({0, y, kImageWidth, 1})) changed = Union(changed, {0, y, kImageWidth, 1});
    }
  } else {
    if (screen.overscanColour != screen_.overscanColour) {
      RenderBorder(screen, image_);
      // The band runs all round: what it changes spans the image.
      bool bandChanged = false;
      for (const Rect& side :
           {Rect{0, 0, kImageWidth, kBorderHeight},
            Rect{0, kImageHeight - kBorderHeight, kImageWidth, kBorderHeight},
            Rect{0, kBorderHeight, kBorderWidth, kTextHeight},
            Rect{kImageWidth - kBorderWidth, kBorderHeight, kBorderWidth, kTextHeight}}) {
        bandChanged = Take(side) || bandChanged;
      }
      if (bandChanged) changed = kWholeImage;
    }
    // Only the cells whose look may have changed: those that look different, the
    // cursor's old and new cells, and the blinking ones when the phase turned.
    const BlinkPhases was = PhasesAt(time_, settings_);
    const BlinkPhases is = PhasesAt(time, settings);
    const bool cursorChanged = was.cursorShown != is.cursorShown ||
                               screen.cursorStartLine != screen_.cursorStartLine ||
                               screen.cursorEndLine != screen_.cursorEndLine ||
                               screen.cursorScreenColumn != screen_.cursorScreenColumn ||
                               screen.cursorScreenRow != screen_.cursorScreenRow;
    const bool blinkTurned = was.textShown != is.textShown;
    for (int row = 1; row <= kScreenRows; ++row) {
      const bool cursorRow = row == screen.cursorScreenRow || row == screen_.cursorScreenRow;
      if (SameCells(&screen.At(1, row), &screen_.At(1, row), kScreenColumns) &&
          !(cursorChanged && cursorRow) && !blinkTurned) {
        continue;
      }
      for (int column = 1; column <= kScreenColumns; ++column) {
        const Cell& cell = screen.At(column, row);
        const bool cursorCell =
            (column == screen.cursorScreenColumn && row == screen.cursorScreenRow) ||
            (column == screen_.cursorScreenColumn && row == screen_.cursorScreenRow);
        if (CellsLookAlike(cell, screen_.At(column, row), screen.colourTextMode) &&
            !(cursorChanged && cursorCell) && !(blinkTurned && cell.attribute.Blink())) {
          continue;
        }
        if (DrawCell(screen, column, row, is, settings)) {
          changed = Union(changed, CellRect(column, row));
        }
      }
    }
  }
  screen_ = screen;
  settings_ = settings;
  time_ = time;
  rendered_ = true;
  nextChange_ = NextPhaseChange(screen_, time_, settings_);
  return changed;
}

Micros CanvasFrame::NextChange(Micros time) const {
  if (!rendered_) return kForever;
  return time < nextChange_ ? nextChange_ : NextPhaseChange(screen_, time, settings_);
}
