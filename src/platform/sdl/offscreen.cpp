/*
 * Draws a draw list with the real renderer into an off-screen window and reads the frame back as a
 * Screenshot. The window, textures and renderer stay in Parts between calls, so a later frame can
 * reuse what an earlier one loaded.
 */
#include "platform/sdl/offscreen.h"

#include <SDL_image.h>

#include "platform/sdl/renderer.h"

namespace lf::sdl {
namespace {

constexpr Uint32 kFormat = SDL_PIXELFORMAT_RGBA32;
constexpr int kBytesPerPixel = SDL_BYTESPERPIXEL(kFormat);
static_assert(sizeof(Color) == kBytesPerPixel);

}  // namespace

void Screenshot::savePng(const std::string& file) const {
  // The surface borrows the pixels without copying them, and saving only reads them, hence the
  // const_cast.
  const auto surface =
      own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(pixels.data()), width, height,
                                             SDL_BITSPERPIXEL(kFormat), width * kBytesPerPixel, kFormat));
  if (IMG_SavePNG(surface.get(), file.c_str()) != 0) fail();
}

struct Offscreen::Parts {
  // Comes first because the cache and the renderer refer to it; it is also destroyed last.
  Window window{Window::Kind::OffScreen};
  TextureCache textures{window};
  Renderer renderer{window, textures};
};

Offscreen::Offscreen() : parts_(std::make_unique<Parts>()) { parts_->window.open("Lanternfold"); }

Offscreen::~Offscreen() = default;

Screenshot Offscreen::draw(const DrawList& list) {
  parts_->renderer.draw(list);
  const Size size = parts_->window.frameSize();
  Screenshot shot{static_cast<int>(size.width), static_cast<int>(size.height)};
  shot.pixels.resize(static_cast<std::size_t>(shot.width) * shot.height);
  SDL_Renderer* renderer = parts_->window.renderer();
  // Reads before any present, after which the back buffer's contents are undefined.
  if (SDL_RenderReadPixels(renderer, nullptr, kFormat, shot.pixels.data(), shot.width * kBytesPerPixel) != 0)
    fail();
  return shot;
}

}  // namespace lf::sdl
