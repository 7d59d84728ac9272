#pragma once

// Images of 0x00RRGGBB pixels, row by row, to and from PNG files: the
// renderer's goldens, the window's icon and its last frame for the tests.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// An 8-bit RGB PNG of the image.
std::string EncodePng(const Image& image);
// Reads an 8-bit RGB or RGBA PNG without interlace (alpha is dropped);
// false with a one-line reason for anything else.
bool DecodePng(std::string_view bytes, Image& image, std::string& error);

bool WritePngFile(const std::string& path, const Image& image);
bool ReadPngFile(const std::string& path, Image& image, std::string& error);
