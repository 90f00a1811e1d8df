#pragma once

#include <vector>

#include "engine/picture.h"
#include "platform/sdl/handles.h"

namespace lf::sdl {

// A decoded picture or text: bytes in the order red, green, blue, alpha, rows from the top.
class Bitmap {
 public:
  static constexpr Uint32 kFormat = SDL_PIXELFORMAT_RGBA32;

  // Throws if the file cannot be used. It borrows `room` for its pixels, so that one buffer serves each in
  // turn.
  Bitmap(const Picture& picture, std::vector<Uint8>& room);

  Size size() const { return {surface_->w, surface_->h}; }
  int pitch() const { return surface_->pitch; }
  const Uint8* pixel(int x, int y) const;

  // The box around all that is not clear, with a pixel to spare for filtering. Never empty.
  SDL_Rect inkedArea() const;
  bool isOpaque() const;

 private:
  Uint8 alpha(int x, int y) const { return pixel(x, y)[3]; }

  Owned<SDL_Surface> surface_;
};

}  // namespace lf::sdl
