// The VGA renderer: golden images of a few screens, and the rules a player
// sees (cursor shapes, blink timing, the ninth column, the monochrome tint).
// With ZARN_UPDATE_GOLDEN=1 set, the golden tests rewrite their images
// instead (make golden).

#include "platform/pixels/vga_renderer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/palette.h"
#include "console/primitives.h"
#include "platform/headless/headless_run.h"
#include "platform/pixels/png_image.h"
#include "tests/game_fixture.h"

namespace {

constexpr Micros kShownPhase = 0;
// 16 frames of 70 Hz in: blinking text hidden, the cursor shown again.
constexpr Micros kTextHiddenPhase = 230'000;

Image Rendered(const Screen& screen, Micros time, RenderSettings settings = {}) {
  Image image{kImageWidth, kImageHeight, {}};
  image.pixels.resize(static_cast<std::size_t>(kImageWidth) * kImageHeight);
  Render(screen, time, settings, image.pixels);
  return image;
}

std::string Hex(std::uint32_t pixel) {
  std::ostringstream out;
  out << "0x" << std::hex << pixel;
  return out.str();
}

// Where a pixel of the image lies, as a player would name it.
std::string PlaceOf(int x, int y) {
  const int column = (x - kBorderWidth) / kCellWidth + 1;
  const int row = (y - kBorderHeight) / kCellHeight + 1;
  if (x < kBorderWidth || y < kBorderHeight || column > kScreenColumns || row > kScreenRows) {
    return "the border band, pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")";
  }
  return "the cell at column " + std::to_string(column) + ", row " + std::to_string(row) +
         ", its pixel (" + std::to_string((x - kBorderWidth) % kCellWidth) + ", " +
         std::to_string((y - kBorderHeight) % kCellHeight) + ")";
}

void CompareWithGolden(const std::string& name, const Image& image,
                       const std::function<std::string(int, int)>& placeOf = PlaceOf) {
  const std::string path = std::string(ZARN_SOURCE_DIR) + "/tests/golden/" + name + ".png";
  const char* update = std::getenv("ZARN_UPDATE_GOLDEN");
  if (update != nullptr && std::string_view(update) == "1") {
    ASSERT_TRUE(WritePngFile(path, image)) << "cannot write " << path;
    return;
  }
  Image golden;
  std::string error;
  ASSERT_TRUE(ReadPngFile(path, golden, error)) << error << "; make golden writes it";
  ASSERT_EQ(golden.width, image.width) << path;
  ASSERT_EQ(golden.height, image.height) << path;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (golden.At(x, y) == image.At(x, y)) continue;
      const std::string actual = name + ".actual.png";
      WritePngFile(actual, image);
      FAIL() << name << " first differs from " << path << " in " << placeOf(x, y) << ": golden "
             << Hex(golden.At(x, y)) << ", rendered " << Hex(image.At(x, y))
             << " (the whole image is in " << actual << ")";
    }
  }
}

Screen Board(bool colour) {
  return game_test::FirstQuestionBoard(colour, 7, &game_test::ShapesVolume());
}

TEST(GoldenImage, BoardInColourWithItsBorder) {
  CompareWithGolden("board_colour", Rendered(Board(true), kShownPhase));
}

TEST(GoldenImage, BoardOnAMonochromeMonitor) {
  CompareWithGolden("board_monochrome", Rendered(Board(false), kShownPhase));
}

TEST(GoldenImage, TitleInBothBlinkPhases) {
  const Screen title = TitleAtItsPrompt(20261222);
  ASSERT_TRUE(title.At(32, 25).attribute.Blink()) << "the prompt should blink";
  CompareWithGolden("title_blink_shown", Rendered(title, kShownPhase));
  CompareWithGolden("title_blink_hidden", Rendered(title, kTextHiddenPhase));
}

// The cursor's cell and one cell either side, for each shape on each kind
// of display, side by side.
TEST(GoldenImage, EachCursorShape) {
  struct Shape {
    const char* name;
    bool colour;
    CursorShape shape;
  };
  const std::vector<Shape> shapes = {{"colour normal", true, kCursorNormal},
                                     {"colour block", true, kCursorBlock},
                                     {"colour hidden", true, kCursorHidden},
                                     {"monochrome normal", false, kCursorNormal},
                                     {"monochrome block", false, kCursorBlock}};
  constexpr int kStripWidth = 3 * kCellWidth;
  Image strip{kStripWidth * static_cast<int>(shapes.size()), kCellHeight, {}};
  strip.pixels.resize(static_cast<std::size_t>(strip.width) * strip.height);
  for (std::size_t index = 0; index < shapes.size(); ++index) {
    HeadlessRun run;
    run.Run([&] {
      colourDisplay = shapes[index].colour;
      SelectTextMode(shapes[index].colour);
      SetForeground(colour::kYellow, colour::kWhite);
      SetBackground(colour::kBlue, colour::kBlack);
      ClearWindow();
      WriteAt(9, 5, "ABC");
      MoveCursor(10, 5);
      SetCursorShape(shapes[index].shape);
    });
    const Image image = Rendered(run.screen(), kShownPhase);
    for (int y = 0; y < kCellHeight; ++y) {
      for (int x = 0; x < kStripWidth; ++x) {
        strip.pixels[y * strip.width + index * kStripWidth + x] =
            image.At(kBorderWidth + 8 * kCellWidth + x, kBorderHeight + 4 * kCellHeight + y);
      }
    }
  }
  CompareWithGolden("cursor_shapes", strip, [&](int x, int y) {
    return std::string("the ") + shapes[x / kStripWidth].name + " cursor's strip, cell " +
           std::to_string(x % kStripWidth / kCellWidth + 1) + " of 3, pixel (" +
           std::to_string(x % kCellWidth) + ", " + std::to_string(y) + ")";
  });
}

TEST(VgaRenderer, CursorScanLinesScaledToTheSixteenLineCell) {
  struct Case {
    bool colour;
    int start, end;
    int first, last;  // first > last: hidden
  };
  for (const Case& c : std::vector<Case>{
           {true, 7, 7, 14, 15},     // colour underline, from an 8-line cell
           {true, 0, 8, 0, 15},      // colour block
           {true, 6, 7, 12, 15},     // the mode's own start shape
           {false, 12, 13, 13, 15},  // monochrome underline, from a 14-line cell
           {false, 0, 14, 0, 15},    // monochrome block
           {true, 32, 0, 1, 0},      // the cursor-off bit
           {false, 32, 0, 1, 0},
           {true, 5, 2, 1, 0},  // start below end: no cursor on a VGA
       }) {
    Screen screen;
    screen.colourTextMode = c.colour;
    screen.SetCursorLines(c.start, c.end);
    const CursorLines lines = CursorLinesOf(screen);
    EXPECT_EQ(lines.Hidden(), c.first > c.last) << c.start << "," << c.end;
    if (!lines.Hidden()) {
      EXPECT_EQ(lines.first, c.first) << c.start << "," << c.end << " colour " << c.colour;
      EXPECT_EQ(lines.last, c.last) << c.start << "," << c.end << " colour " << c.colour;
    }
  }
}

TEST(VgaRenderer, TextBlinksEverySixteenFramesTheCursorEveryEight) {
  const RenderSettings settings;
  EXPECT_EQ(PhasesAt(0, settings), (BlinkPhases{true, true}));
  EXPECT_EQ(PhasesAt(114'285, settings), (BlinkPhases{true, true}));
  EXPECT_EQ(PhasesAt(114'286, settings), (BlinkPhases{true, false}));  // frame 8
  EXPECT_EQ(PhasesAt(228'572, settings), (BlinkPhases{false, true}));  // frame 16
  EXPECT_EQ(PhasesAt(457'143, settings), (BlinkPhases{true, true}));   // frame 32

  Screen cursorShown;  // the mode's start cursor, on the screen
  EXPECT_EQ(NextPhaseChange(cursorShown, 0, settings), 114'286);
  EXPECT_EQ(NextPhaseChange(cursorShown, 114'286, settings), 228'572);
  Screen blinking;
  blinking.SetCursorLines(32, 0);
  EXPECT_EQ(NextPhaseChange(blinking, 0, settings), kForever) << "nothing on it changes";
  blinking.At(3, 3).attribute = Attribute::Of(15, 0, true);
  EXPECT_EQ(NextPhaseChange(blinking, 0, settings), kForever) << "a blank blinks unseen";
  blinking.At(3, 3).character = 'A';
  EXPECT_EQ(NextPhaseChange(blinking, 1000, settings), 228'572);

  const RenderSettings noFlash{true, Tint::kWhite};
  EXPECT_EQ(NextPhaseChange(cursorShown, 0, noFlash), kForever);
  EXPECT_EQ(NextPhaseChange(blinking, 0, noFlash), kForever);
  for (Micros time : {0, 120'000, 230'000, 350'000}) {
    EXPECT_EQ(PhasesAt(time, noFlash), (BlinkPhases{true, true})) << time;
  }
}

// A drawer passes over a cell whose new look is alike its old one: that must
// lose nothing a player could see, in either phase of blinking, and it must
// pass over what the title's colour cycling leaves unseen.
TEST(VgaRenderer, CellsLookAlikeOnlyWhereTheirPixelsAreTheSameInBothPhases) {
  const std::vector<std::uint8_t> characters = {' ', 0, 255, 'A', 219, '_'};
  // Foreground on background, light grey on grey, blinking, the monochrome
  // underline (1, 9), bright, black on black, and some with a blue ground.
  const std::vector<std::uint8_t> attributes = {0x07, 0x70, 0x77, 0x87, 0x01, 0x09, 0x0F,
                                                0x00, 0x17, 0x1E, 0x8F, 0x81, 0x88, 0x11};
  for (bool colour : {true, false}) {
    Screen screen;
    screen.colourTextMode = colour;
    screen.SetCursorLines(32, 0);
    std::vector<Cell> cells;
    std::vector<std::vector<std::uint32_t>> looks;
    std::vector<std::uint32_t> image(static_cast<std::size_t>(kImageWidth) * kImageHeight);
    for (std::uint8_t character : characters) {
      for (std::uint8_t attribute : attributes) {
        const Cell cell{character, Attribute{attribute}};
        screen.At(1, 1) = cell;
        std::vector<std::uint32_t> look;
        for (bool textShown : {true, false}) {
          RenderCell(screen, 1, 1, {textShown, true}, {}, image);
          for (int line = 0; line < kCellHeight; ++line) {
            const auto first = image.begin() + (kBorderHeight + line) * kImageWidth + kBorderWidth;
            look.insert(look.end(), first, first + kCellWidth);
          }
        }
        cells.push_back(cell);
        looks.push_back(look);
      }
    }
    for (std::size_t a = 0; a < cells.size(); ++a) {
      for (std::size_t b = 0; b < cells.size(); ++b) {
        if (!CellsLookAlike(cells[a], cells[b], colour)) continue;
        EXPECT_EQ(looks[a], looks[b])
            << (colour ? "colour: " : "monochrome: ") << int(cells[a].character) << "/"
            << Hex(cells[a].attribute.value) << " against " << int(cells[b].character) << "/"
            << Hex(cells[b].attribute.value);
      }
    }
  }
  struct Case {
    Cell a, b;
    bool colour, alike;
  };
  const Case cases[] = {
      {{' ', Attribute{0x1E}}, {' ', Attribute{0x14}}, true, true},    // a blank's foreground
      {{' ', Attribute{0x1E}}, {0, Attribute{0x9A}}, true, true},      // blank glyphs, blinking
      {{'A', Attribute{0x77}}, {'B', Attribute{0x7F}}, true, false},   // grey on grey, then white
      {{'A', Attribute{0x77}}, {' ', Attribute{0x70}}, true, true},    // no ink, no glyph
      {{' ', Attribute{0x07}}, {' ', Attribute{0x01}}, false, false},  // the underline
      {{' ', Attribute{0x07}}, {' ', Attribute{0x0F}}, false, true},
      {{'A', Attribute{0x07}}, {'A', Attribute{0x87}}, true, false},  // blinking
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CellsLookAlike(c.a, c.b, c.colour), c.alike)
        << int(c.a.character) << "/" << Hex(c.a.attribute.value) << " against "
        << int(c.b.character) << "/" << Hex(c.b.attribute.value);
  }
}

// A drawer keeps the screen it was given by taking each present's changes:
// the rows whose cells changed are copied and flagged for it to look at,
// the rest is left alone, and the cursor, mode and border always follow.
TEST(VgaRenderer, TakeImageCopiesAndFlagsOnlyTheRowsThatChanged) {
  Screen kept;
  Screen shown = kept;
  RowFlags flags{};
  flags[9] = true;  // a flag from before stays
  EXPECT_FALSE(TakeImage(shown, kept, flags));
  shown.At(5, 3) = {'A', Attribute{0x1E}};
  shown.At(80, 25) = {' ', Attribute{0x70}};
  EXPECT_TRUE(TakeImage(shown, kept, flags));
  EXPECT_TRUE(SameImage(shown, kept));
  RowFlags expected{};
  expected[2] = expected[9] = expected[24] = true;
  EXPECT_EQ(flags, expected);

  // The cursor, the mode and the border change the image, and flag no row.
  for (const auto& change : {+[](Screen& screen) { screen.MoveCursor(7, 8); },
                             +[](Screen& screen) { screen.SetCursorLines(0, 7); },
                             +[](Screen& screen) { screen.colourTextMode = false; },
                             +[](Screen& screen) { screen.SetOverscanColour(4); }}) {
    change(shown);
    RowFlags none{};
    EXPECT_TRUE(TakeImage(shown, kept, none));
    EXPECT_TRUE(SameImage(shown, kept));
    EXPECT_EQ(none, RowFlags{});
  }

  // CopyImage copies the flagged rows' cells alone.
  Screen drawn;
  RowFlags row3{};
  row3[2] = true;
  CopyImage(shown, row3, drawn);
  EXPECT_TRUE(drawn.At(5, 3) == shown.At(5, 3));
  EXPECT_FALSE(drawn.At(80, 25) == shown.At(80, 25));
  EXPECT_EQ(drawn.cursorScreenRow, shown.cursorScreenRow);
  EXPECT_EQ(drawn.overscanColour, shown.overscanColour);
}

// A drawer may fill the bands of a cell with one colour each instead of
// sending its pixels: the colours must be the ones the bands' pixels show,
// in every phase and with the cursor on it or not, and a cell of one or two
// such bands must be found so.
TEST(VgaRenderer, SolidBandsOfAreTheColoursACellShowsInBands) {
  const std::vector<std::uint8_t> characters = {' ', 0, 219, 'A', 220, 223, 178};
  const std::vector<std::uint8_t> attributes = {0x07, 0x77, 0x87, 0x01, 0x09,
                                                0x8F, 0x81, 0x1E, 0x00};
  struct Shape {
    int start, end;
  };
  const Shape shapes[] = {{6, 7}, {0, 7}, {0, 13}, {32, 0}};
  const BlinkPhases phases[] = {{true, true}, {false, true}, {true, false}, {false, false}};
  std::vector<std::uint32_t> image(static_cast<std::size_t>(kImageWidth) * kImageHeight);
  for (bool colour : {true, false}) {
    const RenderSettings settings{false, colour ? Tint::kWhite : Tint::kGreen};
    for (std::uint8_t character : characters) {
      for (std::uint8_t attribute : attributes) {
        for (const Shape& shape : shapes) {
          for (int cursorColumn : {1, 2}) {
            for (const BlinkPhases& phase : phases) {
              Screen screen;
              screen.colourTextMode = colour;
              screen.SetCursorLines(shape.start, shape.end);
              screen.cursorScreenColumn = cursorColumn;
              screen.cursorScreenRow = 1;
              screen.At(1, 1) = {character, Attribute{attribute}};
              RenderCell(screen, 1, 1, phase, settings, image);
              // Each line's one colour, or none; then the bands they make.
              std::vector<std::optional<std::uint32_t>> lineColours;
              for (int line = 0; line < kCellHeight; ++line) {
                const auto first =
                    image.begin() + (kBorderHeight + line) * kImageWidth + kBorderWidth;
                const std::set<std::uint32_t> shown(first, first + kCellWidth);
                lineColours.push_back(shown.size() == 1 ? std::optional(*shown.begin())
                                                        : std::nullopt);
              }
              std::optional<CellBands> expected;
              if (std::all_of(lineColours.begin(), lineColours.end(),
                              [](const auto& colour) { return colour.has_value(); })) {
                CellBands bands{*lineColours[0], *lineColours[0], kCellHeight};
                int changes = 0;
                for (int line = 1; line < kCellHeight; ++line) {
                  if (*lineColours[line] == *lineColours[line - 1]) continue;
                  ++changes;
                  bands.lower = *lineColours[line];
                  bands.split = line;
                }
                if (changes <= 1) expected = bands;
              }
              EXPECT_EQ(SolidBandsOf(screen, 1, 1, phase, settings), expected)
                  << (colour ? "colour, " : "monochrome, ") << int(character) << "/"
                  << Hex(attribute) << ", cursor " << shape.start << "-" << shape.end
                  << " in column " << cursorColumn << ", phases " << phase.textShown << "/"
                  << phase.cursorShown;
            }
          }
        }
      }
    }
  }
}

TEST(VgaRenderer, LineCharactersFillTheNinthColumnOthersLeaveItBlank) {
  Screen screen;
  screen.SetCursorLines(32, 0);
  const std::vector<std::uint8_t> characters = {196, 205, 219, 192, 223, 'M', 191, 224};
  for (std::size_t index = 0; index < characters.size(); ++index) {
    screen.At(static_cast<int>(index) + 1, 1) = {characters[index], Attribute::Of(15, 0, false)};
  }
  const Image image = Rendered(screen, kShownPhase);
  for (std::size_t index = 0; index < characters.size(); ++index) {
    const int left = kBorderWidth + static_cast<int>(index) * kCellWidth;
    bool eighthEqualsNinth = true, ninthBlank = true;
    for (int line = 0; line < kCellHeight; ++line) {
      const int y = kBorderHeight + line;
      eighthEqualsNinth &= image.At(left + 7, y) == image.At(left + 8, y);
      ninthBlank &= image.At(left + 8, y) == 0;
    }
    const int character = characters[index];
    if (character >= 192 && character <= 223) {
      EXPECT_TRUE(eighthEqualsNinth) << "character " << character;
    } else {
      EXPECT_TRUE(ninthBlank) << "character " << character;
    }
  }
}

TEST(VgaRenderer, MonochromeShowsOnlyShadesOfItsPhosphor) {
  const Screen board = Board(false);
  for (Tint tint : {Tint::kWhite, Tint::kGreen, Tint::kAmber}) {
    const Image image = Rendered(board, kShownPhase, {false, tint});
    const std::set<std::uint32_t> shades(image.pixels.begin(), image.pixels.end());
    EXPECT_EQ(shades.size(), 3u) << "black, normal and bright";
    EXPECT_EQ(*shades.begin(), 0u);
    const std::uint32_t bright = *shades.rbegin();
    for (std::uint32_t shade : shades) {
      // One hue: each channel the same fraction of the bright shade's.
      for (int shift : {16, 8, 0}) {
        const double fraction =
            double(shade >> shift & 0xFF) / std::max(1u, bright >> shift & 0xFF);
        const double red = double(shade >> 16 & 0xFF) / (bright >> 16 & 0xFF);
        if ((bright >> shift & 0xFF) != 0) {
          EXPECT_NEAR(fraction, red, 0.02) << Hex(shade);
        }
      }
    }
  }
  const Image white = Rendered(board, kShownPhase);
  EXPECT_TRUE(std::all_of(white.pixels.begin(), white.pixels.end(), [](std::uint32_t pixel) {
    return (pixel >> 16 & 0xFF) == (pixel & 0xFF) && (pixel >> 8 & 0xFF) == (pixel & 0xFF);
  })) << "white phosphor shows greys only";
}

TEST(VgaRenderer, BrownIsTheVgaBrownAndTheBorderTakesItsColour) {
  Screen screen;
  screen.SetOverscanColour(6);
  screen.At(1, 1) = {219, Attribute::Of(6, 0, false)};
  const Image image = Rendered(screen, kShownPhase);
  EXPECT_EQ(image.At(kBorderWidth, kBorderHeight), 0xAA5500u);
  EXPECT_EQ(image.At(0, 0), 0xAA5500u);
  EXPECT_EQ(image.At(kImageWidth - 1, kImageHeight - 1), 0xAA5500u);
  screen.colourTextMode = false;
  EXPECT_EQ(Rendered(screen, kShownPhase).At(0, 0), 0u) << "a monochrome monitor has no border";
}

}  // namespace
