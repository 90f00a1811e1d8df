/*
 * Saves an Image as a PNG through libpng's simplified interface. Pixels are first converted from
 * premultiplied to straight alpha, then colour is spread into the clear ones, and a failed write
 * throws with libpng's own message.
 */
#include <png.h>

#include <algorithm>
#include <stdexcept>

#include "kit/image.h"

namespace art {
namespace {

struct Rgba {
  std::uint8_t r, g, b, a;
};

// Undoes the premultiplication, rounding to nearest: red 64 at alpha 128 gives (16320 + 64) / 128
// = 128. Alpha 0 must skip the division, and the minimum holds a channel that exceeds its alpha to
// 255.
Rgba straighten(std::uint32_t pixel) {
  const unsigned a = pixel >> 24;
  const auto channel = [=](int shift) {
    const unsigned value = pixel >> shift & 255;
    return std::uint8_t(a == 0 || a == 255 ? value : std::min(255u, (value * 255 + a / 2) / a));
  };
  return {channel(16), channel(8), channel(0), std::uint8_t(a)};
}

// Gives each transparent pixel beside ink the colour of its most opaque neighbour.
void bleed(std::vector<Rgba>& pixels, int width, int height) {
  // The alpha of the neighbour whose colour each clear pixel has so far; on a tie the first one
  // found stays.
  std::vector<std::uint8_t> strongest(pixels.size());
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const Rgba ink = pixels[y * width + x];
      if (!ink.a) continue;
      for (int row = std::max(y - 1, 0); row <= std::min(y + 1, height - 1); ++row)
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, width - 1); ++column) {
          const int i = row * width + column;
          if (pixels[i].a || strongest[i] >= ink.a) continue;
          strongest[i] = ink.a;
          // Alpha stays 0, so a pixel coloured here does not count as ink later in the scan and
          // the colour spreads one pixel only.
          pixels[i] = {ink.r, ink.g, ink.b, 0};
        }
    }
}

}  // namespace

void writePng(const Image& image, const std::string& path) {
  std::vector<Rgba> pixels(image.pixels.size());
  std::ranges::transform(image.pixels, pixels.begin(), straighten);
  bleed(pixels, image.width, image.height);
  png_image png{.version = PNG_IMAGE_VERSION,
                .width = png_uint_32(image.width),
                .height = png_uint_32(image.height),
                .format = PNG_FORMAT_RGBA,
                .flags = PNG_IMAGE_FLAG_FAST};
  if (!png_image_write_to_file(&png, path.c_str(), 0, pixels.data(), 0, nullptr))
    throw std::runtime_error(png.message);
}

}  // namespace art
