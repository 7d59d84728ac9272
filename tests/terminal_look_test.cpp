#include "platform/terminal/terminal_look.h"

#include <gtest/gtest.h>

#include <numeric>

#include "console/palette.h"
#include "platform/terminal/terminal_codes.h"

namespace {

GlyphTable UnicodeGlyphs() {
  return MakeGlyphs([](char32_t) { return true; }, [](char) { return std::nullopt; });
}

Screen ScreenWith(std::string_view text, int column, int row, Attribute attribute,
                  bool colour = true) {
  Screen screen;
  screen.SelectTextMode(colour);
  for (std::size_t index = 0; index < text.size(); ++index) {
    Cell& cell = screen.At(column + static_cast<int>(index), row);
    cell.character = static_cast<std::uint8_t>(text[index]);
    cell.attribute = attribute;
  }
  return screen;
}

LookSettings On(TerminalColours colours) {
  LookSettings settings;
  settings.colours = colours;
  return settings;
}

}  // namespace

// Yellow on blue as each kind of terminal shows it.
TEST(TerminalLook, EachTerminalShowsThePcColoursInItsOwnNumbers) {
  const Screen screen = ScreenWith("A", 1, 1, Attribute::Of(colour::kYellow, colour::kBlue, false));
  struct Case {
    TerminalColours colours;
    int foreground;
    int background;
    bool bold;
    bool reverse;
  };
  const Case cases[] = {
      {TerminalColours::kDirect, 0xFFFF55, 0x0000AA, false, false},
      {TerminalColours::k256, 227, 19, false, false},
      {TerminalColours::kSixteen, 11, 4, false, false},
      {TerminalColours::kEight, 3, 4, true, false},
      {TerminalColours::kNone, -1, -1, false, true},
  };
  for (const Case& expected : cases) {
    const CellLook look = LookOfCell(screen, 1, 1, UnicodeGlyphs(), On(expected.colours));
    EXPECT_EQ(look.foreground, expected.foreground) << static_cast<int>(expected.colours);
    EXPECT_EQ(look.background, expected.background) << static_cast<int>(expected.colours);
    EXPECT_EQ(look.bold, expected.bold) << static_cast<int>(expected.colours);
    EXPECT_EQ(look.reverse, expected.reverse) << static_cast<int>(expected.colours);
    EXPECT_EQ(look.glyph.character, U'A');
  }
  EXPECT_EQ(TerminalColour(colour::kBrown, TerminalColours::k256), 130);
  EXPECT_EQ(TerminalColour(colour::kBrown, TerminalColours::kDirect), 0xAA5500);
}

TEST(TerminalLook, WithoutColourTextInItsBackgroundsColourIsHidden) {
  const GlyphTable glyphs = UnicodeGlyphs();
  const LookSettings none = On(TerminalColours::kNone);
  EXPECT_EQ(LookOfCell(ScreenWith("A", 1, 1, Attribute::Of(0, 0, false)), 1, 1, glyphs, none)
                .glyph.character,
            U' ');
  EXPECT_EQ(LookOfCell(ScreenWith("A", 1, 1, Attribute::Of(2, 2, false)), 1, 1, glyphs, none)
                .glyph.character,
            U' ');
  const CellLook bright =
      LookOfCell(ScreenWith("A", 1, 1, Attribute::Of(15, 0, false)), 1, 1, glyphs, none);
  EXPECT_TRUE(bright.bold);
  EXPECT_EQ(bright.glyph.character, U'A');
}

// The monochrome monitor's reading on a colour terminal: light blue is
// bright and underlined, a light grey background lit.
TEST(TerminalLook, MonochromeCellsShowAsTheMonochromeMonitorShowsThem) {
  const GlyphTable glyphs = UnicodeGlyphs();
  const LookSettings colours = On(TerminalColours::k256);
  const CellLook blue =
      LookOfCell(ScreenWith("A", 1, 1, Attribute::Of(colour::kLightBlue, 0, false), false), 1, 1,
                 glyphs, colours);
  EXPECT_EQ(blue.foreground, 231);
  EXPECT_EQ(blue.background, 16);
  EXPECT_TRUE(blue.underline);
  const CellLook lit =
      LookOfCell(ScreenWith("A", 1, 1, Attribute::Of(0, colour::kLightGrey, false), false), 1, 1,
                 glyphs, colours);
  EXPECT_EQ(lit.foreground, 16);
  EXPECT_EQ(lit.background, 248);
  EXPECT_FALSE(lit.underline);
}

// Underlined blanks only inside a run of underlined text: the gap between
// two words is ruled, the blanks before and after them are not.
TEST(TerminalLook, MonochromeUnderlineCoversTheBlanksInsideARunOnly) {
  Screen screen = ScreenWith("  Press  any  ", 1, 3, Attribute::Of(colour::kBlue, 0, false), false);
  screen.At(15, 3).character = 'x';  // same row, another attribute
  const GlyphTable glyphs = UnicodeGlyphs();
  std::string ruled;
  for (int column = 1; column <= 14; ++column) {
    ruled += LookOfCell(screen, column, 3, glyphs, On(TerminalColours::k256)).underline ? '_' : '.';
  }
  EXPECT_EQ(ruled, "..__________..");
}

TEST(TerminalLook, BlinkingCellsBlinkAsTheTerminalCanOrStaySteadyWithoutFlashing) {
  const Screen screen = ScreenWith("A", 1, 1, Attribute::Of(colour::kWhite, colour::kBlack, true));
  const GlyphTable glyphs = UnicodeGlyphs();
  LookSettings settings = On(TerminalColours::k256);

  settings.terminalBlinks = true;
  EXPECT_TRUE(LookOfCell(screen, 1, 1, glyphs, settings).blink);
  EXPECT_FALSE(NeedsBlinking(screen, settings));

  settings.terminalBlinks = false;
  EXPECT_TRUE(NeedsBlinking(screen, settings));
  settings.blinkVisible = false;
  EXPECT_EQ(LookOfCell(screen, 1, 1, glyphs, settings).glyph.character, U' ');
  settings.blinkVisible = true;
  EXPECT_EQ(LookOfCell(screen, 1, 1, glyphs, settings).glyph.character, U'A');

  for (bool terminalBlinks : {false, true}) {
    settings.terminalBlinks = terminalBlinks;
    settings.noFlash = true;
    settings.blinkVisible = false;
    const CellLook steady = LookOfCell(screen, 1, 1, glyphs, settings);
    EXPECT_FALSE(steady.blink);
    EXPECT_EQ(steady.glyph.character, U'A');
    EXPECT_FALSE(NeedsBlinking(screen, settings));
  }
}

TEST(TerminalLook, TheCursorIsABlockOrAnUnderlineThatBlinksUnlessNothingMay) {
  Screen screen;
  screen.SetCursorLines(0, 8);
  EXPECT_EQ(CursorStyleFor(screen, false), 1);
  EXPECT_EQ(CursorStyleFor(screen, true), 2);
  screen.SetCursorLines(12, 13);
  EXPECT_EQ(CursorStyleFor(screen, false), 3);
  EXPECT_EQ(CursorStyleFor(screen, true), 4);
}

TEST(TerminalLook, BlanksAndAttributesAlike) {
  CellLook blank;
  blank.background = 4;
  EXPECT_TRUE(IsBlank(blank));
  CellLook letter = blank;
  letter.glyph.character = U'a';
  EXPECT_FALSE(IsBlank(letter));
  EXPECT_TRUE(SameAttributes(letter, blank));
  CellLook ruled = blank;
  ruled.underline = true;
  EXPECT_FALSE(IsBlank(ruled));
  EXPECT_FALSE(SameAttributes(ruled, blank));
  CellLook line = letter;
  line.glyph.lineDrawing = true;
  EXPECT_FALSE(SameAttributes(line, letter));
}

TEST(TerminalLook, GlyphsFallBackToLineDrawingThenToAscii) {
  const GlyphTable unicode = UnicodeGlyphs();
  EXPECT_EQ(unicode[0xCD], (Glyph{U'\u2550', false}));
  EXPECT_EQ(unicode[0], (Glyph{U' ', false}));
  EXPECT_EQ(unicode[255], (Glyph{U' ', false}));

  const auto asciiOnly = [](char32_t character) { return character < 0x80; };
  const GlyphTable lineDrawing =
      MakeGlyphs(asciiOnly, [](char vt100) { return std::optional<char>(vt100); });
  EXPECT_EQ(lineDrawing[0xCD], (Glyph{U'q', true}));
  EXPECT_EQ(lineDrawing['A'], (Glyph{U'A', false}));

  const GlyphTable ascii = MakeGlyphs(asciiOnly, [](char) { return std::nullopt; });
  EXPECT_EQ(ascii[0xCD], (Glyph{static_cast<char32_t>(Cp437FallbackFor(0xCD).ascii), false}));
}

// The band is one cell around the screen where there is room, clipped to
// the terminal, and none at all on a terminal just the screen's size.
TEST(BorderBand, RingsTheScreenWhereTheTerminalHasRoom) {
  EXPECT_TRUE(BorderBand(25, 80).empty());
  EXPECT_TRUE(BorderBand(24, 100).empty());
  EXPECT_EQ(BorderBand(27, 82).size(), 2u * 82 + 2 * 25);

  const std::vector<TerminalCell> wide = BorderBand(30, 100);
  EXPECT_EQ(PlaceScreen(30, 100).originRow, 2);
  EXPECT_EQ(PlaceScreen(30, 100).originColumn, 10);
  EXPECT_EQ(wide.size(), 2u * 82 + 2 * 25);
  for (const TerminalCell& cell : wide) {
    const bool onRing = cell.row == 1 || cell.row == 27 || cell.column == 9 || cell.column == 90;
    EXPECT_TRUE(onRing && cell.row >= 1 && cell.row <= 27 && cell.column >= 9 && cell.column <= 90)
        << cell.row << "," << cell.column;
  }
  // One column more than the screen: the band is the column on the right.
  const std::vector<TerminalCell> narrow = BorderBand(25, 81);
  EXPECT_EQ(narrow.size(), 25u);
  for (const TerminalCell& cell : narrow) EXPECT_EQ(cell.column, 80);
}

TEST(BorderBand, ShowsTheOverscanColourAndStaysBlackOnAMonochromeMonitor) {
  Screen screen;
  screen.SetOverscanColour(colour::kRed);
  EXPECT_EQ(BorderLook(screen, TerminalColours::k256).background, 124);
  screen.SetOverscanColour(colour::kLightRed);
  EXPECT_EQ(BorderLook(screen, TerminalColours::kEight).background, 1);
  EXPECT_EQ(BorderLook(screen, TerminalColours::kNone), CellLook{});
  screen.SelectTextMode(false);
  screen.SetOverscanColour(colour::kRed);
  EXPECT_EQ(BorderLook(screen, TerminalColours::k256).background, 16);
}

TEST(TerminalSize, TheTerminalsReportThenTheEnvironmentThenTheTerminalType) {
  struct Case {
    TerminalSize reported;
    const char* linesVariable;
    const char* columnsVariable;
    TerminalSize terminfo;
    TerminalSize chosen;
  };
  const Case cases[] = {
      {{30, 100}, "25", "80", {24, 80}, {30, 100}},  {{0, 0}, "25", "80", {24, 80}, {25, 80}},
      {{0, 0}, nullptr, "132", {24, 80}, {24, 132}}, {{0, 0}, "abc", "-3", {40, 90}, {40, 90}},
      {{0, 0}, "", nullptr, {-1, -2}, {24, 80}},     {{50, 0}, "25", "120", {24, 80}, {50, 120}},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(
        ChooseTerminalSize(test.reported, test.linesVariable, test.columnsVariable, test.terminfo),
        test.chosen)
        << (test.linesVariable ? test.linesVariable : "unset") << " "
        << (test.columnsVariable ? test.columnsVariable : "unset");
  }
}

TEST(SizeNote, WrapsAtSpacesToTheTerminalsWidth) {
  EXPECT_EQ(SizeNoteLines(20, 70),
            (std::vector<std::string>{"Zarn Trivia needs a window of at least 80x25.",
                                      "This one is 70x20: please enlarge it."}));
  for (int width : {30, 16, 9, 4}) {
    const std::vector<std::string> lines = SizeNoteLines(10, width);
    std::string joined;
    for (const std::string& line : lines) {
      EXPECT_LE(static_cast<int>(line.size()), width) << line;
      joined += line;
    }
    const std::string all = "Zarn Trivia needs a window of at least 80x25.This one is " +
                            std::to_string(width) + "x10: please enlarge it.";
    std::string spaceless = all;
    std::erase(spaceless, ' ');
    std::erase(joined, ' ');
    EXPECT_EQ(joined, spaceless) << "at " << width << " columns";
  }
  EXPECT_EQ(SizeNoteLines(10, 30)[0], "Zarn Trivia needs a window of");
}

TEST(RowsToKeep, DownToTheLastRowWrittenAndAtLeastToTheCursor) {
  Screen screen;
  screen.MoveCursor(53, 12);
  EXPECT_EQ(RowsToKeep(screen), 12);
  screen.MoveCursor(1, 13);
  EXPECT_EQ(RowsToKeep(screen), 12);
  screen.At(5, 20).character = 'x';
  EXPECT_EQ(RowsToKeep(screen), 20);
  // A coloured background is written too.
  screen.At(1, 23).attribute = Attribute::Of(colour::kWhite, colour::kBlue, false);
  EXPECT_EQ(RowsToKeep(screen), 23);
  screen.SelectTextMode(false);  // where blue is no background
  screen.At(1, 23).attribute = Attribute::Of(colour::kWhite, colour::kBlue, false);
  EXPECT_EQ(RowsToKeep(screen), 20);
}
