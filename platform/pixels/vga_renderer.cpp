#include "platform/pixels/vga_renderer.h"

#include <algorithm>
#include <array>

#include "console/monitor.h"
#include "console/refresh.h"
#include "platform/pixels/vga_font.h"

namespace {

// A phosphor's bright glow; its normal glow is two thirds of it in every
// channel, the ratio of the VGA's light grey to its white.
constexpr std::uint32_t BrightGlowOf(Tint tint) {
  switch (tint) {
    case Tint::kGreen:
      return 0x33FF66;
    case Tint::kAmber:
      return 0xFFB000;
    case Tint::kWhite:
      break;
  }
  return 0xFFFFFF;
}

constexpr std::uint32_t NormalGlowOf(std::uint32_t bright) {
  std::uint32_t normal = 0;
  for (int shift : {16, 8, 0}) normal |= ((bright >> shift & 0xFF) * 2 / 3) << shift;
  return normal;
}

// The scan line of the monochrome underline in the 16-line cell.
constexpr int kUnderlineLine = 13;

bool CursorOnScreen(const Screen& screen) {
  return screen.cursorScreenColumn >= 1 && screen.cursorScreenColumn <= kScreenColumns &&
         screen.cursorScreenRow >= 1 && screen.cursorScreenRow <= kScreenRows;
}

// What a screen draws besides its cells: the cursor, the mode and the
// border.
bool SameLookBeyondCells(const Screen& a, const Screen& b) {
  return a.cursorScreenColumn == b.cursorScreenColumn && a.cursorScreenRow == b.cursorScreenRow &&
         a.cursorStartLine == b.cursorStartLine && a.cursorEndLine == b.cursorEndLine &&
         a.colourTextMode == b.colourTextMode && a.overscanColour == b.overscanColour;
}

void CopyLookBeyondCells(const Screen& from, Screen& to) {
  to.cursorScreenColumn = from.cursorScreenColumn;
  to.cursorScreenRow = from.cursorScreenRow;
  to.cursorStartLine = from.cursorStartLine;
  to.cursorEndLine = from.cursorEndLine;
  to.colourTextMode = from.colourTextMode;
  to.overscanColour = from.overscanColour;
}

// Characters 192 to 223, the line-drawing ones, repeat their eighth column
// in the ninth, so that lines and frames join; the others leave it blank.
constexpr bool RepeatsEighthColumn(std::uint8_t character) {
  return character >= 192 && character <= 223;
}

// The characters whose glyph has no pixel set.
constexpr std::array<bool, 256> kBlankGlyphs = [] {
  std::array<bool, 256> blank{};
  for (int character = 0; character < 256; ++character) {
    blank[character] = true;
    for (std::uint8_t bits : kVgaFont[character]) blank[character] = blank[character] && bits == 0;
  }
  return blank;
}();

}  // namespace

CellLines LinesOf(const Screen& screen, int column, int row, BlinkPhases phases,
                  const RenderSettings& settings) {
  const Cell& cell = screen.At(column, row);
  CellLines lines{ColoursOf(cell.attribute, screen.colourTextMode, settings.tint), {}};
  const bool hidden = lines.colours.blink && !phases.textShown;
  const auto& glyph = kVgaFont[cell.character];
  const bool repeat = RepeatsEighthColumn(cell.character);
  const CursorLines cursor = CursorLinesOf(screen);
  const bool cursorHere = phases.cursorShown && !cursor.Hidden() &&
                          column == screen.cursorScreenColumn && row == screen.cursorScreenRow;
  for (int line = 0; line < kCellHeight; ++line) {
    unsigned bits = hidden ? 0 : glyph[line];
    bits = bits << 1 | (repeat ? bits & 1 : 0);  // nine columns, the ninth at bit 0
    if (lines.colours.underline && line == kUnderlineLine && !hidden) bits = 0x1FF;
    if (cursorHere && line >= cursor.first && line <= cursor.last) bits = 0x1FF;
    lines.bits[line] = bits;
  }
  return lines;
}

namespace {

bool ScreenBlinks(const Screen& screen) {
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      if (CellBlinks(screen, column, row)) return true;
    }
  }
  return false;
}

}  // namespace

bool CellBlinks(const Screen& screen, int column, int row) {
  const Cell& cell = screen.At(column, row);
  // The cheap tests first: a screen may hold a great many blinking blanks.
  if (!cell.attribute.Blink() || (kBlankGlyphs[cell.character] && screen.colourTextMode)) {
    return false;
  }
  const CellColours colours = ColoursOf(cell.attribute, screen.colourTextMode, Tint::kWhite);
  if (colours.foreground == colours.background) return false;
  return colours.underline || !kBlankGlyphs[cell.character];
}

bool SameImage(const Screen& a, const Screen& b) {
  return SameCells(a.cells.data(), b.cells.data(), a.cells.size()) && SameLookBeyondCells(a, b);
}

bool TakeImage(const Screen& from, Screen& to, RowFlags& copied) {
  bool changed = !SameLookBeyondCells(from, to);
  for (int row = 0; row < kScreenRows; ++row) {
    const Cell* source = from.cells.data() + row * kScreenColumns;
    Cell* target = to.cells.data() + row * kScreenColumns;
    if (SameCells(source, target, kScreenColumns)) continue;
    std::copy_n(source, kScreenColumns, target);
    copied[row] = true;
    changed = true;
  }
  CopyLookBeyondCells(from, to);
  return changed;
}

void CopyImage(const Screen& from, const RowFlags& rows, Screen& to) {
  for (int row = 0; row < kScreenRows; ++row) {
    if (!rows[row]) continue;
    std::copy_n(from.cells.data() + row * kScreenColumns, kScreenColumns,
                to.cells.data() + row * kScreenColumns);
  }
  CopyLookBeyondCells(from, to);
}

BlinkPhases PhasesAt(Micros time, const RenderSettings& settings) {
  if (settings.noFlash) return {};
  const std::int64_t frame = FrameAt(time);
  return {FloorDiv(frame, kTextBlinkFrames) % 2 == 0, FloorDiv(frame, kCursorBlinkFrames) % 2 == 0};
}

bool CellsLookAlike(const Cell& a, const Cell& b, bool colourMode) {
  if (a == b) return true;
  // The tint changes no colour's equality with another.
  const CellColours first = ColoursOf(a.attribute, colourMode, Tint::kWhite);
  const CellColours second = ColoursOf(b.attribute, colourMode, Tint::kWhite);
  if (first.background != second.background) return false;
  const auto inkless = [](const Cell& cell, const CellColours& colours) {
    return colours.foreground == colours.background ||
           (kBlankGlyphs[cell.character] && !colours.underline);
  };
  const bool firstInkless = inkless(a, first);
  if (firstInkless || inkless(b, second)) return firstInkless && inkless(b, second);
  return a.character == b.character && first.foreground == second.foreground &&
         first.underline == second.underline && first.blink == second.blink;
}

Micros NextPhaseChange(const Screen& screen, Micros time, const RenderSettings& settings) {
  if (settings.noFlash) return kForever;
  const bool cursorBlinks = CursorOnScreen(screen) && !CursorLinesOf(screen).Hidden();
  return NextPhaseChange(screen, !cursorBlinks && ScreenBlinks(screen), time, settings);
}

Micros NextPhaseChange(const Screen& screen, bool screenBlinks, Micros time,
                       const RenderSettings& settings) {
  if (settings.noFlash) return kForever;
  std::int64_t period = 0;
  if (CursorOnScreen(screen) && !CursorLinesOf(screen).Hidden()) {
    period = kCursorBlinkFrames;
  } else if (screenBlinks) {
    period = kTextBlinkFrames;
  } else {
    return kForever;
  }
  return NextBlinkChange(time, period);
}

CursorLines CursorLinesOf(const Screen& screen) {
  if (screen.CursorHidden()) return {1, 0};
  const int start = screen.cursorStartLine & kCursorLineBits;
  const int end = screen.cursorEndLine & kCursorLineBits;
  // The VGA shows no cursor whose start lies below its end.
  if (start > end) return {1, 0};
  const int sourceLines = screen.colourTextMode ? 8 : 14;
  const int first = start * kCellHeight / sourceLines;
  const int last = std::min((end + 1) * kCellHeight / sourceLines - 1, kCellHeight - 1);
  if (first >= kCellHeight) return {1, 0};
  return {first, last};
}

CellColours ColoursOf(Attribute attribute, bool colourMode, Tint tint) {
  const PcLook look = PcLookOf(attribute, colourMode);
  if (colourMode) {
    return {kPaletteRgb[look.foreground], kPaletteRgb[look.background], look.blink, false};
  }
  // A monochrome monitor glows in its phosphor's tint: black, normal (light
  // grey) or bright (white).
  const std::uint32_t bright = BrightGlowOf(tint);
  const auto glow = [&](int shade) -> std::uint32_t {
    return shade == 0 ? 0 : shade == 15 ? bright : NormalGlowOf(bright);
  };
  return {glow(look.foreground), glow(look.background), look.blink, look.underline};
}

std::uint32_t BorderColourOf(const Screen& screen) {
  // A monochrome monitor shows no overscan colour.
  return screen.colourTextMode ? kPaletteRgb[screen.overscanColour & 0x0F] : 0;
}

void RenderCell(const Screen& screen, int column, int row, BlinkPhases phases,
                const RenderSettings& settings, std::span<std::uint32_t> out) {
  if (out.size() < static_cast<std::size_t>(kImageWidth) * kImageHeight) return;
  const CellLines lines = LinesOf(screen, column, row, phases, settings);
  std::uint32_t* origin = out.data() + (kBorderHeight + (row - 1) * kCellHeight) * kImageWidth +
                          kBorderWidth + (column - 1) * kCellWidth;
  PaintLines(lines, lines.colours.foreground, lines.colours.background, origin);
}

std::optional<CellBands> SolidBandsOf(const Screen& screen, int column, int row, BlinkPhases phases,
                                      const RenderSettings& settings) {
  const CellLines lines = LinesOf(screen, column, row, phases, settings);
  const CellColours& colours = lines.colours;
  if (colours.foreground == colours.background) {
    return CellBands{colours.foreground, colours.foreground, kCellHeight};
  }
  const auto colourOf = [&](unsigned bits) -> std::optional<std::uint32_t> {
    if (bits == 0x1FF) return colours.foreground;
    if (bits == 0) return colours.background;
    return std::nullopt;
  };
  const std::optional<std::uint32_t> upper = colourOf(lines.bits[0]);
  if (!upper) return std::nullopt;
  CellBands bands{*upper, *upper, kCellHeight};
  for (int line = 1; line < kCellHeight; ++line) {
    const std::optional<std::uint32_t> colour = colourOf(lines.bits[line]);
    if (!colour) return std::nullopt;
    if (*colour == bands.lower) continue;
    if (bands.split != kCellHeight) return std::nullopt;  // a third band
    bands.lower = *colour;
    bands.split = line;
  }
  return bands;
}

void Render(const Screen& screen, Micros time, const RenderSettings& settings,
            std::span<std::uint32_t> out) {
  if (out.size() < static_cast<std::size_t>(kImageWidth) * kImageHeight) return;
  RenderBorder(screen, out);
  const BlinkPhases phases = PhasesAt(time, settings);
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      RenderCell(screen, column, row, phases, settings, out);
    }
  }
}

void RenderBorder(const Screen& screen, std::span<std::uint32_t> out) {
  if (out.size() < static_cast<std::size_t>(kImageWidth) * kImageHeight) return;
  const std::uint32_t border = BorderColourOf(screen);
  std::fill(out.begin(), out.begin() + kBorderHeight * kImageWidth, border);
  std::fill(out.begin() + (kBorderHeight + kTextHeight) * kImageWidth,
            out.begin() + kImageHeight * kImageWidth, border);
  for (int y = kBorderHeight; y < kBorderHeight + kTextHeight; ++y) {
    std::uint32_t* line = out.data() + y * kImageWidth;
    std::fill(line, line + kBorderWidth, border);
    std::fill(line + kBorderWidth + kTextWidth, line + kImageWidth, border);
  }
}
