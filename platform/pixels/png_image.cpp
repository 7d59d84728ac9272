#include "platform/pixels/png_image.h"

#include <zlib.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";

void PutBe32(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>(value >> shift & 0xFF);
}

std::uint32_t Be32(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 0; i < 4; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
  return value;
}

void PutChunk(std::string& out, std::string_view type, std::string_view data) {
  PutBe32(out, static_cast<std::uint32_t>(data.size()));
  const std::string typed = std::string(type) + std::string(data);
  out += typed;
  PutBe32(out, static_cast<std::uint32_t>(
                   crc32(0, reinterpret_cast<const Bytef*>(typed.data()), typed.size())));
}

int Paeth(int left, int up, int upLeft) {
  const int estimate = left + up - upLeft;
  const int toLeft = std::abs(estimate - left), toUp = std::abs(estimate - up),
            toUpLeft = std::abs(estimate - upLeft);
  if (toLeft <= toUp && toLeft <= toUpLeft) return left;
  return toUp <= toUpLeft ? up : upLeft;
}

}  // namespace

std::string EncodePng(const Image& image) {
  std::string raw;
  raw.reserve(static_cast<std::size_t>(image.height) * (1 + 3 * image.width));
  for (int y = 0; y < image.height; ++y) {
    raw += '\0';  // no filter
    for (int x = 0; x < image.width; ++x) {
      const std::uint32_t pixel = image.At(x, y);
      raw += static_cast<char>(pixel >> 16 & 0xFF);
      raw += static_cast<char>(pixel >> 8 & 0xFF);
      raw += static_cast<char>(pixel & 0xFF);
    }
  }
  uLongf packedSize = compressBound(raw.size());
  std::string packed(packedSize, '\0');
  compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
            reinterpret_cast<const Bytef*>(raw.data()), raw.size(), Z_BEST_COMPRESSION);
  packed.resize(packedSize);

  std::string header;
  PutBe32(header, static_cast<std::uint32_t>(image.width));
  PutBe32(header, static_cast<std::uint32_t>(image.height));
  header += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, no interlace

  std::string png(kSignature);
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", packed);
  PutChunk(png, "IEND", "");
  return png;
}

bool DecodePng(std::string_view bytes, Image& image, std::string& error) {
  if (bytes.substr(0, kSignature.size()) != kSignature) return error = "not a PNG file", false;
  std::string packed;
  int channels = 0;
  image = Image{};
  for (std::size_t at = kSignature.size(); at + 12 <= bytes.size();) {
    const std::uint32_t length = Be32(bytes, at);
    if (at + 12 + length > bytes.size()) break;
    const std::string_view type = bytes.substr(at + 4, 4);
    const std::string_view data = bytes.substr(at + 8, length);
    at += 12 + length;
    if (type == "IHDR") {
      if (length < 13) return error = "a short PNG header", false;
      image.width = static_cast<int>(Be32(data, 0));
      image.height = static_cast<int>(Be32(data, 4));
      const int depth = static_cast<std::uint8_t>(data[8]),
                kind = static_cast<std::uint8_t>(data[9]);
      channels = kind == 2 ? 3 : kind == 6 ? 4 : 0;
      if (depth != 8 || channels == 0 || data[12] != 0) {
        return error = "not an 8-bit RGB or RGBA PNG without interlace", false;
      }
      if (image.width <= 0 || image.height <= 0 || image.width > 16384 || image.height > 16384) {
        return error = "an image size out of range", false;
      }
    } else if (type == "IDAT") {
      packed += data;
    } else if (type == "IEND") {
      break;
    }
  }
  if (channels == 0) return error = "no PNG header", false;
  const std::size_t stride = static_cast<std::size_t>(image.width) * channels;
  std::string raw(image.height * (stride + 1), '\0');
  uLongf rawSize = raw.size();
  if (uncompress(reinterpret_cast<Bytef*>(raw.data()), &rawSize,
                 reinterpret_cast<const Bytef*>(packed.data()), packed.size()) != Z_OK ||
      rawSize != raw.size()) {
    return error = "broken or short PNG image data", false;
  }
  std::vector<std::uint8_t> previous(stride, 0), current(stride);
  image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
  for (int y = 0; y < image.height; ++y) {
    const char* row = raw.data() + y * (stride + 1);
    const int filter = static_cast<std::uint8_t>(row[0]);
    if (filter > 4) return error = "an unknown PNG row filter", false;
    for (std::size_t i = 0; i < stride; ++i) {
      const int left = i >= static_cast<std::size_t>(channels) ? current[i - channels] : 0;
      const int up = previous[i];
      const int upLeft = i >= static_cast<std::size_t>(channels) ? previous[i - channels] : 0;
      const std::array<int, 5> predictions = {0, left, up, (left + up) / 2,
                                              Paeth(left, up, upLeft)};
      current[i] =
          static_cast<std::uint8_t>(static_cast<std::uint8_t>(row[1 + i]) + predictions[filter]);
    }
    for (int x = 0; x < image.width; ++x) {
      const std::uint8_t* pixel = current.data() + x * channels;
      image.pixels[static_cast<std::size_t>(y) * image.width + x] =
          std::uint32_t{pixel[0]} << 16 | std::uint32_t{pixel[1]} << 8 | pixel[2];
    }
    previous.swap(current);
  }
  return true;
}

bool WritePngFile(const std::string& path, const Image& image) {
  std::ofstream file(path, std::ios::binary);
  file << EncodePng(image);
  return static_cast<bool>(file.flush());
}

bool ReadPngFile(const std::string& path, Image& image, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return error = "cannot open " + path, false;
  const std::string bytes{std::istreambuf_iterator<char>(file), {}};
  if (!DecodePng(bytes, image, error)) return error = path + ": " + error, false;
  return true;
}
