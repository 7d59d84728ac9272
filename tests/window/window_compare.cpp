// Compares a grab of the window with the image the window drew: every
// pixel of the grab inside the image's area shows the image pixel the
// window's scaling maps it to, and every pixel around it is black.
//
// Usage: window_compare GRAB.png FRAME.png [--border RRGGBB]
// With --border, the frame's border band must also be of that colour.

#include <cstdio>
#include <string>

#include "platform/pixels/png_image.h"
#include "platform/pixels/vga_renderer.h"
#include "platform/window/window_sdl.h"

namespace {

std::string Where(int imageX, int imageY) {
  const int column = (imageX - kBorderWidth) / kCellWidth + 1;
  const int row = (imageY - kBorderHeight) / kCellHeight + 1;
  if (imageX < kBorderWidth || imageY < kBorderHeight || column > kScreenColumns ||
      row > kScreenRows) {
    return "the border band";
  }
  return "the cell at column " + std::to_string(column) + ", row " + std::to_string(row);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && !(argc == 5 && std::string(argv[3]) == "--border")) {
    std::fprintf(stderr, "usage: window_compare GRAB.png FRAME.png [--border RRGGBB]\n");
    return 2;
  }
  Image grab, frame;
  std::string error;
  if (!ReadPngFile(argv[1], grab, error) || !ReadPngFile(argv[2], frame, error)) {
    std::fprintf(stderr, "window_compare: %s\n", error.c_str());
    return 2;
  }
  if (frame.width != kImageWidth || frame.height != kImageHeight) {
    std::fprintf(stderr, "window_compare: the frame is %dx%d, not the renderer's %dx%d\n",
                 frame.width, frame.height, kImageWidth, kImageHeight);
    return 1;
  }
  if (argc == 5) {
    const std::uint32_t border = static_cast<std::uint32_t>(std::stoul(argv[4], nullptr, 16));
    if (frame.At(0, 0) != border) {
      std::fprintf(stderr, "window_compare: the frame's border is %06x, not %06x\n", frame.At(0, 0),
                   border);
      return 1;
    }
  }
  const SDL_Rect area = SdlWindow::ImageArea(grab.width, grab.height);
  for (int y = 0; y < grab.height; ++y) {
    for (int x = 0; x < grab.width; ++x) {
      const bool inside = x >= area.x && x < area.x + area.w && y >= area.y && y < area.y + area.h;
      const int imageX =
          inside ? static_cast<int>(std::int64_t{x - area.x} * kImageWidth / area.w) : 0;
      const int imageY =
          inside ? static_cast<int>(std::int64_t{y - area.y} * kImageHeight / area.h) : 0;
      const std::uint32_t expected = inside ? frame.At(imageX, imageY) : 0;
      if (grab.At(x, y) == expected) continue;
      std::fprintf(stderr,
                   "window_compare: the %dx%d grab first differs at (%d, %d), %s: shown %06x, "
                   "drawn %06x\n",
                   grab.width, grab.height, x, y,
                   inside ? ("image pixel (" + std::to_string(imageX) + ", " +
                             std::to_string(imageY) + ") in " + Where(imageX, imageY))
                                .c_str()
                          : "the black around the image",
                   grab.At(x, y), expected);
      return 1;
    }
  }
  return 0;
}
