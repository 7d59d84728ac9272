#pragma once

// How the PC screen looks on this terminal, worked out without writing
// anything: each cell's colours, attributes and glyph, the border band
// around the screen, the note shown while the terminal is too small, the
// terminal's size and the rows that stay above the shell prompt at the end.
// The presenter sends what this computes.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "console/screen.h"

enum class TerminalColours { kNone, kEight, kSixteen, k256, kDirect };

// The number of colours terminfo gives ("colors") as the palette used.
TerminalColours ColoursFor(int terminfoColours);

// The terminal's colour number for a PC colour: the ANSI order on 8 and 16
// colours, the nearest of the xterm cube on 256, the RGB value on direct
// colour; -1 (the terminal's own) without colour.
int TerminalColour(int pcColour, TerminalColours colours);

// How a code-page-437 character is written here: a character of the
// locale's set, or a letter of the terminal's line-drawing set.
struct Glyph {
  char32_t character = U' ';
  bool lineDrawing = false;
  friend bool operator==(const Glyph&, const Glyph&) = default;
};
using GlyphTable = std::array<Glyph, 256>;

// The Unicode look-alikes where the locale can write them (`encodes`), else
// the terminal's line drawing (`lineDrawingFor`: the terminal's letter for a
// VT100 line-drawing letter, if it has one), else an ASCII look-alike.
GlyphTable MakeGlyphs(const std::function<bool(char32_t)>& encodes,
                      const std::function<std::optional<char>(char)>& lineDrawingFor);

struct CellLook {
  int foreground = -1;  // terminal colour numbers; -1 the terminal's own
  int background = -1;
  bool bold = false;
  bool reverse = false;
  bool underline = false;
  bool blink = false;
  Glyph glyph;
  friend bool operator==(const CellLook&, const CellLook&) = default;
};

struct LookSettings {
  TerminalColours colours = TerminalColours::kNone;
  bool terminalBlinks = false;  // the terminal has a blink attribute
  bool noFlash = false;         // nothing blinks: blinking cells show steady
  // Where the terminal cannot blink, the blinking cells' phase.
  bool blinkVisible = true;
};

CellLook LookOfCell(const Screen& screen, int column, int row, const GlyphTable& glyphs,
                    const LookSettings& settings);

// A blank shows only its background: its foreground, bold and blink are
// never seen.
bool IsBlank(const CellLook& look);
// Whether two looks set the same attributes (colours, bold, reverse,
// underline, blink, line drawing), whatever their characters.
bool SameAttributes(const CellLook& one, const CellLook& other);

// Whether the screen has cells that the presenter itself must blink.
bool NeedsBlinking(const Screen& screen, const LookSettings& settings);

// The cursor's shape as a cursor style of the terminal (DECSCUSR): a block
// where the scan lines start at the top, else an underline; blinking, as the
// PC's cursor did, unless nothing may blink. Style 0 is the user's own.
int CursorStyleFor(const Screen& screen, bool noFlash);
inline constexpr int kUsersCursorStyle = 0;

// The border as the monitor showed it: a band one cell wide around the
// screen, where the terminal has room for it, in the overscan colour (a
// monochrome monitor's stays black); the rest of the terminal keeps its own
// background.
struct TerminalCell {
  int row;  // counted from 0, as the terminal counts
  int column;
  friend bool operator==(const TerminalCell&, const TerminalCell&) = default;
};
struct Placement {
  int originRow = 0;  // the terminal cell of the screen's top-left corner
  int originColumn = 0;
};
Placement PlaceScreen(int terminalRows, int terminalColumns);
std::vector<TerminalCell> BorderBand(int terminalRows, int terminalColumns);
CellLook BorderLook(const Screen& screen, TerminalColours colours);

// The terminal's size: what the terminal reports, else LINES and COLUMNS
// from the environment (null when unset), else the terminal type's own,
// else 80x24; each dimension on its own.
struct TerminalSize {
  int rows;
  int width;  // in columns
  friend bool operator==(const TerminalSize&, const TerminalSize&) = default;
};
TerminalSize ChooseTerminalSize(TerminalSize reported, const char* linesVariable,
                                const char* columnsVariable, TerminalSize terminfo);

// The note shown instead of the screen while the terminal is smaller than
// it: its lines, each at most `width` wide, wrapped at spaces.
std::vector<std::string> SizeNoteLines(int rows, int width);

// The rows that stay above the prompt at the end: down to the last one
// written, and at least to the cursor, as the prompt followed the cursor on
// the PC.
int RowsToKeep(const Screen& screen);
