#pragma once

#include <cstdint>
#include <string>

#include "kit/canvas.h"

namespace art {

// Pixels in rows from the top, each 0xAARRGGBB with premultiplied alpha.
struct Image {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;

  Image() = default;
  explicit Image(Size size) : width(size.w), height(size.h), pixels(size_t(size.w) * size.h) {}

  int alphaAt(int x, int row) const { return int(pixels[size_t(row) * width + x] >> 24); }
  void paste(const Image& source, int x, int row);  // replaces the pixels from that top left corner
};

// What a drawing shows through a window on its coordinates, one pixel to the unit.
Image render(const Drawing& drawing, Box window);

// Writes straight alpha, with colour bled into the transparent pixels so that filtering leaves no fringe.
void writePng(const Image& image, const std::string& path);

}  // namespace art
