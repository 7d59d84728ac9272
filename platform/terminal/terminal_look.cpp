#include "platform/terminal/terminal_look.h"

#include <algorithm>
#include <cstdlib>

#include "console/cp437.h"
#include "console/monitor.h"
#include "platform/terminal/terminal_codes.h"

namespace {

// The PC palette in the xterm 256-colour cube, nearest values: brown stays
// brown, not dark yellow.
constexpr std::array<int, 16> kPalette256 = {16,  19, 34, 37, 124, 127, 130, 248,
                                             240, 63, 83, 87, 203, 207, 227, 231};
// PC colour order (1 blue, 4 red) in ANSI order (1 red, 4 blue).
constexpr std::array<int, 16> kPaletteAnsi = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};

// The monochrome monitor underlined blank cells too; here only the blanks
// inside a run of underlined text are, or every screen cleared in blue
// would be ruled.
bool InUnderlinedRun(const Screen& screen, int column, int row, const GlyphTable& glyphs) {
  const Attribute attribute = screen.At(column, row).attribute;
  auto textAt = [&](int step) {
    for (int other = column + step; other >= 1 && other <= kScreenColumns; other += step) {
      const Cell& cell = screen.At(other, row);
      if (!(cell.attribute == attribute)) return false;
      if (glyphs[cell.character].character != U' ') return true;
    }
    return false;
  };
  return textAt(-1) && textAt(1);
}

bool RowIsBlank(const Screen& screen, int row) {
  for (int column = 1; column <= kScreenColumns; ++column) {
    const Cell& cell = screen.At(column, row);
    const bool blank = cell.character == ' ' || cell.character == 0 || cell.character == 255;
    if (!blank || PcLookOf(cell.attribute, screen.colourTextMode).background != 0) return false;
  }
  return true;
}

int PositiveNumber(const char* text) {
  if (text == nullptr || *text == '\0') return 0;
  char* end = nullptr;
  const long number = std::strtol(text, &end, 10);
  return *end == '\0' && number > 0 && number < 100'000 ? static_cast<int>(number) : 0;
}

// Word-wraps one line of the note.
void Wrap(const std::string& text, int width, std::vector<std::string>& note) {
  std::string line;
  std::size_t position = 0;
  while (position < text.size()) {
    const std::size_t space = text.find(' ', position);
    std::string word = text.substr(position, space == std::string::npos ? space : space - position);
    position = space == std::string::npos ? text.size() : space + 1;
    while (static_cast<int>(word.size()) > width) {
      if (!line.empty()) note.push_back(std::move(line));
      line.clear();
      note.push_back(word.substr(0, width));
      word.erase(0, width);
    }
    if (word.empty()) continue;
    if (!line.empty() && static_cast<int>(line.size() + 1 + word.size()) > width) {
      note.push_back(std::move(line));
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  if (!line.empty()) note.push_back(std::move(line));
}

}  // namespace

TerminalColours ColoursFor(int terminfoColours) {
  if (terminfoColours >= 0x1000000) return TerminalColours::kDirect;
  if (terminfoColours >= 256) return TerminalColours::k256;
  if (terminfoColours >= 16) return TerminalColours::kSixteen;
  if (terminfoColours >= 8) return TerminalColours::kEight;
  return TerminalColours::kNone;
}

int TerminalColour(int pcColour, TerminalColours colours) {
  switch (colours) {
    case TerminalColours::kDirect:
      return static_cast<int>(kPaletteRgb[pcColour]);
    case TerminalColours::k256:
      return kPalette256[pcColour];
    case TerminalColours::kSixteen:
    case TerminalColours::kEight:
      return kPaletteAnsi[pcColour];
    case TerminalColours::kNone:
      break;
  }
  return -1;
}

GlyphTable MakeGlyphs(const std::function<bool(char32_t)>& encodes,
                      const std::function<std::optional<char>(char)>& lineDrawingFor) {
  GlyphTable glyphs;
  for (int character = 0; character < 256; ++character) {
    const auto byte = static_cast<std::uint8_t>(character);
    Glyph& glyph = glyphs[character];
    glyph = {Cp437ToUnicode(byte), false};
    // The PC shows both as blanks.
    if (character == 0 || character == 255) glyph.character = U' ';
    if (encodes(glyph.character)) continue;
    const Cp437Fallback fallback = Cp437FallbackFor(byte);
    const std::optional<char> letter =
        fallback.lineDrawing != '\0' ? lineDrawingFor(fallback.lineDrawing) : std::nullopt;
    if (letter) {
      glyph = {static_cast<unsigned char>(*letter), true};
    } else {
      glyph = {static_cast<char32_t>(fallback.ascii), false};
    }
  }
  return glyphs;
}

CellLook LookOfCell(const Screen& screen, int column, int row, const GlyphTable& glyphs,
                    const LookSettings& settings) {
  const Cell& cell = screen.At(column, row);
  PcLook pc = PcLookOf(cell.attribute, screen.colourTextMode);
  CellLook look;
  look.glyph = glyphs[cell.character];
  bool hidden = false;
  if (settings.colours == TerminalColours::kNone) {
    // Without colour a lit background is reverse video and a bright
    // foreground bold, whatever their hues.
    if (pc.background != 0) {
      look.reverse = true;
      hidden = pc.foreground == pc.background;
    } else {
      look.bold = pc.foreground >= 8;
      hidden = pc.foreground == 0;
    }
  } else {
    if (settings.colours == TerminalColours::kEight && pc.foreground >= 8) {
      look.bold = true;
      pc.foreground -= 8;
    }
    look.foreground = TerminalColour(pc.foreground, settings.colours);
    look.background = TerminalColour(pc.background, settings.colours);
  }
  if (pc.blink && !settings.noFlash) {
    if (settings.terminalBlinks) {
      look.blink = true;
    } else if (!settings.blinkVisible) {
      hidden = true;
    }
  }
  if (hidden) look.glyph = Glyph{};
  look.underline = pc.underline &&
                   (look.glyph.character != U' ' || InUnderlinedRun(screen, column, row, glyphs));
  return look;
}

bool IsBlank(const CellLook& look) {
  return look.glyph == Glyph{} && !look.underline && !look.reverse;
}

bool SameAttributes(const CellLook& one, const CellLook& other) {
  CellLook glyphless = other;
  glyphless.glyph.character = one.glyph.character;
  return one == glyphless;
}

bool NeedsBlinking(const Screen& screen, const LookSettings& settings) {
  return !settings.terminalBlinks && !settings.noFlash &&
         std::any_of(screen.cells.begin(), screen.cells.end(),
                     [](const Cell& cell) { return cell.attribute.Blink(); });
}

int CursorStyleFor(const Screen& screen, bool noFlash) {
  constexpr int kBlinkingBlock = 1;
  constexpr int kSteadyBlock = 2;
  constexpr int kBlinkingUnderline = 3;
  constexpr int kSteadyUnderline = 4;
  if (screen.cursorStartLine == 0) return noFlash ? kSteadyBlock : kBlinkingBlock;
  return noFlash ? kSteadyUnderline : kBlinkingUnderline;
}

Placement PlaceScreen(int terminalRows, int terminalColumns) {
  return {std::max(0, (terminalRows - kScreenRows) / 2),
          std::max(0, (terminalColumns - kScreenColumns) / 2)};
}

std::vector<TerminalCell> BorderBand(int terminalRows, int terminalColumns) {
  std::vector<TerminalCell> band;
  if (terminalRows < kScreenRows || terminalColumns < kScreenColumns) return band;
  const Placement placement = PlaceScreen(terminalRows, terminalColumns);
  const int top = placement.originRow - 1;
  const int bottom = placement.originRow + kScreenRows;
  const int left = placement.originColumn - 1;
  const int right = placement.originColumn + kScreenColumns;
  const int firstColumn = std::max(left, 0);
  const int lastColumn = std::min(right, terminalColumns - 1);
  for (int row = std::max(top, 0); row <= std::min(bottom, terminalRows - 1); ++row) {
    if (row == top || row == bottom) {
      for (int column = firstColumn; column <= lastColumn; ++column) band.push_back({row, column});
      continue;
    }
    if (left >= 0) band.push_back({row, left});
    if (right < terminalColumns) band.push_back({row, right});
  }
  return band;
}

CellLook BorderLook(const Screen& screen, TerminalColours colours) {
  CellLook look;
  if (colours == TerminalColours::kNone) return look;
  int background = screen.colourTextMode ? screen.overscanColour : 0;
  if (colours == TerminalColours::kEight) background &= 7;
  look.foreground = TerminalColour(0, colours);
  look.background = TerminalColour(background, colours);
  return look;
}

TerminalSize ChooseTerminalSize(TerminalSize reported, const char* linesVariable,
                                const char* columnsVariable, TerminalSize terminfo) {
  auto choose = [](int fromTerminal, int fromEnvironment, int fromType, int otherwise) {
    if (fromTerminal > 0) return fromTerminal;
    if (fromEnvironment > 0) return fromEnvironment;
    return fromType > 0 ? fromType : otherwise;
  };
  return {choose(reported.rows, PositiveNumber(linesVariable), terminfo.rows, 24),
          choose(reported.width, PositiveNumber(columnsVariable), terminfo.width, 80)};
}

std::vector<std::string> SizeNoteLines(int rows, int width) {
  std::vector<std::string> note;
  const int wrapAt = std::max(width, 1);
  Wrap("Zarn Trivia needs a window of at least " + std::to_string(kScreenColumns) + "x" +
           std::to_string(kScreenRows) + ".",
       wrapAt, note);
  Wrap("This one is " + std::to_string(width) + "x" + std::to_string(rows) + ": please enlarge it.",
       wrapAt, note);
  return note;
}

int RowsToKeep(const Screen& screen) {
  const int rows =
      screen.cursorScreenColumn > 1 ? screen.cursorScreenRow : screen.cursorScreenRow - 1;
  for (int row = kScreenRows; row > rows; --row) {
    if (!RowIsBlank(screen, row)) return row;
  }
  return std::max(rows, 0);
}
