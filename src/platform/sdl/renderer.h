#pragma once

#include <vector>

#include "engine/draw_list.h"
#include "platform/sdl/texture_cache.h"

namespace lf::sdl {

// Draws draw lists; neighbouring quads that share a texture, a blend mode and a clip go out in one call.
class Renderer {
 public:
  Renderer(const Window& window, TextureCache& textures) : window_(window), textures_(textures) {}

  // Fills the window's back buffer, with the design area stretched over all of it.
  void draw(const DrawList& list);
  void present() { SDL_RenderPresent(window_.renderer()); }

 private:
  struct BatchState {
    SDL_Texture* texture = nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    std::optional<Rect> clip;

    bool operator==(const BatchState&) const = default;
  };

  void add(const Quad& quad);
  void append(const Quad& quad, const Texture* texture);
  void flush();
  SDL_Rect inPixels(const Rect& area) const;

  const Window& window_;
  TextureCache& textures_;
  Transform toPixels_;
  BatchState state_;
  std::vector<SDL_Vertex> vertices_;
};

}  // namespace lf::sdl
