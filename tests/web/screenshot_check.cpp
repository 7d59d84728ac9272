// Compares a screenshot of the page's canvas with the pixel renderer's own
// image of the same screen: every pixel of the image must show, scaled
// nearest-neighbour, at the centre of the screenshot's pixels it covers.
//
//   zarn_web_screenshot_check SCREEN SCREENSHOT.png [EXPECTED.png]
//
// SCREEN holds the cursor's screen column and row, its start and end lines,
// the overscan colour, the text mode (1 colour), then the 2000 cells as
// hexadecimal CCAA (character, attribute), row by row. The screen is drawn
// without flashing, as the page shows it with "No flashing" set.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "console/screen.h"
#include "platform/pixels/png_image.h"
#include "platform/pixels/vga_renderer.h"

namespace {

bool ReadScreen(const char* path, Screen& screen) {
  std::ifstream in(path);
  int colourMode = 1;
  in >> screen.cursorScreenColumn >> screen.cursorScreenRow >> screen.cursorStartLine >>
      screen.cursorEndLine >> screen.overscanColour >> colourMode;
  screen.colourTextMode = colourMode != 0;
  for (Cell& cell : screen.cells) {
    unsigned value = 0;
    if (!(in >> std::hex >> value)) return false;
    cell.character = static_cast<std::uint8_t>(value >> 8);
    cell.attribute.value = static_cast<std::uint8_t>(value & 0xFF);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: zarn_web_screenshot_check SCREEN SCREENSHOT.png [EXPECTED.png]\n";
    return 2;
  }
  Screen screen;
  if (!ReadScreen(argv[1], screen)) {
    std::cerr << argv[1] << ": not a screen\n";
    return 2;
  }
  Image expected{kImageWidth, kImageHeight,
                 std::vector<std::uint32_t>(static_cast<std::size_t>(kImageWidth) * kImageHeight)};
  Render(screen, 0, {.noFlash = true, .tint = Tint::kWhite}, expected.pixels);
  if (argc > 3) WritePngFile(argv[3], expected);

  Image shot;
  std::string error;
  if (!ReadPngFile(argv[2], shot, error)) {
    std::cerr << argv[2] << ": " << error << "\n";
    return 2;
  }
  long mismatches = 0;
  for (int y = 0; y < kImageHeight; ++y) {
    const int shotY = static_cast<int>((y + 0.5) * shot.height / kImageHeight);
    for (int x = 0; x < kImageWidth; ++x) {
      const int shotX = static_cast<int>((x + 0.5) * shot.width / kImageWidth);
      if (shot.At(shotX, shotY) == expected.At(x, y)) continue;
      if (mismatches++ < 5) {
        std::fprintf(stderr, "pixel %d,%d: expected %06X, the page shows %06X\n", x, y,
                     expected.At(x, y), shot.At(shotX, shotY));
      }
    }
  }
  std::printf("%dx%d screenshot of the %dx%d image: %ld pixels differ\n", shot.width, shot.height,
              kImageWidth, kImageHeight, mismatches);
  return mismatches == 0 ? 0 : 1;
}
