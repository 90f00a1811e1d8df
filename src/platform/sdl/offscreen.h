#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/draw_list.h"

namespace lf::sdl {

// The pixels of a drawn frame, in rows from the top.
struct Screenshot {
  int width = 0, height = 0;
  std::vector<Color> pixels;

  Color at(int x, int y) const { return pixels.at(static_cast<std::size_t>(y) * width + x); }
  // Throws if the file cannot be written.
  void savePng(const std::string& file) const;
};

// The real renderer at 1280 x 768, with no display. It loads pictures by their paths as it meets them, so the
// engine may run on any picture store. Making one is slow: keep it for further frames.
class Offscreen {
 public:
  Offscreen();
  ~Offscreen();

  Screenshot draw(const DrawList& list);

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace lf::sdl
